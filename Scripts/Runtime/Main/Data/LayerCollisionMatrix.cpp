/*
 * Turns off collisions between the project's listed layer pairs at each launch. A static
 * initializer hands the launch code a callback, which looks up the asset and applies it; without
 * the asset all layers go on touching.
 */
#include "Scripts/Runtime/Main/Data/LayerCollisionMatrix.hpp"

#include "Scripts/Runtime/Core/GameLaunch.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Physics.hpp"

#include <string>

namespace Vantor::Main {

ENGINE_REGISTER_ASSET(LayerCollisionMatrix);

namespace {

// Every runtime starts with a matrix where all layers touch; the project's pairs are set again at each launch.
const bool applyRegistered = (GameLaunch::RegisterBeforeFirstScene([] {
                                  if (const auto matrix = LayerCollisionMatrix::instance()) matrix->Apply();
                              }),
                              true);

bool IsLayer(int layer) noexcept {
    return layer >= 0 && layer <= 31;
}

} // namespace

// Only ever switches pairs to ignored, so a pair taken off the list touches again only once the
// runtime starts with a fresh matrix. A bad pair does not hold up those after it.
void LayerCollisionMatrix::Apply() const {
    for (const Engine::Vector2Int& pair : _ignoredLayerPairs) {
        if (!IsLayer(pair.x) || !IsLayer(pair.y)) {
            Engine::Log::Warning("LayerCollisionMatrix: the pair (" + std::to_string(pair.x) + ", " +
                                 std::to_string(pair.y) + ") names no layer; it is skipped.");
            continue;
        }
        Engine::Physics::IgnoreLayerCollision(pair.x, pair.y, true);
    }
}

} // namespace Vantor::Main
