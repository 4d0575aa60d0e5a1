// A weak, checked reference to a game object or component: empty or destroyed targets fault, never dangle.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Object.h"
#include "platform/core/SceneFault.h"

namespace vantage {

// `where` is the faulting reference itself; `stale` tells a destroyed target from a reference never set.
[[noreturn]] void ThrowMissingReference(const std::type_info& type, const void* where, bool stale);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    Ref(T& target) : id_(static_cast<const Object&>(target).Id()) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when empty or destroyed.
    T* Get() const { return static_cast<T*>(Object::Find(id_)); }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T& Checked() const {
        T* target = Get();
        if (target == nullptr) {
            ThrowMissingReference(typeid(T), this, !id_.IsNull());
        }
        return *target;
    }

    ObjectId id_;
};

}  // namespace vantage
