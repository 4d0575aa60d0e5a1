// A multicast list of no-argument operations of components, raised in the order they were added.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FaultGuard.h"

namespace vantage {

// Raising calls each member inside the fault guard, so a faulting member ends alone. A member added
// during a raise is first called by the next raise; a member removed during a raise is not called
// by it any more. Members whose component was destroyed are dropped.
class CallbackList {
public:
    template <class T>
    void Add(T& owner, void (T::*operation)()) {
        entries_.push_back({Ref<Component>(static_cast<Component&>(owner)), KeyOf(operation),
                            [operation](Component& c) { (static_cast<T&>(c).*operation)(); }, false});
    }

    // Removes the last-added matching member, as a multicast delegate does; nothing when absent.
    template <class T>
    void Remove(T& owner, void (T::*operation)()) {
        RemoveKey(static_cast<Component&>(owner).Id(), KeyOf(operation));
    }

    void Raise();
    int Count() const;
    bool Empty() const { return Count() == 0; }
    void Clear();

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        Ref<Component> owner;
        Key key;
        std::function<void(Component&)> call;
        bool removed;
    };

    template <class M>
    static Key KeyOf(M operation) {
        static_assert(sizeof(M) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &operation, sizeof(M));
        return key;
    }
    void RemoveKey(ObjectId owner, const Key& key);
    void Compact();

    std::vector<Entry> entries_;
    int raising_ = 0;
};

}  // namespace vantage
