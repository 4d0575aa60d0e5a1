// Routes presses to the UI: finds the control under each contact and sends it down, drags and up.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"
#include "platform/ui/Rect.h"

namespace vantage {

class Canvas;
class Engine;
class GameObject;
class Graphic;
struct PointerEvent;
class PointerTarget;

// Runs at the start of every frame, after input has been read and before any Update, so presses reach the
// UI before the game code that reads the same input; game code asks IsPointerOverUI to leave those alone.
// The topmost graphic is found by canvas sort order, then within a canvas by hierarchy order: children are
// above their parent and later siblings above earlier ones. Inactive objects and disabled components
// receive nothing and hide nothing.
class EventSystem : public Subsystem {
public:
    explicit EventSystem(Engine& engine);

    void BeginFrame() override;

    // The topmost raycast-target graphic at a screen point, or null.
    Graphic* Raycast(glm::vec2 screenPoint);
    // The contact with this id is over a raycast-target graphic right now.
    bool IsPointerOverUI(int pointerId);

    // The enabled canvases, topmost first: the order presses try them in, the reverse of drawing order.
    const std::vector<Canvas*>& CanvasesTopFirst();

    // Canvases register themselves while they are enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    struct Press {
        int pointerId;
        Ref<GameObject> target;
    };

    Graphic* RaycastIn(GameObject& object, const Rect& parent, glm::vec2 point, bool isCanvas);
    // The first object from the graphic upward with a live pointer handler, or null.
    GameObject* HandlerAt(glm::vec2 screenPoint);
    static bool HasHandler(const GameObject& object);
    template <class F>
    static void Send(GameObject& object, F&& send);
    void SortCanvases();

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<Press> presses_;
};

}  // namespace vantage
