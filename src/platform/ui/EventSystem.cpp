/*
 * Turns each frame's touches into down, drag and up calls on UI objects. BeginFrame looks up a
 * handler when a touch begins and remembers it in presses_, so later moves and the release go to
 * that object wherever the finger is. The lookup casts the point through the canvases from the
 * topmost down, then climbs from the graphic it hit to an object that handles presses. The canvas
 * list holds references, while sorted_ holds raw pointers and is therefore rebuilt before each
 * use.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/RectTransform.h"

namespace vantage {

namespace {
int Depth(const Transform* t) {
    int depth = 0;
    for (; t->Parent() != nullptr; t = t->Parent()) {
        ++depth;
    }
    return depth;
}

// Whether a is drawn before b: parents before their children, earlier siblings (and roots) before later
// ones, the active scene before the objects kept across loads.
bool DrawnBefore(const GameObject& a, const GameObject& b, const Scene& persistent) {
    if (&a.GetScene() != &b.GetScene()) {
        return &b.GetScene() == &persistent;
    }
    const Transform* x = &a.GetTransform();
    const Transform* y = &b.GetTransform();
    int dx = Depth(x);
    int dy = Depth(y);
    // Lifts the deeper object until both stand at the same depth: with depths 3 and 1, x climbs
    // two parents.
    for (; dx > dy; --dx) {
        x = x->Parent();
    }
    for (; dy > dx; --dy) {
        y = y->Parent();
    }
    // Meeting here means one object is an ancestor of the other, and the shallower one is drawn
    // first. The same object compares false with itself, as std::sort requires of its ordering.
    if (x == y) {
        return Depth(&a.GetTransform()) < Depth(&b.GetTransform());
    }
    // Climbs in step until both share a parent, where sibling order decides. Two roots both have a
    // null parent, so the loop also ends there.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return x->SiblingIndex() < y->SiblingIndex();
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    // Made first, so that input begins each frame before the presses are routed.
    engine.Get<InputSystem>();
    canvases_.reserve(8);
    sorted_.reserve(8);
    presses_.reserve(8);
}

void EventSystem::AddCanvas(Canvas& canvas) {
    canvases_.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.Id() == canvas.Id(); });
}

void EventSystem::SortCanvases() {
    // Dead references go first, because the loop below stores plain pointers that the comparison
    // dereferences.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    sorted_.clear();
    for (const Ref<Canvas>& c : canvases_) {
        sorted_.push_back(c.Get());
    }
    const Scene& persistent = engine_.Scenes().PersistentScene();
    std::sort(sorted_.begin(), sorted_.end(), [&](const Canvas* a, const Canvas* b) {
        if (a->SortOrder() != b->SortOrder()) {
            // Descending, so orders 0, 10 and 5 become 10, 5, 0.
            return a->SortOrder() > b->SortOrder();
        }
        // The arguments are swapped because DrawnBefore orders back to front and this list runs
        // front to back.
        return DrawnBefore(b->GetGameObject(), a->GetGameObject(), persistent);
    });
}

const std::vector<Canvas*>& EventSystem::CanvasesTopFirst() {
    SortCanvases();
    // The caller gets the shared list itself, which the next call or raycast rebuilds, so it
    // should not be held across either.
    return sorted_;
}

Graphic* EventSystem::Raycast(glm::vec2 screenPoint) {
    SortCanvases();
    for (Canvas* canvas : sorted_) {
        // Each canvas has its own scale, so the point is converted anew: pixel (960, 540) at scale
        // 0.5 is (1920, 1080) in canvas units.
        const glm::vec2 point = screenPoint / canvas->ScaleFactor();
        if (Graphic* hit = RaycastIn(canvas->GetGameObject(), canvas->CanvasRect(), point, true)) {
            return hit;
        }
    }
    return nullptr;
}

// Searches depth first in the reverse of drawing order: last child to first, then the object
// itself. Null lets the caller go on to the next candidate behind. The children are tried before
// this object's rectangle is tested, so a child that sticks out of its parent can still be hit.
Graphic* EventSystem::RaycastIn(GameObject& object, const Rect& parent, glm::vec2 point, bool isCanvas) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    Rect rect = parent;
    if (!isCanvas) {
        // A canvas further down is ranked on its own.
        if (object.GetComponent<Canvas>()) {
            return nullptr;
        }
        // Without a RectTransform the object keeps its parent's rectangle, both for its own hit
        // test and for its children.
        if (Ref<RectTransform> own = object.GetComponent<RectTransform>()) {
            rect = own->PlaceIn(parent);
        }
    }
    const Transform& transform = object.GetTransform();
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        if (Graphic* hit = RaycastIn(transform.GetChild(i).GetGameObject(), rect, point, false)) {
            return hit;
        }
    }
    if (!rect.Contains(point)) {
        return nullptr;
    }
    // Runs backwards so that the later of two graphics on one object wins, and leaves out index 0
    // as HasHandler and Send do.
    for (int i = object.ComponentCount() - 1; i >= 1; --i) {
        auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i));
        if (graphic != nullptr && graphic->IsActiveAndEnabled() && graphic->RaycastTarget()) {
            return graphic;
        }
    }
    return nullptr;
}

bool EventSystem::HasHandler(const GameObject& object) {
    for (int i = 1; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.IsActiveAndEnabled() && dynamic_cast<PointerTarget*>(&c) != nullptr) {
            return true;
        }
    }
    return false;
}

GameObject* EventSystem::HandlerAt(glm::vec2 screenPoint) {
    Graphic* hit = Raycast(screenPoint);
    // A graphic need not handle presses itself: a hit on a label inside a button climbs to the
    // button. Null means either that nothing was hit or that no object up to the root has a live
    // handler.
    for (const Transform* t = hit != nullptr ? &hit->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        if (HasHandler(t->GetGameObject())) {
            return &t->GetGameObject();
        }
    }
    return nullptr;
}

template <class F>
void EventSystem::Send(GameObject& object, F&& send) {
    // Indexed, and each handler checked as it comes: a binding may add components or disable them.
    for (int i = 1; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!c.IsActiveAndEnabled()) {
            continue;
        }
        if (auto* target = dynamic_cast<PointerTarget*>(&c)) {
            send(*target);
        }
    }
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    const Touch* touch = engine_.Get<InputSystem>().FindTouch(pointerId);
    // Asks only for a graphic, not a handler, so a plain panel counts as UI too. An unknown id
    // gives false.
    return touch != nullptr && Raycast(touch->position) != nullptr;
}

void EventSystem::BeginFrame() {
    InputSystem& input = engine_.Get<InputSystem>();
    // Keeps the list to contacts that input still reports.
    std::erase_if(presses_, [&](const Press& p) { return input.FindTouch(p.pointerId) == nullptr; });
    for (int i = 0; i < input.GetTouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        auto press = std::find_if(presses_.begin(), presses_.end(),
                                  [&](const Press& p) { return p.pointerId == touch.id; });
        PointerEvent event{touch.id, touch.position, false};
        switch (touch.phase) {
            case TouchPhase::Began: {
                GameObject* target = HandlerAt(touch.position);
                // An id that is already listed is given its new target instead of a second entry,
                // so the find above has one press per id to match.
                if (press != presses_.end()) {
                    press->target = Ref<GameObject>(target);
                } else {
                    // A press that began on no handler is stored with a null target, so sliding it
                    // onto a control later sends that control nothing.
                    presses_.push_back({touch.id, Ref<GameObject>(target)});
                }
                if (target != nullptr) {
                    Send(*target, [&](PointerTarget& t) { t.OnPointerDown(event); });
                }
                break;
            }
            case TouchPhase::Moved:
                if (press != presses_.end()) {
                    if (GameObject* target = press->target.Get()) {
                        Send(*target, [&](PointerTarget& t) { t.OnPointerDrag(event); });
                    }
                }
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (press != presses_.end()) {
                    GameObject* target = press->target.Get();
                    // The target is copied out first because erasing invalidates the iterator. The
                    // press is gone from the list before any handler runs.
                    presses_.erase(press);
                    if (target != nullptr) {
                        // A cancel skips the raycast and stays false. Handler objects are
                        // compared, not graphics, so going down on a button's label and up on its
                        // background still counts as over.
                        event.releasedOver =
                            touch.phase == TouchPhase::Ended && HandlerAt(touch.position) == target;
                        Send(*target, [&](PointerTarget& t) { t.OnPointerUp(event); });
                    }
                }
                break;
        }
    }
}

}  // namespace vantage
