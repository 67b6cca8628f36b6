#include "engine/render/GlUiRenderer.hpp"

#include "engine/core/Objects.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FontAtlas.hpp"
#include "engine/render/GlShader.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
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

constexpr float atlasPixelHeight = 64.f;

constexpr const char* uiVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float textured;
uniform vec2 screen;
out vec2 atlasUv;
out vec4 tint;
out float sampled;
void main() {
    atlasUv = uv;
    tint = color;
    sampled = textured;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* uiFragment = R"(#version 330 core
in vec2 atlasUv;
in vec4 tint;
in float sampled;
uniform sampler2D atlas;
out vec4 fragment;
void main() {
    float coverage = sampled > 0.5 ? texture(atlas, atlasUv).r : 1.0;
    fragment = vec4(tint.rgb, tint.a * coverage);
})";

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

} // namespace

GlUiRenderer::GlUiRenderer()
    : _shader(std::make_unique<GlShader>(uiVertex, uiFragment)),
      _font(FontAtlas::Load(FontAtlas::DefaultFontPath(), atlasPixelHeight)) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, textured)));
    glBindVertexArray(0);
    if (_font) {
        glGenTextures(1, &_fontTexture);
        glBindTexture(GL_TEXTURE_2D, _fontTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _font->atlasSize(), _font->atlasSize(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     _font->pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
}

GlUiRenderer::~GlUiRenderer() {
    glDeleteTextures(1, &_fontTexture);
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void GlUiRenderer::DrawCameraCanvases(const Camera& camera, int width, int height) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::EnabledCanvases())
        if (canvas->isRootCanvas() && canvas->renderMode == RenderMode::ScreenSpaceCamera &&
            canvas->eventCamera() == &camera && (camera.cullingMask & (1 << canvas->sceneObject().layer())))
            canvases.push_back(canvas);
    DrawCanvases(canvases, width, height);
}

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
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases) {
        if (!canvas->isActiveAndEnabled()) continue;
        canvas->UpdateLayout();
        CollectObject(canvas->sceneObject(), canvas->eventCamera());
        Flush(width, height);
    }
}

void GlUiRenderer::CollectObject(const SceneObject& object, const Camera* camera) {
    if (!object.activeInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled()) CollectGraphic(*graphic, camera);
    if (auto* slider = object.GetComponent<Slider>(); slider && slider->isActiveAndEnabled()) {
        auto* rect = dynamic_cast<RectTransform*>(&object.transform());
        if (rect) {
            const auto world = rect->GetWorldCorners();
            std::array<Vector2, 4> screen;
            for (int i = 0; i < 4; ++i)
                screen[i] = Vector2(ScreenProjection::WorldToScreen(camera, world[i]));
            const float alpha = CanvasGroup::EffectiveAlpha(object);
            AddQuad(screen, Color(0.1f, 0.1f, 0.12f, 0.55f * alpha), {0, 0, 0, 0}, false);
            const float t = std::clamp(slider->normalizedValue(), 0.f, 1.f);
            std::array<Vector2, 4> fill = screen;
            fill[2] = Lerp(screen[1], screen[2], t);
            fill[3] = Lerp(screen[0], screen[3], t);
            AddQuad(fill, Color(0.35f, 0.85f, 0.45f, alpha), {0, 0, 0, 0}, false);
        }
    }
    for (Transform* child : object.transform().children())
        CollectObject(child->sceneObject(), camera);
}

