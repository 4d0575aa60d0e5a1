/*
 * Members may add, remove or raise again while Raise walks the entries by index. Removal therefore
 * only marks an entry while raising_ is above zero, and the outermost Raise erases the marked ones
 * at its end. Outside a raise, RemoveKey and Clear erase at once.
 */
#include "platform/time/CallbackList.h"

#include <algorithm>

namespace vantage {

void CallbackList::Raise() {
    ++raising_;
    // Taken once: with three entries, one added by a member lands at index 3, beyond this loop.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) {
            continue;
        }
        Component* owner = entries_[i].owner.Get();
        if (owner == nullptr) {
            entries_[i].removed = true;
            continue;
        }
        // Copy the call: a member may add to the list and move the entries.
        auto call = entries_[i].call;
        FaultGuard::Run(owner, "callback", [&] { call(*owner); });
    }
    if (--raising_ == 0) {
        Compact();
    }
}

int CallbackList::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.removed && e.owner.Get() != nullptr;
    }));
}

void CallbackList::Clear() {
    for (Entry& e : entries_) {
        e.removed = true;
    }
    if (raising_ == 0) {
        Compact();
    }
}

void CallbackList::RemoveKey(ObjectId owner, const Key& key) {
    // Searched from the back, so of two equal members the later one goes.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->removed && it->owner.Id() == owner && it->key == key) {
            it->removed = true;
            break;
        }
    }
    if (raising_ == 0) {
        Compact();
    }
}

void CallbackList::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace vantage
