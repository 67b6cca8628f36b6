/*
 * Lays out the enabled canvases in the input phase, then routes touches to widgets, then updates
 * the selected widget; layout comes first so that hit tests see current rectangles. A press
 * record, keyed by finger id, ties the start of a touch to its later moves and its release.
 * Records and the selection hold references that are resolved again on use, since a widget may be
 * gone by then. Widget handlers run inside a guard that logs standard exceptions, so one that
 * fails this way does not stop the routing of other touches.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Selectable.hpp"

#include <algorithm>

namespace Engine {
namespace {

// The comma expression turns the registration into an initialiser, so it runs during static
// initialisation.
const bool registered = (Runtime::RegisterSystemFactory(20, [] { return std::make_unique<EventSystem>(); }), true);

bool Hits(const Graphic& graphic, const Vector2& screenPoint, const Camera* camera) {
    if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) return false;
    const RectTransform* rect = graphic.rectTransform();
    // The rectangle first: the group walks up the hierarchy cost more and matter only for hits.
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera)) return false;
    const SceneObject& object = graphic.sceneObject();
    return CanvasGroup::EffectiveInteractable(object) && CanvasGroup::EffectiveBlocksRaycasts(object);
}

// The last hit in drawing order under one root canvas.
Graphic* TopmostIn(const Canvas& canvas, const Vector2& screenPoint) {
    Graphic* top = nullptr;
    const Camera* camera = canvas.eventCamera();
    for (Graphic* graphic : canvas.sceneObject().GetComponentsInChildren<Graphic>())
        if (Hits(*graphic, screenPoint, camera)) top = graphic;
    return top;
}

std::vector<Canvas*> RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    // Nested canvases are left out, since the search below a root canvas reaches their graphics
    // too.
    for (Canvas* canvas : Canvas::EnabledCanvases())
        if (canvas->isRootCanvas()) roots.push_back(canvas);
    auto layer = [](const Canvas* c) { return c->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0; };
    // Sorts by layer first, then by sortingOrder: an overlay with order 0 still comes after a
    // camera canvas with order 5. The stable sort keeps the order of EnabledCanvases() for ties.
    std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
        return layer(a) != layer(b) ? layer(a) < layer(b) : a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

const Camera* CameraOf(const Selectable& target) {
    const Canvas* canvas = target.sceneObject().GetComponentInParent<Canvas>(true);
    return canvas ? canvas->rootCanvas().eventCamera() : nullptr;
}

template <class F>
void Guarded(const Selectable& target, F step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(std::string("A UI pointer handler failed: ") + error.what(), &target);
    }
}

} // namespace

EventSystem& EventSystem::current() {
    return Runtime::Current().System<EventSystem>();
}

Graphic* EventSystem::RaycastTopmost(const Vector2& screenPoint) {
    const auto roots = RootCanvasesInDrawOrder();
    // Goes from the last drawn canvas to the first, so the first hit found is the topmost.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Graphic* hit = TopmostIn(**it, screenPoint)) return hit;
    return nullptr;
}

bool EventSystem::IsPointerOverSceneObject() {
    // An open pop-up takes presses wherever they land, so the pointer counts as over the UI
    // without a raycast.
    if (current().PopupHolder()) return true;
    const Vector3 mouse = Input::mousePosition();
    return RaycastTopmost({mouse.x, mouse.y}) != nullptr;
}

bool EventSystem::IsPointerOverSceneObject(int fingerId) {
    if (current().PopupHolder()) return true;
    for (const Touch& touch : Input::touches())
        if (touch.fingerId == fingerId) return RaycastTopmost(touch.position) != nullptr;
    return false;
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // A copy: a layout step may not change the set, but a handler elsewhere in the frame may.
    const std::vector<Canvas*> canvases = Canvas::EnabledCanvases();
    for (Canvas* canvas : canvases)
        canvas->UpdateLayout();
    Route();
    Selectable* selected = _selected.Get();
    // A widget that can no longer be used loses the selection before the update. The reference is
    // read again below because the deselect handler may have changed the selection.
    if (selected && !selected->IsInteractable()) SetSelected(nullptr);
    if (Selectable* still = _selected.Get()) Guarded(*still, [&] { still->OnUpdateSelected(); });
}

void EventSystem::SetSelected(Selectable* selectable) {
    Selectable* previous = _selected.Get();
    if (previous == selectable) return;
    // Stored before the handlers run, so currentSelected() already gives the new widget inside
    // OnDeselect, and selecting that same widget again from there returns early.
    _selected = Ref<Selectable>(selectable);
    if (previous) Guarded(*previous, [&] { previous->OnDeselect(); });
    if (selectable) Guarded(*selectable, [&] { selectable->OnSelect(); });
}

Selectable* EventSystem::PopupHolder() const {
    Selectable* selected = _selected.Get();
    return selected && selected->holdsPointer() && selected->IsInteractable() ? selected : nullptr;
}

void EventSystem::Route() {
    for (const Touch& touch : Input::touches()) {
        auto press = std::find_if(_presses.begin(), _presses.end(),
                                  [&](const Press& p) { return p.pointerId == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            // With a pop-up open, both the raycast and the change of selection are skipped;
            // otherwise a press on one of its rows could deselect and close it before the click
            // arrives.
            Selectable* target = PopupHolder();
            const bool heldByPopup = target != nullptr;
            if (!target) {
                Graphic* hit = RaycastTopmost(touch.position);
                // The graphic hit is often just a part of a widget, so the nearest Selectable from
                // it upwards takes the press.
                target = hit ? hit->sceneObject().GetComponentInParent<Selectable>() : nullptr;
                if (target && !target->IsInteractable()) target = nullptr;
                // Runs before the test for a hit, so a press on empty ground clears the selection.
                SetSelected(target);
                if (!hit) continue;
            }
            // A hit claims the touch even when no usable widget is found, so a plain raycast
            // target still shields what lies behind it from gestures.
            Input::ClaimTouch(touch.fingerId);
            if (!target) continue;
            // Adding to the vector may move its storage, so the iterator found above must not be
            // used after this.
            _presses.push_back({touch.fingerId, Ref<Selectable>(target), touch.position, heldByPopup});
            const PointerEventData data{touch.fingerId, touch.position, touch.position, CameraOf(*target)};
            Guarded(*target, [&] { target->OnPointerDown(data); });
            continue;
        }
        // A touch that pressed no widget has no record, and its later phases are ignored.
        if (press == _presses.end()) continue;
        Selectable* target = press->target.Get();
        const PointerEventData data{touch.fingerId, touch.position, press->pressPosition,
                                    target ? CameraOf(*target) : nullptr};
        if (touch.isActive()) {
            if (target && touch.phase == TouchPhase::Moved) Guarded(*target, [&] { target->OnDrag(data); });
            continue;
        }
        // Copied out because the record is erased before the handlers run.
        const bool heldByPopup = press->heldByPopup;
        _presses.erase(press);
        if (!target) continue;
        Guarded(*target, [&] { target->OnPointerUp(data); });
        // A touch that finished in another way than Ended gets its OnPointerUp but no click.
        if (touch.phase != TouchPhase::Ended || !target->IsInteractable()) continue;
        // The release is compared by widget, not by graphic: pressing a button's label and
        // releasing on its background is still a click. A pop-up press needs no raycast, as its
        // rows may lie outside its graphics.
        Graphic* release = heldByPopup ? nullptr : RaycastTopmost(touch.position);
        if (heldByPopup || (release && release->sceneObject().GetComponentInParent<Selectable>() == target))
            Guarded(*target, [&] { target->OnPointerClick(data); });
    }
    // Presses whose touch vanished without an end (a reset of the input) are let go.
    std::erase_if(_presses, [](const Press& press) {
        const auto touches = Input::touches();
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == press.pointerId; });
    });
}

} // namespace Engine
