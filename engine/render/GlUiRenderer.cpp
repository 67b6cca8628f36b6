/*
 * Turns canvases into one list of coloured triangles in window pixels and draws it. The two public
 * draw methods choose root canvases; DrawCanvases sorts them, updates their layout and walks their
 * object trees. The Add methods reduce images, text, carets and dropdown lists to quads, and
 * AddQuad appends these to _vertices and groups them by texture in _batches. Flush uploads and
 * empties both lists once per canvas. Nothing is depth tested, so the order in which quads are
 * added decides what covers what.
 */
#include "engine/render/GlUiRenderer.hpp"

#include "engine/core/Objects.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FontAtlas.hpp"
#include "engine/render/GlShader.hpp"
#include "engine/render/GlTextureCache.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenProjection.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/StyledTextUI.hpp"
#include "engine/ui/Text.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Engine {
namespace {

// Glyphs are baked once at this height and scaled when drawn, so 16-pixel text uses a scale of
// 0.25.
constexpr float atlasPixelHeight = 64.f;
// Canvas units per sprite pixel are 100 / pixelsPerUnit, as for sprites made at the reference density.
constexpr float referencePixelsPerUnit = 100.f;
// uv of a whole texture: (u0, v at the top, u1, v at the bottom); the texture's row 0 is its bottom.
constexpr std::array<float, 4> wholeTexture{0.f, 1.f, 1.f, 0.f};

// Positions arrive in pixels from the bottom left and are mapped to clip space: on a screen 800
// wide, x = 200 becomes -0.5. The attribute locations must match those set up in the constructor.
constexpr const char* uiVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float fill;
uniform vec2 screen;
out vec2 textureUv;
out vec4 tint;
out float fillMode;
void main() {
    textureUv = uv;
    tint = color;
    fillMode = fill;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// Fill modes: 0 the tint alone, 1 the tint with the font atlas's coverage, 2 the tint times a colour texture.
constexpr const char* uiFragment = R"(#version 330 core
in vec2 textureUv;
in vec4 tint;
in float fillMode;
uniform sampler2D image;
out vec4 fragment;
void main() {
    if (fillMode < 0.5) {
        fragment = tint;
    } else if (fillMode < 1.5) {
        fragment = vec4(tint.rgb, tint.a * texture(image, textureUv).r);
    } else {
        fragment = tint * texture(image, textureUv);
    }
})";

// Keeps the order of GetWorldCorners, which the code below reads as bottom-left, top-left,
// top-right, bottom-right.
std::array<Vector2, 4> ScreenCorners(const RectTransform& rect, const Camera* camera) {
    const auto world = rect.GetWorldCorners();
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i)
        screen[i] = Vector2(ScreenProjection::WorldToScreen(camera, world[i]));
    return screen;
}

// Divides the length of the left side on screen by the rectangle's local height: 50 units shown
// over 100 pixels give 2. Using the length keeps the result right for a rotated rectangle, and a
// height of zero falls back to 1.
float UnitsToPixels(const RectTransform& rect, const std::array<Vector2, 4>& screen) {
    const float localHeight = rect.rect().height;
    return localHeight > 0.f ? (screen[1] - screen[0]).magnitude() / localHeight : 1.f;
}

// Carets and dropdown captions are measured outside the walk that carries the camera along, so it
// is looked up again from the root canvas. An object under no canvas gives nullptr.
const Camera* CameraOf(const SceneObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    return canvas ? canvas->rootCanvas().eventCamera() : nullptr;
}

// The sub-rectangle of corners between fractions (x0, y0) and (x1, y1) of its sides.
std::array<Vector2, 4> Part(const std::array<Vector2, 4>& c, float x0, float y0, float x1, float y1) {
    // Works along the sides rather than the screen axes, so a part of a rotated rectangle stays
    // rotated with it. Fractions (0, 0) to (0.25, 1) give its left quarter. The result has the
    // same corner order as the input, so it can go straight to AddQuad.
    const Vector2 right = c[3] - c[0], up = c[1] - c[0];
    auto at = [&](float x, float y) { return c[0] + right * x + up * y; };
    return {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)};
}

} // namespace

