// Cost of finding the topmost widget under the pointer, over a canvas holding a grid of buttons.
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Lays out a square grid of buttons under one canvas, steps the runtime once, and then times
// topmost-widget lookups at a point that sweeps sideways across the grid at a fixed height.
void BuildGrid(int buttons) {
    auto& canvasObject = Engine::SceneObject::Create("canvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>();
    // Rounded up so that all buttons fit: 128 buttons give a side of 12, leaving 16 of the 144
    // cells empty.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(buttons))));
    for (int i = 0; i < buttons; ++i) {
        auto& object = Engine::SceneObject::Create("button");
        object.transform().SetParent(&canvasObject.transform(), false);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.sizeDelta({1000.f / side, 1800.f / side});
        // Places the button at its cell's centre, with i % side as column and i / side as row. For
        // 16 buttons, button 0 lands at (-375, -675).
        rect.anchoredPosition({-500.f + (i % side + 0.5f) * 1000.f / side, -900.f + (i / side + 0.5f) * 1800.f / side});
        object.AddComponent<Engine::Image>();
        object.AddComponent<Engine::Button>();
    }
}

void BM_RaycastTopmost(benchmark::State& state) {
    Engine::Runtime runtime;
    runtime.CreateScene("Bench");
    BuildGrid(static_cast<int>(state.range(0)));
    runtime.Step();
    float x = 40.f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::EventSystem::RaycastTopmost({x, 700.f}));
        // Runs from 40 in steps of 13 up to 1041 and then starts over, so 78 positions repeat and
        // the lookups do not all hit one spot.
        x = x > 1040.f ? 40.f : x + 13.f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastTopmost)->Arg(16)->Arg(128)->Arg(1024);

} // namespace
