/*
 * Looks up a graphic's rectangle and canvas afresh on each call, so a moved graphic finds the
 * canvas it is under now.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

RectTransform* Graphic::rectTransform() const noexcept {
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const {
    return sceneObject().GetComponentInParent<Canvas>(true);
}

} // namespace Engine
