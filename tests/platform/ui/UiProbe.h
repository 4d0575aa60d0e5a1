// Test support for the UI: a component whose operations record their calls, and a small UI scene built in
// code.
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFault.h"
#include "platform/data/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Records every call of its operations as one line: "AimDown", "Edge true", "Count 3", ...
class UiProbe : public vantage::Component {
public:
    // Registers the operations under string names, by which a UiBinding such as the slider test's
    // "OnCross" finds them. A name changed here must be changed in the bindings too, since the
    // compiler does not compare them.
    static void Describe(vantage::ComponentType& type) {
        vantage::TypeBuilder<UiProbe>(type)
            .Op("AimDown", &UiProbe::AimDown)
            .Op("OnReleaseTap", &UiProbe::OnReleaseTap)
            .Op("OnCross", &UiProbe::OnCross)
            .Op("Edge", &UiProbe::Edge)
            .Op("Count", &UiProbe::Count)
            .Op("Level", &UiProbe::Level)
            .Op("Named", &UiProbe::Named)
            .Op("Pick", &UiProbe::Pick)
            .Op("Faulty", &UiProbe::Faulty);
    }
    void AimDown() { calls.push_back("AimDown"); }
    void OnReleaseTap() { calls.push_back("OnReleaseTap"); }
    void OnCross() { calls.push_back("OnCross"); }
    // The flag is spelled out as a word, because a bool put through std::to_string would read "1"
    // or "0".
    void Edge(bool held) { calls.push_back(std::string("Edge ") + (held ? "true" : "false")); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // std::to_string writes six decimals, so 0.5 is recorded as "Level 0.500000" and expectations
    // must spell it that way.
    void Level(float v) { calls.push_back("Level " + std::to_string(v)); }
    void Named(const std::string& s) { calls.push_back("Named " + s); }
    // Reads the name through the reference, so the argument has to refer to an object.
    void Pick(vantage::Ref<vantage::GameObject> o) { calls.push_back("Pick " + o->Name()); }
    // Throws before anything is recorded, so a test can see how a caller handles a SceneFault
    // while `calls` stays as it was.
    void Faulty() { throw vantage::SceneFault("missing reference of type Transform"); }

    // Lines stand in call order and the probe does not clear them, so counts run on through a
    // test.
    std::vector<std::string> calls;
};
VANTAGE_COMPONENT(UiProbe);

namespace uitest {

// An object under `parent` with a RectTransform: anchors, pivot, anchored position and size.
inline vantage::RectTransform& AddRect(vantage::Scene& scene, const std::string& name,
                                       vantage::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                                       glm::vec2 position, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
    // The object is created in the scene, and callers get a reference to its component, not
    // something to delete.
    vantage::GameObject& object = scene.CreateObject(name, parent);
    auto& rect = object.AddComponent<vantage::RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    rect.SetPivot(pivot);
    return rect;
}

// A rect with an image that takes presses.
inline vantage::Image& AddImage(vantage::Scene& scene, const std::string& name, vantage::Transform* parent,
                                glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                                glm::vec2 size) {
    // Leaves the pivot at its default, the centre, so `position` places the middle of the image.
    auto& rect = AddRect(scene, name, parent, anchorMin, anchorMax, position, size);
    return rect.GetGameObject().AddComponent<vantage::Image>();
}

// Creates the canvas without a parent, so paths to its children start with its own name, as in
// "Canvas/Volume".
inline vantage::Canvas& AddCanvas(vantage::Scene& scene, const std::string& name, int sortOrder = 0) {
    auto& canvas = scene.CreateObject(name).AddComponent<vantage::Canvas>();
    canvas.SetSortOrder(sortOrder);
    return canvas;
}

}  // namespace uitest
