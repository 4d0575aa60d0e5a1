// Checks scene-file values against a scene built in code, standing in for the scene file's own object tree.
#pragma once

#include <string>

#include "platform/core/ComponentType.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetRegistry.h"
#include "platform/data/FieldParser.h"

namespace uitest {

// Serves as both parser and reader, so a single instance can check the paths in a value and then
// resolve them. The scene must outlive it, as only a reference is kept.
class CodeSceneParser : public vantage::FieldParser, public vantage::FieldReader {
public:
    explicit CodeSceneParser(vantage::Scene& scene) : scene_(scene) {}

    void CheckObjectPath(std::string_view path) override { Object(path); }
    void CheckComponent(std::string_view path, std::string_view component,
                        bool (*isA)(const vantage::Component&), const std::string& kind) override {
        vantage::GameObject& object = Object(path);
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const vantage::Component& c = object.ComponentAt(i);
            // An empty component name accepts the first component that passes isA; otherwise the
            // type name must match as well.
            if ((component.empty() || c.Type().Name() == component) && isA(c)) {
                return;
            }
        }
        Fail("no " + kind + " on " + std::string(path));
    }
    // Matches the exact type name only, so a base type's name does not find a derived component.
    const vantage::ComponentType& ComponentTypeAt(std::string_view path, std::string_view typeName) override {
        vantage::GameObject& object = Object(path);
        for (int i = 0; i < object.ComponentCount(); ++i) {
            if (object.ComponentAt(i).Type().Name() == typeName) {
                return object.ComponentAt(i).Type();
            }
        }
        Fail(std::string(path) + " has no component " + std::string(typeName));
    }
    vantage::AssetRegistry& Assets() override { return scene_.GetEngine().Get<vantage::AssetRegistry>(); }
    // The path must already have passed a check such as CheckObjectPath, since the result of Find
    // is dereferenced directly.
    vantage::GameObject& ObjectAt(std::string_view path) const override { return *scene_.Find(path); }

private:
    // Shared lookup of the checks above; a path that finds nothing ends in Fail, so callers always
    // get an object.
    vantage::GameObject& Object(std::string_view path) {
        vantage::GameObject* object = scene_.Find(path);
        if (object == nullptr) {
            Fail("no object " + std::string(path));
        }
        return *object;
    }

    vantage::Scene& scene_;
};

}  // namespace uitest
