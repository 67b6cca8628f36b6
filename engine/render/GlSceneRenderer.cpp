/*
 * Draws the scene with one mesh shader shared by meshes, particles and sprites, then hands
 * canvases to the UI renderer. Render sorts the cameras, and DrawCamera sets the common state and
 * uniforms before its passes run in a fixed order: meshes, particles, sprites, camera canvases.
 * The passes share uniforms such as "lit" and the texture settings, so a pass that changes them
 * puts them back or is followed by a reset. The mesh and texture caches fill during these passes
 * and are swept once at the end of the frame.
 */
#include "engine/render/GlSceneRenderer.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Vector4.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlShader.hpp"
#include "engine/render/GlUiRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Window.hpp"

#include <epoxy/gl.h>

#include <algorithm>

namespace Engine {
namespace {

// The attribute locations must match the ones GlMeshCache::Get sets up: 0 position, 1 normal, 2
// colour, 3 uv. The uv is scaled before it is shifted: scale (2, 2) and offset (0.5, 0) turn
// (0.25, 1) into (1, 2), which the repeating textures accept.
constexpr const char* meshVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
uniform vec4 textureScaleOffset;
out vec3 worldNormal;
out vec4 vertexColor;
out vec2 textureUv;
void main() {
    worldNormal = mat3(model) * normal;
    vertexColor = color;
    textureUv = uv * textureScaleOffset.xy + textureScaleOffset.zw;
    gl_Position = viewProjection * model * vec4(position, 1.0);
})";

constexpr const char* meshFragment = R"(#version 330 core
in vec3 worldNormal;
in vec4 vertexColor;
in vec2 textureUv;
uniform vec4 tint;
uniform vec3 lightDirection;
uniform sampler2D mainTexture;
uniform float textured;
uniform float lit;
out vec4 fragment;
void main() {
    vec4 base = vertexColor * tint;
    if (textured > 0.5) base *= texture(mainTexture, textureUv);
    float diffuse = max(dot(normalize(worldNormal), -lightDirection), 0.0);
    float light = lit > 0.5 ? 0.45 + 0.65 * diffuse : 1.0;
    fragment = vec4(base.rgb * light, base.a);
})";

// The mask has one bit per layer, so layer 5 is tested against 32 and a mask of -1 passes them
// all. The layer has to lie within 0 to 31 for the shift to be valid.
bool SeesLayer(const Camera& camera, int layer) {
    return (camera.cullingMask & (1 << layer)) != 0;
}

// Builds a cube of side 1 around the origin from six faces of four vertices, 24 in total, because
// a corner needs a different normal for each face it belongs to.
std::shared_ptr<Mesh> MakeCube() {
    auto cube = std::make_shared<Mesh>("particle");
    std::vector<Vector3> vertices, normals;
    std::vector<int> indices;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            const Vector3 n = axes[axis] * sign;
            // The other two axes span the face, taken cyclically: for axis 2 (forward), u runs
            // along right and v along up. They do not flip with the sign, so opposite faces wind
            // in opposite senses seen from outside, and drawing them depends on face culling being
            // off.
            const Vector3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
            // Indices are relative to the face's first vertex: the second face starts at 4 and
            // adds 4, 5, 6, 4, 6, 7.
            const int base = static_cast<int>(vertices.size());
            for (const Vector3& corner : {n * 0.5f - u - v, n * 0.5f + u - v, n * 0.5f + u + v, n * 0.5f - u + v}) {
                vertices.push_back(corner);
                normals.push_back(n);
            }
            for (int i : {0, 1, 2, 0, 2, 3})
                indices.push_back(base + i);
        }
    cube->vertices(std::move(vertices));
    cube->normals(std::move(normals));
    cube->triangles(indices);
    return cube;
}

