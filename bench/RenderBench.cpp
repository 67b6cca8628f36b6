// Frame time of the window renderer with a carved object and 500 loose fragments in view, against the 60 fps
// budget. Needs a display (scripts/bench under a desktop, or xvfb-run for the software renderer).
#include "engine/core/Application.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlSceneRenderer.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Window.hpp"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>

namespace {

using namespace Engine;

// A box of n x n x n unit cells drawn as its six outer faces, coloured per face.
std::shared_ptr<Mesh> Box(float size) {
    auto mesh = std::make_shared<Mesh>("box");
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<int> indices;
    const Vector3 axes[3] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            const Vector3 n = axes[axis] * sign;
            // The next two axes in cyclic order span the face: for axis 2 they are axes 0 and 1.
            // Both are scaled to half the edge, so a corner is the face centre plus or minus u and
            // v.
            const Vector3 u = axes[(axis + 1) % 3] * (size * 0.5f), v = axes[(axis + 2) % 3] * (size * 0.5f);
            // Taken before the four corners are added, so the face's indices start at its own
            // vertices. Corners are not shared between faces because each face needs its own
            // normal; the box ends up with 24 vertices and 36 indices.
            const int base = static_cast<int>(vertices.size());
            for (const Vector3& c : {n * (size * 0.5f) - u - v, n * (size * 0.5f) + u - v, n * (size * 0.5f) + u + v,
                                     n * (size * 0.5f) - u + v}) {
                vertices.push_back(c);
                normals.push_back(n);
                // The colour depends on the axis alone, so opposite faces match: axis 0 gives
                // (0.4, 0.6, 0.8), axis 2 gives (0.6, 0.6, 0.6).
                colors.push_back(Color(0.4f + 0.1f * axis, 0.6f, 0.8f - 0.1f * axis, 1.f));
            }
            for (int i : {0, 1, 2, 0, 2, 3})
                indices.push_back(base + i);
        }
    mesh->vertices(std::move(vertices));
    mesh->normals(std::move(normals));
    mesh->colors(std::move(colors));
    mesh->triangles(indices);
    return mesh;
}

void BM_FrameWith500Fragments(benchmark::State& state) {
    if (!Window::DisplayAvailable()) {
        state.SkipWithError("no display");
        return;
    }
    std::string error;
    Window::Options options;
    // With vsync on, Present could wait for the display's refresh, and the frame time would show
    // the monitor's rate instead of the cost of rendering.
    options.vsync = false;
    // Declared before the runtime, so it is destroyed after it; the renderer is built on a
    // reference to this window.
    auto window = Window::Open(options, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    Runtime runtime;
    runtime.CreateScene("Bench");
    Screen::SetSize(window->width(), window->height());
    auto& renderer = runtime.AddSystem<GlSceneRenderer>(*window);

    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.AddComponent<Camera>();
    cameraObject.transform().position(Vector3(0, 8, -40));
    cameraObject.transform().LookAt(Vector3(0, 0, 0));

    SceneObject& object = SceneObject::Create("Object");
    object.AddComponent<MeshFilter>().sharedMesh = Box(15.f);
    object.AddComponent<MeshRenderer>();
    // All 500 pieces share this one mesh, so the run has many objects but only two distinct
    // meshes.
    const auto fragment = Box(0.5f);
    for (int i = 0; i < 500; ++i) {
        SceneObject& piece = SceneObject::Create("Fragment");
        // Heights repeat every 25 pieces, from -8 up to 11.2, while x stays within 12 and z within
        // 6 of the origin. Piece 0 lands at (0, -8, 6).
        piece.transform().position(Vector3(std::sin(i * 0.7f) * 12.f, (i % 25) * 0.8f - 8.f, std::cos(i * 0.3f) * 6.f));
        piece.AddComponent<MeshFilter>().sharedMesh = fragment;
        piece.AddComponent<MeshRenderer>();
    }

    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderer.Render();
        // Blocks until the GPU has finished the submitted work. Without it the clock could stop
        // while drawing is still queued.
        glFinish();
        window->Present();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double frameMs = totalMs / static_cast<double>(state.iterations());
    // A frame of 8.33 ms gives a budget ratio of about 0.5.
    state.counters["frame_ms"] = frameMs;
    // Above 1 the frame misses the 60 fps budget by that factor.
    state.counters["budget_ratio"] = frameMs / (1000.0 / 60.0);
    runtime.RemoveSystem<GlSceneRenderer>();
}
BENCHMARK(BM_FrameWith500Fragments)->Unit(benchmark::kMillisecond);

} // namespace
