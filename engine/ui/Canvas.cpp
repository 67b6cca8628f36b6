/*
 * Keeps one process-wide list of enabled canvases and fits root screen-space canvases to the
 * screen. Enabling a canvas lists it and lays it out at once; disabling or destroying it takes it
 * out again. The layout finds the scale factor first, because both the rectangle's size and its
 * placement depend on it.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenProjection.hpp"

#include <algorithm>

namespace Engine {

namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

const int resetKey = 0;
// Emptying the list on a runtime reset keeps pointers to the previous runtime's canvases from
// being seen by the next.
const bool resetRegistered = (Runtime::RegisterReset(&resetKey, [] { Enabled().clear(); }), true);

} // namespace

ENGINE_REGISTER_COMPONENT(Canvas);

const std::vector<Canvas*>& Canvas::EnabledCanvases() noexcept {
    return Enabled();
}

void Canvas::OnComponentEnabled() {
    auto& canvases = Enabled();
    if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) {
        // Inserting before the first higher id keeps the list sorted whatever the order of
        // enabling: with 3 and 7 listed, 5 goes between them.
        auto later = std::find_if(canvases.begin(), canvases.end(),
                                  [&](const Canvas* c) { return c->GetInstanceID() > GetInstanceID(); });
        canvases.insert(later, this);
    }
    UpdateLayout();
}

void Canvas::OnComponentDisabled() {
    std::erase(Enabled(), this);
}

void Canvas::OnComponentDestroyed() {
    std::erase(Enabled(), this);
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->sceneObject().GetComponentInParent<Canvas>(true);
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas found, so the outermost one wins.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* canvas = t->sceneObject().GetComponent<Canvas>()) root = canvas;
    return *root;
}

const Camera* Canvas::eventCamera() const noexcept {
    return renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera.Get();
}

void Canvas::UpdateLayout() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!rect) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    _scaleFactor = scaler && scaler->enabled() ? scaler->ScaleFor(screen) : 1.f;
    rect->_anchorMin = rect->_anchorMax = Vector2::zero;
    rect->_pivot = {0.5f, 0.5f};
    // A 1920 by 1080 screen at scale 2 gives a 960 by 540 rectangle, which the doubled local scale
    // below brings back to full screen size.
    rect->_sizeDelta = screen / _scaleFactor;
    // A camera canvas whose camera is not set gets null here and is laid out like an overlay,
    // centred on the screen in pixels.
    if (const Camera* camera = eventCamera()) {
        ScreenProjection::PlaceCanvas(*rect, *camera, planeDistance);
    } else {
        rect->localScale({_scaleFactor, _scaleFactor, _scaleFactor});
        rect->rotation(Quaternion::identity);
        rect->position({screen.x * 0.5f, screen.y * 0.5f, 0.f});
    }
    rect->Sync();
    rect->Apply();
}

} // namespace Engine