// Needs a current OpenGL context. If the font cannot be loaded, _font stays null and the text and
// caret methods draw nothing, while images and plain quads still work.
GlUiRenderer::GlUiRenderer(GlTextureCache& textures)
    : _textures(textures), _shader(std::make_unique<GlShader>(uiVertex, uiFragment)),
      _font(FontAtlas::Load(FontAtlas::DefaultFontPath(), atlasPixelHeight)) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer has to
    // be bound before the attributes are described. Flush can then replace its contents without
    // describing them again.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, fill)));
    glBindVertexArray(0);
    // Interface images stop at their edges; the same textures repeat on meshes.
    glGenSamplers(1, &_sampler);
    glSamplerParameteri(_sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(_sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (_font) {
        glGenTextures(1, &_fontTexture);
        glBindTexture(GL_TEXTURE_2D, _fontTexture);
        // Atlas rows are packed at one byte per texel, while OpenGL assumes rows aligned to four
        // bytes by default; an atlas width not divisible by four would come out skewed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // No filter is set on this texture, which has a single mip level; it relies on _sampler,
        // bound in Flush, for a filter that needs no mipmaps.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _font->atlasSize(), _font->atlasSize(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     _font->pixels().data());
    }
}

GlUiRenderer::~GlUiRenderer() {
    // The name may still be 0 when no font was loaded, and OpenGL ignores 0 in its delete calls.
    glDeleteTextures(1, &_fontTexture);
    glDeleteSamplers(1, &_sampler);
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

// Takes root canvases only, since nested ones are reached through the object tree of their root.
// The layer of the canvas object decides for the whole tree; the layers of its children are not
// tested.
void GlUiRenderer::DrawCameraCanvases(const Camera& camera, int width, int height) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::EnabledCanvases())
        if (canvas->isRootCanvas() && canvas->renderMode == RenderMode::ScreenSpaceCamera &&
            canvas->eventCamera() == &camera && (camera.cullingMask & (1 << canvas->sceneObject().layer())))
            canvases.push_back(canvas);
    DrawCanvases(canvases, width, height);
}

// A canvas meant for a camera that has none is drawn here, so it still appears on screen. As
// DrawCameraCanvases needs a matching camera, no canvas passes both filters in the same state.
void GlUiRenderer::DrawOverlay(int width, int height) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::EnabledCanvases())
        if (canvas->isRootCanvas() && (canvas->renderMode == RenderMode::ScreenSpaceOverlay ||
                                       (canvas->renderMode == RenderMode::ScreenSpaceCamera && !canvas->eventCamera())))
            canvases.push_back(canvas);
    DrawCanvases(canvases, width, height);
}

void GlUiRenderer::DrawCanvases(const std::vector<Canvas*>& unsorted, int width, int height) {
    std::vector<Canvas*> canvases = unsorted;
    // Higher sorting orders are drawn later and so on top; canvases with equal orders keep the
    // order in which they were passed.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        if (!canvas->isActiveAndEnabled()) continue;
        // Layout has to be up to date before collecting, because the corners of the rectangles are
        // turned into pixels during the walk.
        canvas->UpdateLayout();
        CollectObject(canvas->sceneObject(), canvas->eventCamera());
        // Open lists are added after the whole tree, so they cover objects that come later in the
        // canvas. The queue is emptied before the next canvas, which would otherwise draw them
        // again.
        for (const Dropdown* dropdown : _openLists)
            AddDropdownList(*dropdown);
        _openLists.clear();
        Flush(width, height);
    }
}

// Adds an object's own graphics first, then its slider bar, then its children, so children cover
// their parent and later siblings cover earlier ones. An inactive object ends the walk for its
// whole subtree.
void GlUiRenderer::CollectObject(const SceneObject& object, const Camera* camera) {
    if (!object.activeInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) CollectGraphic(*graphic, camera);
    // Null when the object has a plain Transform; it then has no rectangle for a slider bar, but
    // its children are still visited.
    auto* rect = dynamic_cast<RectTransform*>(&object.transform());
    if (auto* slider = object.GetComponent<Slider>(); slider && slider->isActiveAndEnabled() && rect) {
        const auto screen = ScreenCorners(*rect, camera);
        const float alpha = CanvasGroup::EffectiveAlpha(object);
        AddQuad(screen, Color(0.1f, 0.1f, 0.12f, 0.55f * alpha), {0, 0, 0, 0}, Fill::Plain);
        // The bar fills from the left: a value of 0.3 on a slider 200 pixels wide covers 60
        // pixels. It is added before the children, so a child's graphic is drawn over it.
        const float t = std::clamp(slider->normalizedValue(), 0.f, 1.f);
        AddQuad(Part(screen, 0.f, 0.f, t, 1.f), Color(0.35f, 0.85f, 0.45f, alpha), {0, 0, 0, 0}, Fill::Plain);
    }
    for (Transform* child : object.transform().children())
        CollectObject(child->sceneObject(), camera);
    // The caret goes over the field's text, which its children draw.
    if (auto* field = object.GetComponent<InputField>(); field && field->isFocused()) AddCaret(*field);
    // Only queued here; DrawCanvases adds the list once the walk is over.
    if (auto* dropdown = object.GetComponent<Dropdown>(); dropdown && dropdown->isExpanded())
        _openLists.push_back(dropdown);
}

