#pragma once
// GlSceneRenderer: draws a frame into the window in the Render phase: every enabled camera by depth (clearing as
// it says), the mesh renderers and particle bursts on the layers it sees under one directional light and ambient,
// the canvases it renders, and last the canvases drawn over the screen.

#include "engine/core/Runtime.hpp"
#include "engine/render/GlMeshCache.hpp"

#include <memory>

namespace Engine {

class Camera;
class Canvas;
class GlShader;
class GlUiRenderer;
class Mesh;
class Window;

class GlSceneRenderer final : public RuntimeSystem {
public:
    explicit GlSceneRenderer(Window& window);
    ~GlSceneRenderer() override;
    void OnPhase(FramePhase phase) override;
    // Draws one frame now (the Render phase calls it; tests may too).
    void Render();

private:
    void DrawCamera(const Camera& camera, bool first);
    void DrawMeshes(const Camera& camera);
    void DrawParticles(const Camera& camera);

    Window& _window;
    std::unique_ptr<GlShader> _meshShader;
    std::unique_ptr<GlUiRenderer> _ui;
    std::shared_ptr<Mesh> _particleCube;
    GlMeshCache _meshes;
};

} // namespace Engine
