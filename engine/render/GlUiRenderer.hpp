#pragma once
// GlUiRenderer: draws canvases: images (plain or filled rectangles in their colour), sliders (track and fill),
// texts in the system font, each faded by its canvas groups and darkened while its button is held; canvases in
// sorting order, graphics in hierarchy order so children draw over their parents.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class FontAtlas;
class GlShader;
class Graphic;
class SceneObject;
struct Color;
struct Vector2;
struct Vector3;

class GlUiRenderer {
public:
    GlUiRenderer();
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // The canvases a camera renders (screen-space camera canvases whose camera it is).
    void DrawCameraCanvases(const Camera& camera, int width, int height);
    // The canvases drawn over the screen, and camera canvases whose camera is gone.
    void DrawOverlay(int width, int height);

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, textured;
    };
    void DrawCanvases(const std::vector<Canvas*>& canvases, int width, int height);
    void CollectObject(const SceneObject& object, const Camera* camera);
    void CollectGraphic(const Graphic& graphic, const Camera* camera);
    void AddQuad(const std::array<Vector2, 4>& corners, const Color& color, const std::array<float, 4>& uv,
                 bool textured);
    void AddText(const std::string& text, int anchor, float fontSize, const std::array<Vector2, 4>& rect,
                 float unitsToPixels, const Color& color);
    void Flush(int width, int height);

    std::unique_ptr<GlShader> _shader;
    std::unique_ptr<FontAtlas> _font;
    unsigned _fontTexture = 0;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    std::vector<Vertex> _vertices;
};

} // namespace Engine