// Works out corners, colour and scale once, then passes them to the method for the concrete type.
// A graphic that is not an Image, Text or StyledTextUI adds nothing.
void GlUiRenderer::CollectGraphic(const Graphic& graphic, const Camera* camera) {
    RectTransform* rect = graphic.rectTransform();
    if (!rect) return;
    const auto screen = ScreenCorners(*rect, camera);
    Color color = graphic.color;
    color.a *= CanvasGroup::EffectiveAlpha(graphic.sceneObject());
    // The two button effects multiply: a button both pressed and not interactable keeps 0.75 * 0.6
    // = 0.45 of its brightness. Alpha is left alone, so dimming does not make it transparent.
    if (auto* button = graphic.GetComponent<Button>(); button && button->isPressed())
        color = Color(color.r * 0.75f, color.g * 0.75f, color.b * 0.75f, color.a);
    if (auto* button = graphic.GetComponent<Button>(); button && !button->IsInteractable())
        color = Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a);

    const float unitsToPixels = UnitsToPixels(*rect, screen);
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        AddImage(*image, screen, unitsToPixels, color);
    } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        AddText(text->text, static_cast<int>(text->alignment), static_cast<float>(text->fontSize), screen,
                unitsToPixels, color);
    } else if (auto* styled = dynamic_cast<const StyledTextUI*>(&graphic)) {
        AddText(styled->text, static_cast<int>(TextAnchor::MiddleCenter), styled->fontSize, screen, unitsToPixels,
                color);
    }
}

// The corners are taken by value because a filled or aspect-preserving image narrows them before
// drawing.
void GlUiRenderer::AddImage(const Image& image, Corners screen, float unitsToPixels, const Color& color) {
    const Sprite* sprite = image.sprite.empty() ? nullptr : _textures.FindSprite(image.sprite);
    const unsigned texture = sprite ? _textures.Get(*sprite->texture) : 0;
    // Texture 0 covers an image without a sprite name, a sprite that was not found and a texture
    // with no pixels. Each becomes a plain rectangle in the image's colour, with a filled image
    // still cut to its amount.
    if (!texture) {
        if (image.type == Image::Type::Filled) screen = Part(screen, 0.f, 0.f, image.fillAmount(), 1.f);
        AddQuad(screen, color, {0, 0, 0, 0}, Fill::Plain);
        return;
    }
    switch (image.type) {
    case Image::Type::Sliced:
        AddSliced(*sprite, texture, screen, unitsToPixels, color);
        return;
    case Image::Type::Filled: {
        const float t = image.fillAmount();
        // The rectangle and the u range are cut by the same fraction, so the picture is uncovered
        // from the left instead of being squeezed. At 0.25 the left quarter of the texture fills
        // the left quarter of the rectangle.
        AddQuad(Part(screen, 0.f, 0.f, t, 1.f), color, {0.f, 1.f, t, 0.f}, Fill::Texture, texture);
        return;
    }
    case Image::Type::Simple:
    case Image::Type::Tiled:
        break;
    }
    if (image.preserveAspect) {
        const float width = (screen[3] - screen[0]).magnitude(), height = (screen[1] - screen[0]).magnitude();
        const float aspect =
            static_cast<float>(sprite->texture->width()) / static_cast<float>(sprite->texture->height());
        if (width > 0.f && height > 0.f) {
            // The picture is fitted inside the rectangle and centred. A square texture in 200 by
            // 100 pixels gets a shown width of 0.5 and a shown height of 1, so it spans the
            // fractions 0.25 to 0.75 across.
            const float shownWidth = std::min(width, height * aspect) / width;
            const float shownHeight = std::min(height, width / aspect) / height;
            screen = Part(screen, (1.f - shownWidth) * 0.5f, (1.f - shownHeight) * 0.5f, (1.f + shownWidth) * 0.5f,
                          (1.f + shownHeight) * 0.5f);
        }
    }
    AddQuad(screen, color, wholeTexture, Fill::Texture, texture);
}

