#include "engine/render/GlSceneRenderer.hpp"

#include "engine/core/Objects.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlShader.hpp"
#include "engine/render/GlUiRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Window.hpp"

#include <epoxy/gl.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr const char* meshVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec4 vertexColor;
void main() {
    worldNormal = mat3(model) * normal;
    vertexColor = color;
    gl_Position = viewProjection * model * vec4(position, 1.0);
})";

constexpr const char* meshFragment = R"(#version 330 core
in vec3 worldNormal;
in vec4 vertexColor;
uniform vec4 tint;
uniform vec3 lightDirection;
out vec4 fragment;
void main() {
    float diffuse = max(dot(normalize(worldNormal), -lightDirection), 0.0);
    vec4 base = vertexColor * tint;
    fragment = vec4(base.rgb * (0.45 + 0.65 * diffuse), base.a);
})";

bool SeesLayer(const Camera& camera, int layer) {
    return (camera.cullingMask & (1 << layer)) != 0;
}

std::shared_ptr<Mesh> MakeCube() {
    auto cube = std::make_shared<Mesh>("particle");
    std::vector<Vector3> vertices, normals;
    std::vector<int> indices;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            const Vector3 n = axes[axis] * sign;
            const Vector3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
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

} // namespace

GlSceneRenderer::GlSceneRenderer(Window& window)
    : _window(window), _meshShader(std::make_unique<GlShader>(meshVertex, meshFragment)),
      _ui(std::make_unique<GlUiRenderer>()), _particleCube(MakeCube()) {}

GlSceneRenderer::~GlSceneRenderer() = default;

void GlSceneRenderer::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Render) Render();
}

void GlSceneRenderer::Render() {
    glViewport(0, 0, _window.width(), _window.height());
    std::vector<Camera*> cameras = FindObjectsOfType<Camera>();
    cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->isActiveAndEnabled(); }),
                  cameras.end());
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cameras.size(); ++i)
        DrawCamera(*cameras[i], i == 0);
    glClear(GL_DEPTH_BUFFER_BIT);
    _ui->DrawOverlay(_window.width(), _window.height());
    _meshes.Sweep();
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
    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _meshShader->Use();
    _meshShader->Set("viewProjection", viewProjection);
    _meshShader->Set("lightDirection", Vector3(-0.3f, -1.f, 0.45f).normalized());
    DrawMeshes(camera);
    DrawParticles(camera);
    _ui->DrawCameraCanvases(camera, _window.width(), _window.height());
}

void GlSceneRenderer::DrawMeshes(const Camera& camera) {
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled() || !SeesLayer(camera, renderer->sceneObject().layer())) continue;
        auto* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh || filter->sharedMesh->vertexCount() == 0) continue;
        const auto material = renderer->sharedMaterial();
        const Color tint = material && material->HasProperty("_Color") ? material->color() : Color::white;
        const GlMeshCache::Entry& entry = _meshes.Get(*filter->sharedMesh);
        _meshShader->Set("model", renderer->transform().localToWorldMatrix());
        _meshShader->Set("tint", tint);
        glBindVertexArray(entry.vao);
        glDrawElements(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

void GlSceneRenderer::DrawParticles(const Camera& camera) {
    const GlMeshCache::Entry& cube = _meshes.Get(*_particleCube);
    glBindVertexArray(cube.vao);
    for (ParticleEffect* effect : FindObjectsOfType<ParticleEffect>()) {
        if (!effect->isActiveAndEnabled() || !SeesLayer(camera, effect->sceneObject().layer())) continue;
        for (const auto& particle : effect->particles()) {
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
