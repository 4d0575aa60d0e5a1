/*
 * Builds the failure screen from a root canvas holding a plain dark red background and three
 * labels. LoadFailureScreen only packs the scene's name with a build function. The objects are
 * made when that function is called with a scene, and it hands each line of text to AddLabel for
 * placing.
 */
#include "app/LoadFailureScreen.h"

#include <utility>

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vantage {

namespace {
// A label across the canvas, `top` canvas units from its upper edge.
void AddLabel(Scene& scene, Transform& canvas, const std::string& name, std::string text, float top,
              int fontSize) {
    GameObject& label = scene.CreateObject(name, &canvas);
    auto& rect = label.AddComponent<RectTransform>();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -top});
    // The anchors already span the canvas width, so this width is relative: -160 leaves 80 units
    // free at each side. The height of 600 is absolute, since both anchors lie on the top edge.
    rect.SetSizeDelta({-160.0f, 600.0f});
    Text& words = label.AddComponent<Text>();
    words.SetText(std::move(text));
    words.SetFontSize(fontSize);
    words.SetAlignment(TextAlignment::UpperLeft);
    words.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}
}  // namespace

SceneBuild LoadFailureScreen(std::string message) {
    // The function owns the text, so it can run after this call has returned. The captured text is
    // const inside it, so each build copies it and a second build still has it.
    return {"LoadFailure", [message = std::move(message)](Scene& scene) {
                GameObject& root = scene.CreateObject("Canvas");
                Transform& canvas = root.AddComponent<Canvas>().GetTransform();
                GameObject& back = scene.CreateObject("Background", &canvas);
                auto& rect = back.AddComponent<RectTransform>();
                rect.SetAnchorMin({0.0f, 0.0f});
                rect.SetAnchorMax({1.0f, 1.0f});
                rect.SetSizeDelta({0.0f, 0.0f});
                back.AddComponent<Image>().SetColor({0.18f, 0.05f, 0.05f, 1.0f});
                AddLabel(scene, canvas, "Title", "Vantage could not load its game scene", 120.0f, 64);
                AddLabel(scene, canvas, "Message", message, 260.0f, 36);
                AddLabel(scene, canvas, "Hint", "Close the window to quit.", 900.0f, 36);
            }};
}

}  // namespace vantage