// Cuts the rectangle into a grid of three by three quads: the corners keep the size of the border,
// the edges stretch along one direction and the centre along both.
void GlUiRenderer::AddSliced(const Sprite& sprite, unsigned texture, const Corners& screen, float unitsToPixels,
                             const Color& color) {
    const float textureWidth = static_cast<float>(sprite.texture->width());
    const float textureHeight = static_cast<float>(sprite.texture->height());
    const float width = (screen[3] - screen[0]).magnitude(), height = (screen[1] - screen[0]).magnitude();
    // Width and height are divisors below, so a rectangle collapsed on screen is left out.
    if (width <= 0.f || height <= 0.f) return;
    // A border outside the texture (negative, or wider than it) is cut to it.
    const float borderLeft = std::clamp(sprite.border.x, 0.f, textureWidth);
    // The left border takes its share first and the right one gets what remains: on a texture 32
    // wide, borders of 20 and 20 become 20 and 12. Bottom and top work the same way.
    const float borderRight = std::clamp(sprite.border.z, 0.f, textureWidth - borderLeft);
    const float borderBottom = std::clamp(sprite.border.y, 0.f, textureHeight);
    const float borderTop = std::clamp(sprite.border.w, 0.f, textureHeight - borderBottom);
    // Gives screen pixels per texel: 100 pixels per unit at a canvas scale of 2 gives 2, and 200
    // pixels per unit gives 1. The lower limit prevents a division by zero.
    const float toPixels = referencePixelsPerUnit / std::max(sprite.pixelsPerUnit, 1e-3f) * unitsToPixels;
    float left = borderLeft * toPixels, right = borderRight * toPixels;
    float bottom = borderBottom * toPixels, top = borderTop * toPixels;
    // A rectangle smaller than its borders shrinks them alike, as a sliced image does.
    if (left + right > width) {
        // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each, so they meet exactly
        // and the middle column has no width.
        const float shrink = width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > height) {
        const float shrink = height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    // Grid lines as fractions of the rectangle: a width of 200 with borders of 20 and 40 gives 0,
    // 0.1, 0.8 and 1. The texture lines below use the borders before shrinking, so a shrunken
    // border still shows its whole strip of the texture.
    const float xs[4] = {0.f, left / width, 1.f - right / width, 1.f};
    const float ys[4] = {0.f, bottom / height, 1.f - top / height, 1.f};
    const float us[4] = {0.f, borderLeft / textureWidth, 1.f - borderRight / textureWidth, 1.f};
    const float vs[4] = {0.f, borderBottom / textureHeight, 1.f - borderTop / textureHeight, 1.f};
    // Rows run from the bottom up, but AddQuad wants the v of the top edge first, hence vs[row +
    // 1] before vs[row].
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            AddQuad(Part(screen, xs[column], ys[row], xs[column + 1], ys[row + 1]), color,
                    {us[column], vs[row + 1], us[column + 1], vs[row]}, Fill::Texture, texture);
}

// Places the caret with the same LayoutText call that positions the label's text, so the two agree
// on alignment and baseline. Without a font or an active label there is nothing to align to and no
// caret is drawn.
void GlUiRenderer::AddCaret(const InputField& field) {
    const Text* label = field.textComponent.Get();
    if (!_font || !label || !label->isActiveAndEnabled() || !label->rectTransform()) return;
    const auto screen = ScreenCorners(*label->rectTransform(), CameraOf(label->sceneObject()));
    const float pixelSize = static_cast<float>(label->fontSize) * UnitsToPixels(*label->rectTransform(), screen);
    const std::string shown = field.shownText();
    // A one-line field: the caret sits on the first line, after the text before it.
    const std::string line = shown.substr(0, shown.find('\n'));
    // An empty string would produce no lines at all; a single space stands in so that there is
    // still a start and a baseline.
    const auto lines =
        LayoutText(line.empty() ? std::string(" ") : line, static_cast<int>(label->alignment), pixelSize, screen);
    if (lines.empty()) return;
    const float scale = pixelSize / atlasPixelHeight;
    // A caret position beyond the first line is held at that line's end.
    const std::size_t caret = std::min(field.shownCaretPosition(), line.size());
    float x = lines.front().x + _font->MeasureWidth(std::string_view(line).substr(0, caret)) * scale;
    if (line.empty()) x = lines.front().x;
    // The caret is at least two pixels wide: 20-pixel text would give a half width of 0.8, which
    // is raised to 1, while 50-pixel text gives 2. It reaches from 0.2 of the text size below the
    // baseline to 0.8 above.
    const float baseline = lines.front().baseline, half = std::max(1.f, pixelSize * 0.04f);
    AddQuad({Vector2(x - half, baseline - pixelSize * 0.2f), Vector2(x - half, baseline + pixelSize * 0.8f),
             Vector2(x + half, baseline + pixelSize * 0.8f), Vector2(x + half, baseline - pixelSize * 0.2f)},
            label->color, {0, 0, 0, 0}, Fill::Plain);
}

// Draws one row per option, with the background and then the text. Colours and alignment come from
// the dropdown's own image and caption where they exist, with fixed defaults otherwise.
void GlUiRenderer::AddDropdownList(const Dropdown& dropdown) {
    const Image* background = dropdown.GetComponent<Image>();
    const Color base = background ? background->color : Color(0.25f, 0.25f, 0.28f, 1.f);
    const Text* caption = dropdown.captionText.Get();
    const Color textColor = caption ? caption->color : Color::white;
    const int anchor = caption ? static_cast<int>(caption->alignment) : static_cast<int>(TextAnchor::MiddleCenter);
    for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i) {
        const auto row = dropdown.ItemCorners(i);
        const bool chosen = i == dropdown.value();
        // The chosen row is lightened by 0.18 per channel, capped at 1, so the highlight fades on
        // a nearly white background.
        const float lift = chosen ? 0.18f : 0.f;
        // The open list is opaque, whatever shows through the closed dropdown.
        AddQuad(row,
                Color(std::min(base.r + lift, 1.f), std::min(base.g + lift, 1.f), std::min(base.b + lift, 1.f), 1.f),
                {0, 0, 0, 0}, Fill::Plain);
        const float rowHeight = (row[1] - row[0]).magnitude();
        // The size is already in screen pixels, measured from the caption so the rows match the
        // closed dropdown; AddText therefore gets a scale of 1. Without a caption, a row 30 pixels
        // high gets 18-pixel text.
        const float fontPixels =
            caption && caption->rectTransform()
                ? static_cast<float>(caption->fontSize) *
                      UnitsToPixels(*caption->rectTransform(),
                                    ScreenCorners(*caption->rectTransform(), CameraOf(caption->sceneObject())))
                : rowHeight * 0.6f;
        AddText(dropdown.options[static_cast<std::size_t>(i)].text, anchor, fontPixels, row, 1.f, textColor);
    }
}

