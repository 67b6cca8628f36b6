#pragma once
// Canvas: the root of a UI hierarchy and how it reaches the screen: drawn over it, rendered by a camera at a plane
// distance, or placed in the world. Root screen-space canvases fit their rectangle to the screen every frame.

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"

#include <vector>

namespace Engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float planeDistance = 100.f;
    Ref<Camera> worldCamera;
    ENGINE_FIELDS(Component, renderMode, worldCamera, sortingOrder, planeDistance)

    bool isRootCanvas() const;
    const Canvas& rootCanvas() const;
    float scaleFactor() const noexcept { return _scaleFactor; }
    // The camera pointer positions go through: none for an overlay, or a camera canvas without its camera.
    const Camera* eventCamera() const noexcept;
    // Fits a root screen-space canvas to the screen (size, scale, placement); nothing for other canvases.
    void UpdateLayout();
    // Enabled canvases on active objects, in creation order.
    static const std::vector<Canvas*>& EnabledCanvases() noexcept;

protected:
    void OnComponentEnabled() override;
    void OnComponentDisabled() override;
    void OnComponentDestroyed() override;

private:
    float _scaleFactor = 1.f;
};

} // namespace Engine