// A unit quad in the xy plane facing -z, uv from its bottom-left corner.
std::shared_ptr<Mesh> MakeQuad() {
    auto quad = std::make_shared<Mesh>("sprite");
    quad->vertices(
        {Vector3(-0.5f, -0.5f, 0), Vector3(-0.5f, 0.5f, 0), Vector3(0.5f, 0.5f, 0), Vector3(0.5f, -0.5f, 0)});
    quad->normals(std::vector<Vector3>(4, Vector3::back));
    // The uvs follow the vertex order bottom-left, top-left, top-right, bottom-right, and v is 0
    // at the bottom because row 0 of a texture is its bottom.
    quad->uv({Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
    const int indices[] = {0, 1, 2, 0, 2, 3};
    quad->triangles(indices);
    return quad;
}

// The main texture of a material and its placement. The two names of the main texture are one property, so an
// offset or scale set under either name applies.
struct MainTexture {
    const Texture2D* texture = nullptr;
    Vector2 scale = Vector2(1, 1);
    Vector2 offset = Vector2(0, 0);
};

// The texture and its placement are searched separately, with "_BaseMap" first in both searches,
// so a texture stored under one name can take its offset from the other.
MainTexture MainTextureOf(const Material& material) {
    static const std::string names[] = {"_BaseMap", "_MainTex"};
    MainTexture main;
    for (const std::string& name : names)
        if (auto texture = material.GetTexture(name)) {
            main.texture = texture.get();
            break;
        }
    for (const std::string& name : names) {
        if (auto it = material.textureScales.find(name); it != material.textureScales.end()) main.scale = it->second;
        if (auto it = material.textureOffsets.find(name); it != material.textureOffsets.end()) main.offset = it->second;
        // The first name that has a scale or an offset settles both. If "_BaseMap" has just an
        // offset, the scale stays (1, 1) even when "_MainTex" has one.
        if (material.textureScales.count(name) || material.textureOffsets.count(name)) break;
    }
    return main;
}

} // namespace

// The UI renderer keeps using the texture cache passed here. _textures is declared before _ui, so
// it is built first and destroyed after it. The shader and the UI renderer create OpenGL objects
// at once, so a context must already be current.
GlSceneRenderer::GlSceneRenderer(Window& window)
    : _window(window), _meshShader(std::make_unique<GlShader>(meshVertex, meshFragment)),
      _ui(std::make_unique<GlUiRenderer>(_textures)), _particleCube(MakeCube()), _spriteQuad(MakeQuad()) {}

// Defined here because the header only forward-declares GlShader and GlUiRenderer, and unique_ptr
// needs the complete types to delete them.
GlSceneRenderer::~GlSceneRenderer() = default;

void GlSceneRenderer::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render) Render();
}

void GlSceneRenderer::Render() {
    glViewport(0, 0, _window.width(), _window.height());
    std::vector<Camera*> cameras = FindObjectsOfType<Camera>();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->isActiveAndEnabled(); }),
                  cameras.end());
    // Lower depth draws first and so ends up underneath. The stable sort keeps cameras of equal
    // depth in the order they were found.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // With no enabled camera nothing below would clear the window, so it is painted black before
    // the overlay canvases go on top.
    if (cameras.empty()) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i)
        DrawCamera(*cameras[i], i == 0);
    glClear(GL_DEPTH_BUFFER_BIT);
    _ui->DrawOverlay(_window.width(), _window.height());
    // Sweeping waits until the cameras and the overlay have drawn; between two cameras it would
    // free copies that the next camera still needs.
    _meshes.Sweep();
    _textures.Sweep();
}