// Appends a quad as two triangles, six vertices, without calling OpenGL. Corners may be rotated,
// and the colour is repeated in each vertex, so quads of different colours can share a draw call.
void GlUiRenderer::AddQuad(const Corners& c, const Color& color, const std::array<float, 4>& uv, Fill fill,
                           unsigned texture) {
    // A sampled quad needs its texture bound: a batch takes the first texture it needs, another one starts a new
    // batch; plain quads join any batch.
    if (_batches.empty()) _batches.push_back({0, 0});
    if (fill != Fill::Plain) {
        // Texture 0 marks a batch that has held just plain quads so far. The sequence plain,
        // texture 3, plain, texture 5 gives two batches: texture 3 from vertex 0, covering 18
        // vertices, and texture 5 from vertex 18.
        if (_batches.back().texture == 0)
            _batches.back().texture = texture;
        else if (_batches.back().texture != texture)
            _batches.push_back({texture, _vertices.size()});
    }
    // Corners are bottom-left, top-left, top-right, bottom-right; uv is (u0, v0, u1, v1) with v0 at the top.
    const float f = static_cast<float>(fill);
    const Vertex bl{c[0].x, c[0].y, uv[0], uv[3], color.r, color.g, color.b, color.a, f};
    const Vertex tl{c[1].x, c[1].y, uv[0], uv[1], color.r, color.g, color.b, color.a, f};
    const Vertex tr{c[2].x, c[2].y, uv[2], uv[1], color.r, color.g, color.b, color.a, f};
    const Vertex br{c[3].x, c[3].y, uv[2], uv[3], color.r, color.g, color.b, color.a, f};
    _vertices.insert(_vertices.end(), {bl, tl, tr, bl, tr, br});
}

