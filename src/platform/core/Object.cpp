#include "platform/core/Object.h"

#include <vector>

namespace vantage {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 stays empty so that a default id is null. Freed slots are reused with a new generation,
// so a reference to a destroyed object never finds its successor.
struct Registry {
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> free;
};

// Never destroyed: objects held by other statics (type prototypes) may outlive any static of this file.
Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}
}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    std::uint32_t slot;
    if (r.free.empty()) {
        slot = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    } else {
        slot = r.free.back();
        r.free.pop_back();
    }
    r.slots[slot].object = this;
    id_ = {slot, r.slots[slot].generation};
}

Object::~Object() {
    Registry& r = TheRegistry();
    Slot& s = r.slots[id_.slot];
    s.object = nullptr;
    ++s.generation;
    r.free.push_back(id_.slot);
}

void Object::Reissue() noexcept {
    Slot& s = TheRegistry().slots[id_.slot];
    id_.generation = ++s.generation;
}

Object* Object::Find(ObjectId id) noexcept {
    Registry& r = TheRegistry();
    if (id.slot == 0 || id.slot >= r.slots.size()) {
        return nullptr;
    }
    const Slot& s = r.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace vantage
