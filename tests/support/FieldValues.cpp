/*
 * Writes one field of a component from a JSON value, with no scene behind it. The component's type
 * supplies the field's parser, which turns the value into a write, and the write then runs on the
 * component. Each of the two stages gets a helper that throws when it is asked for a scene object.
 */
#include "support/FieldValues.h"

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/FieldParser.h"
#include "platform/data/LoadError.h"

namespace vantage::test {

namespace {

// Gives a parse the asset registry and nothing else. The object and component checks throw, so a
// reference that is checked fails here, before the component has been touched.
class AssetsOnlyParser final : public FieldParser {
public:
    explicit AssetsOnlyParser(AssetRegistry& assets) : assets_(assets) {}
    void CheckObjectPath(std::string_view path) override {
        throw LoadError("no scene objects here: " + std::string(path));
    }
    void CheckComponent(std::string_view path, std::string_view, bool (*)(const Component&),
                        const std::string&) override {
        throw LoadError("no scene objects here: " + std::string(path));
    }
    const ComponentType& ComponentTypeAt(std::string_view path, std::string_view) override {
        throw LoadError("no scene objects here: " + std::string(path));
    }
    AssetRegistry& Assets() override { return assets_; }

private:
    AssetRegistry& assets_;
};

// Covers the second stage: a write that asks for an object gets a LoadError naming the path.
class NoObjects final : public FieldReader {
public:
    GameObject& ObjectAt(std::string_view path) const override {
        throw LoadError("no scene objects here: " + std::string(path));
    }
};

}  // namespace

void SetField(Component& component, std::string_view field, const nlohmann::json& value) {
    const FieldInfo* info = component.Type().FindField(field);
    if (info == nullptr) {
        throw LoadError(component.Type().Name() + " has no field " + std::string(field));
    }
    AssetsOnlyParser parser(Engine::Current().Get<AssetRegistry>());
    const FieldWrite write = info->parse(value, parser);
    // The write casts back to the component's own type, so it needs the most-derived address.
    write(dynamic_cast<void*>(&component), NoObjects());
}

}  // namespace vantage::test
