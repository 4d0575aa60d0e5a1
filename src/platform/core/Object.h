// Base of everything a Ref can point at: game objects and components, each with a stable id.
#pragma once

#include <cstdint>

namespace vantage {

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return slot == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    // The live object behind an id, or null once it was destroyed (the slot's generation moved on).
    static Object* Find(ObjectId id) noexcept;

protected:
    Object();
    virtual ~Object();

    // A new id on the same slot, for an object that is reused (a pooled copy): references to it by its
    // old id go stale as if it had been destroyed.
    void Reissue() noexcept;

private:
    ObjectId id_;
};

}  // namespace vantage
