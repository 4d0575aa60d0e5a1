// A reference to shared content (a sprite, a clip, a material, a template): null or a live asset, checked.
#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/Ref.h"

namespace vantage {

// Assets live as long as the asset registry, across scene loads; a reference is a checked pointer.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(const T* asset) : asset_(asset) {}

    const T* Get() const { return asset_; }
    const T& operator*() const { return Checked(); }
    const T* operator->() const { return &Checked(); }
    explicit operator bool() const { return asset_ != nullptr; }
    friend bool operator==(const Asset&, const Asset&) = default;

private:
    const T& Checked() const {
        if (asset_ == nullptr) {
            ThrowMissingReference(typeid(T), this, false);
        }
        return *asset_;
    }

    const T* asset_ = nullptr;
};

}  // namespace vantage
