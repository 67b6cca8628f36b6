#pragma once
// GlUiRenderer: draws canvases: images (their sprite whole, sliced with its border kept or filled from the left;
// tiled as whole; without a sprite, or with one that cannot be read, a rectangle in their colour), sliders (track
// and fill), texts in the system font, focused input fields' carets and open dropdowns' lists, each faded by its
// canvas groups and darkened while its button is held; canvases in sorting order, graphics in hierarchy order so
// children draw over their parents, and open lists over their whole canvas.

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class Dropdown;
class FontAtlas;
class GlShader;
class GlTextureCache;
class Graphic;
class Image;
class InputField;
class SceneObject;
class Sprite;
class Text;
struct Color;
struct Vector2;
struct Vector3;

class GlUiRenderer {
public:
    explicit GlUiRenderer(GlTextureCache& textures);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // The canvases a camera renders (screen-space camera canvases whose camera it is).
    void DrawCameraCanvases(const Camera& camera, int width, int height);
    // The canvases drawn over the screen, and camera canvases whose camera is gone.
    void DrawOverlay(int width, int height);

private:
    enum class Fill { Plain = 0, Coverage = 1, Texture = 2 };
    struct Vertex {
        float x, y, u, v, r, g, b, a, fill;
    };
    struct Batch {
        unsigned texture;
        std::size_t first;
    };
    struct TextLine {
        std::string text;
        float x, baseline;
    };
    using Corners = std::array<Vector2, 4>;

    void DrawCanvases(const std::vector<Canvas*>& canvases, int width, int height);
    void CollectObject(const SceneObject& object, const Camera* camera);
    void CollectGraphic(const Graphic& graphic, const Camera* camera);
    void AddImage(const Image& image, Corners screen, float unitsToPixels, const Color& color);
    void AddSliced(const Sprite& sprite, unsigned texture, const Corners& screen, float unitsToPixels,
                   const Color& color);
    void AddCaret(const InputField& field);
    void AddDropdownList(const Dropdown& dropdown);
    void AddQuad(const Corners& corners, const Color& color, const std::array<float, 4>& uv, Fill fill,
                 unsigned texture = 0);
    std::vector<TextLine> LayoutText(const std::string& text, int anchor, float pixelSize, const Corners& rect) const;
    void AddText(const std::string& text, int anchor, float fontSize, const Corners& rect, float unitsToPixels,
                 const Color& color);
    void Flush(int width, int height);

    GlTextureCache& _textures;
    std::unique_ptr<GlShader> _shader;
    std::unique_ptr<FontAtlas> _font;
    unsigned _fontTexture = 0;
    unsigned _sampler = 0;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<const Dropdown*> _openLists;
};

} // namespace Engine