// Splits the text at newlines and finds the left end and baseline of each line in screen pixels.
// Long lines are not wrapped. An empty line in the middle keeps its height, but a newline at the
// very end adds no line.
std::vector<GlUiRenderer::TextLine> GlUiRenderer::LayoutText(const std::string& text, int anchor, float pixelSize,
                                                             const Corners& rect) const {
    std::vector<TextLine> lines;
    if (!_font) return lines;
    const float scale = pixelSize / atlasPixelHeight;
    // Two opposite corners give upright bounds, and taking the smaller and larger value keeps them
    // ordered when the rectangle is mirrored.
    const float left = std::min(rect[0].x, rect[2].x), right = std::max(rect[0].x, rect[2].x);
    const float bottom = std::min(rect[0].y, rect[2].y), top = std::max(rect[0].y, rect[2].y);
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back({line, 0.f, 0.f});
    const float lineHeight = pixelSize * 1.15f;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The anchor counts row by row from the upper left: 5 gives column 2 and row 1, the right end
    // of the middle row.
    const int column = anchor % 3, row = anchor / 3; // row 0 upper, 1 middle, 2 lower
    float firstTop = top;
    // Two lines of 20-pixel text make a block 46 high; centred between 0 and 100 its top is at 73,
    // and the baselines follow at 57 and 34.
    if (row == 1) firstTop = (top + bottom + blockHeight) * 0.5f;
    if (row == 2) firstTop = bottom + blockHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = _font->MeasureWidth(lines[i].text) * scale;
        lines[i].x = column == 1 ? (left + right - width) * 0.5f : column == 2 ? right - width : left;
        // The baseline lies 0.8 of the text size below the top of the line, the same share
        // AddCaret uses for its height above the baseline.
        lines[i].baseline = firstTop - lineHeight * static_cast<float>(i) - pixelSize * 0.8f;
    }
    return lines;
}

// fontSize is in canvas units and is converted to pixels before layout. The lines come back
// positioned, and their glyph quads, laid out from (0, 0) at the baked size, are scaled and moved
// to them.
void GlUiRenderer::AddText(const std::string& text, int anchor, float fontSize, const Corners& rect,
                           float unitsToPixels, const Color& color) {
    if (!_font || text.empty()) return;
    const float pixelSize = fontSize * unitsToPixels;
    const float scale = pixelSize / atlasPixelHeight;
    for (const TextLine& line : LayoutText(text, anchor, pixelSize, rect))
        for (const GlyphQuad& g : _font->Layout(line.text)) {
            const float x0 = line.x + g.x0 * scale, x1 = line.x + g.x1 * scale;
            // Glyph offsets grow downward but screen y grows upward, so they are subtracted: y0 =
            // -48 at scale 0.25 on a baseline of 100 puts the top at 112. The atlas v0 belongs to
            // this top edge.
            const float yTop = line.baseline - g.y0 * scale, yBottom = line.baseline - g.y1 * scale;
            AddQuad({Vector2(x0, yBottom), Vector2(x0, yTop), Vector2(x1, yTop), Vector2(x1, yBottom)}, color,
                    {g.u0, g.v0, g.u1, g.v1}, Fill::Coverage, _fontTexture);
        }
}

// Draws the collected quads and leaves both lists empty for the next canvas.
void GlUiRenderer::Flush(int width, int height) {
    if (_vertices.empty()) {
        _batches.clear();
        return;
    }
    // The vertices share one depth, so the order of drawing alone has to decide what is on top;
    // depth testing is turned back on at the end.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _shader->Use();
    _shader->Set("screen", Vector2(static_cast<float>(width), static_cast<float>(height)));
    _shader->Set("image", 0);
    glActiveTexture(GL_TEXTURE0);
    // A bound sampler overrides the wrapping and filters of the textures themselves, which are
    // shared with the meshes.
    glBindSampler(0, _sampler);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    // A batch stores just its first vertex; it ends where the next one begins, or at the end of
    // the list for the last.
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        const std::size_t end = i + 1 < _batches.size() ? _batches[i + 1].first : _vertices.size();
        if (end == _batches[i].first) continue;
        glBindTexture(GL_TEXTURE_2D, _batches[i].texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(_batches[i].first),
                     static_cast<GLsizei>(end - _batches[i].first));
    }
    // Left bound, the sampler would also apply to unit 0 in later mesh drawing and clamp textures
    // that should repeat.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    _vertices.clear();
    _batches.clear();
    glEnable(GL_DEPTH_TEST);
}

} // namespace Engine