void GlUiRenderer::CollectGraphic(const Graphic& graphic, const Camera* camera) {
    RectTransform* rect = graphic.rectTransform();
    if (!rect) return;
    const auto world = rect->GetWorldCorners();
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i)
        screen[i] = Vector2(ScreenProjection::WorldToScreen(camera, world[i]));
    Color color = graphic.color;
    color.a *= CanvasGroup::EffectiveAlpha(graphic.sceneObject());
    if (auto* button = graphic.GetComponent<Button>(); button && button->isPressed())
        color = Color(color.r * 0.75f, color.g * 0.75f, color.b * 0.75f, color.a);
    if (auto* button = graphic.GetComponent<Button>(); button && !button->IsInteractable())
        color = Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a);

    const float localHeight = rect->rect().height;
    const float unitsToPixels = localHeight > 0.f ? (screen[1] - screen[0]).magnitude() / localHeight : 1.f;
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
        if (image->type == Image::Type::Filled) {
            const float t = std::clamp(image->fillAmount(), 0.f, 1.f);
            screen[2] = Lerp(screen[1], screen[2], t);
            screen[3] = Lerp(screen[0], screen[3], t);
        }
        AddQuad(screen, color, {0, 0, 0, 0}, false);
    } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        AddText(text->text, static_cast<int>(text->alignment), static_cast<float>(text->fontSize), screen,
                unitsToPixels, color);
    } else if (auto* styled = dynamic_cast<const StyledTextUI*>(&graphic)) {
        AddText(styled->text, static_cast<int>(TextAnchor::MiddleCenter), styled->fontSize, screen, unitsToPixels,
                color);
    }
}

void GlUiRenderer::AddQuad(const std::array<Vector2, 4>& c, const Color& color, const std::array<float, 4>& uv,
                           bool textured) {
    // Corners are bottom-left, top-left, top-right, bottom-right; uv is (u0, v0, u1, v1) with v0 at the top.
    const float t = textured ? 1.f : 0.f;
    const Vertex bl{c[0].x, c[0].y, uv[0], uv[3], color.r, color.g, color.b, color.a, t};
    const Vertex tl{c[1].x, c[1].y, uv[0], uv[1], color.r, color.g, color.b, color.a, t};
    const Vertex tr{c[2].x, c[2].y, uv[2], uv[1], color.r, color.g, color.b, color.a, t};
    const Vertex br{c[3].x, c[3].y, uv[2], uv[3], color.r, color.g, color.b, color.a, t};
    _vertices.insert(_vertices.end(), {bl, tl, tr, bl, tr, br});
}

void GlUiRenderer::AddText(const std::string& text, int anchor, float fontSize, const std::array<Vector2, 4>& rect,
                           float unitsToPixels, const Color& color) {
    if (!_font || text.empty()) return;
    const float pixelSize = fontSize * unitsToPixels;
    const float scale = pixelSize / atlasPixelHeight;
    const float left = std::min(rect[0].x, rect[2].x), right = std::max(rect[0].x, rect[2].x);
    const float bottom = std::min(rect[0].y, rect[2].y), top = std::max(rect[0].y, rect[2].y);
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    const float lineHeight = pixelSize * 1.15f;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const int column = anchor % 3, row = anchor / 3; // row 0 upper, 1 middle, 2 lower
    float firstTop = top;
    if (row == 1) firstTop = (top + bottom + blockHeight) * 0.5f;
    if (row == 2) firstTop = bottom + blockHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float width = _font->MeasureWidth(lines[i]) * scale;
        float x = left;
        if (column == 1) x = (left + right - width) * 0.5f;
        if (column == 2) x = right - width;
        const float baseline = firstTop - lineHeight * static_cast<float>(i) - pixelSize * 0.8f;
        for (const GlyphQuad& g : _font->Layout(lines[i])) {
            const float x0 = x + g.x0 * scale, x1 = x + g.x1 * scale;
            const float yTop = baseline - g.y0 * scale, yBottom = baseline - g.y1 * scale;
            AddQuad({Vector2(x0, yBottom), Vector2(x0, yTop), Vector2(x1, yTop), Vector2(x1, yBottom)}, color,
                    {g.u0, g.v0, g.u1, g.v1}, true);
        }
    }
}

void GlUiRenderer::Flush(int width, int height) {
    if (_vertices.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _shader->Use();
    _shader->Set("screen", Vector2(static_cast<float>(width), static_cast<float>(height)));
    _shader->Set("atlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _fontTexture);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    _vertices.clear();
    glEnable(GL_DEPTH_TEST);
}

} // namespace Engine
