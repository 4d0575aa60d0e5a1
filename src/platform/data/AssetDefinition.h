// Reads an asset's definition as a record of described fields, through the same codecs and checks that read a
// scene's component fields: an unknown field is refused, and a fault names the field it lies in
// ("textures: _BumpMap: offset: expected vector2, got ..."). A scene file adds its own name and the asset's.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/FieldCodec.h"

namespace vantage {

// What an asset's fields may ask for: a definition stands alone, so it names no scene object and no other
// asset.
class AssetFieldParser final : public FieldParser, public FieldReader {
public:
    void CheckObjectPath(std::string_view path) override;
    void CheckComponent(std::string_view path, std::string_view, bool (*)(const Component&),
                        const std::string&) override;
    const ComponentType& ComponentTypeAt(std::string_view path, std::string_view) override;
    AssetRegistry& Assets() override;
    GameObject& ObjectAt(std::string_view path) const override;
};

// The record R read from `definition`; `what` opens every fault ("material water").
template <class R>
R ReadAssetDefinition(const std::string& what, const nlohmann::json& definition) {
    try {
        AssetFieldParser parser;
        const FieldWriter<R> write = FieldCodec<R>::Parse(definition, parser);
        R record{};
        write(record, parser);
        return record;
    } catch (const LoadError& e) {
        throw LoadError(what + ": " + e.what());
    }
}

}  // namespace vantage
