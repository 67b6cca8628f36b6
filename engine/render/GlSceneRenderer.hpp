#pragma once
// GlSceneRenderer: draws a frame into the window in the Render phase: every enabled camera by depth (clearing as
// it says), the mesh renderers (their material's main texture, "_BaseMap" or "_MainTex", with its offset and scale)
// and particle bursts on the layers it sees under one directional light and ambient, the sprite renderers unlit
// in sorting order, the canvases it renders, and last the canvases drawn over the screen.

#include "engine/core/Runtime.hpp"
#include "engine/render/GlMeshCache.hpp"
#include "engine/render/GlTextureCache.hpp"

#include <memory>

namespace Engine {

class Camera;
class Canvas;
class GlShader;
class GlUiRenderer;
class Mesh;
class Texture2D;
class Window;
struct Vector2;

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
    void DrawSprites(const Camera& camera);
    // Binds the texture to sample, with its scale and offset; nullptr draws without one.
    void UseTexture(const Texture2D* texture, const Vector2& scale, const Vector2& offset);

    Window& _window;
    GlTextureCache _textures;
    std::unique_ptr<GlShader> _meshShader;
    std::unique_ptr<GlUiRenderer> _ui;
    std::shared_ptr<Mesh> _particleCube;
    std::shared_ptr<Mesh> _spriteQuad;
    GlMeshCache _meshes;
};

} // namespace Engine