void GlSceneRenderer::DrawCamera(const Camera& camera, bool first) {
    // The first camera always clears, so nothing of the previous frame shows through.
    if (first || camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The product applies the world-to-view step first and the projection second, matching the
    // shader's viewProjection * model * position.
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle must draw: the particle cube has mixed winding, and a flipped
    // sprite is mirrored by a negative scale, which reverses its winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The program is selected again for each camera, because the canvases of the previous one
    // leave the UI shader in use and the setters write to the current program.
    _meshShader->Use();
    _meshShader->Set("viewProjection", viewProjection);
    _meshShader->Set("lightDirection", Vector3(-0.3f, -1.f, 0.45f).normalized());
    _meshShader->Set("mainTexture", 0);
    _meshShader->Set("lit", 1.f);
    DrawMeshes(camera);
    // DrawMeshes leaves the last mesh's texture and placement set; without this reset the
    // particles would be drawn with them.
    UseTexture(nullptr, Vector2(1, 1), Vector2(0, 0));
    DrawParticles(camera);
    DrawSprites(camera);
    _ui->DrawCameraCanvases(camera, _window.width(), _window.height());
}

// Draws the meshes in the order they are found, one draw call each. Renderers without a filter, a
// mesh or vertices are skipped; one without a material is drawn white and untextured.
void GlSceneRenderer::DrawMeshes(const Camera& camera) {
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled() || !SeesLayer(camera, renderer->sceneObject().layer())) continue;
        auto* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() == 0) continue;
        const auto material = renderer->sharedMaterial();
        const Color tint = material && material->HasProperty("_Color") ? material->color() : Color::white;
        const MainTexture main = material ? MainTextureOf(*material) : MainTexture{};
        UseTexture(main.texture, main.scale, main.offset);
        const GlMeshCache::Entry& entry = _meshes.Get(*filter->sharedMesh);
        _meshShader->Set("model", renderer->transform().localToWorldMatrix());
        _meshShader->Set("tint", tint);
        glBindVertexArray(entry.vao);
        glDrawElements(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

void GlSceneRenderer::UseTexture(const Texture2D* texture, const Vector2& scale, const Vector2& offset) {
    // The cache may bind the texture itself while uploading, so the name is fetched first and
    // bound to unit 0 afterwards. An empty texture yields 0 and is drawn as if there were none.
    const unsigned name = texture ? _textures.Get(*texture) : 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    _meshShader->Set("textured", name ? 1.f : 0.f);
    _meshShader->Set("textureScaleOffset", Vector4(scale.x, scale.y, offset.x, offset.y));
}

void GlSceneRenderer::DrawSprites(const Camera& camera) {
    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* renderer : FindObjectsOfType<SpriteRenderer>())
        if (renderer->isActiveAndEnabled() && SeesLayer(camera, renderer->sceneObject().layer()))
            sprites.push_back(renderer);
    // Leaving here means the quad is not marked as used; Sweep may then free its GPU copy, and the
    // next frame with sprites uploads it again.
    if (sprites.empty()) return;
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const GlMeshCache::Entry& quad = _meshes.Get(*_spriteQuad);
    glBindVertexArray(quad.vao);
    // Sprites blend over each other in sorting order; they do not hide what is drawn after them.
    glDepthMask(GL_FALSE);
    _meshShader->Set("lit", 0.f);
    for (const SpriteRenderer* renderer : sprites) {
        const Sprite* sprite = renderer->sprite.empty() ? nullptr : _textures.FindSprite(renderer->sprite);
        UseTexture(sprite ? sprite->texture.get() : nullptr, Vector2(1, 1), Vector2(0, 0));
        // Flipping is a negative scale: a 2 by 3 sprite with flipX scales by (-2, 3, 1). The scale
        // is applied before the object's own transform, so the mirroring follows the sprite's
        // local axes.
        const Vector3 size(renderer->size.x * (renderer->flipX ? -1.f : 1.f),
                           renderer->size.y * (renderer->flipY ? -1.f : 1.f), 1.f);
        _meshShader->Set("model", renderer->transform().localToWorldMatrix() * Matrix4x4::Scale(size));
        _meshShader->Set("tint", renderer->color);
        glDrawElements(GL_TRIANGLES, quad.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    _meshShader->Set("lit", 1.f);
    // Depth writing must be back on before the next glClear, since OpenGL leaves the depth buffer
    // untouched by a clear while the depth mask is off.
    glDepthMask(GL_TRUE);
    UseTexture(nullptr, Vector2(1, 1), Vector2(0, 0));
    glBindVertexArray(0);
}

void GlSceneRenderer::DrawParticles(const Camera& camera) {
    const GlMeshCache::Entry& cube = _meshes.Get(*_particleCube);
    glBindVertexArray(cube.vao);
    for (ParticleEffect* effect : FindObjectsOfType<ParticleEffect>()) {
        if (!effect->isActiveAndEnabled() || !SeesLayer(camera, effect->sceneObject().layer())) continue;
        for (const auto& particle : effect->particles()) {
            // Opacity falls linearly with age: at age 0.5 of a lifetime of 2 the particle keeps
            // 0.75 of its alpha. A lifetime of zero or less skips the division and leaves the
            // alpha as it is.
            const float fade = particle.lifetime > 0.f ? 1.f - particle.age / particle.lifetime : 1.f;
            _meshShader->Set("model", Matrix4x4::TRS(particle.position, Quaternion::identity, Vector3::one * 0.18f));
            _meshShader->Set("tint", Color(particle.color.r, particle.color.g, particle.color.b,
                                           particle.color.a * std::clamp(fade, 0.f, 1.f)));
            glDrawElements(GL_TRIANGLES, cube.indexCount, GL_UNSIGNED_INT, nullptr);
        }
    }
    glBindVertexArray(0);
}

} // namespace Engine
