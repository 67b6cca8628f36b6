#pragma once
// LayerCollisionMatrix: the project's pairs of layers that never touch (a falling body's solid shape and the voxel
// objects it carves through), applied to the physics world before the first scene loads.

#include "Scripts/Custom/Core/BaseResourcesDataAsset.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2Int.hpp"

#include <vector>

namespace Vantor::Main {

class LayerCollisionMatrix : public BaseResourcesDataAsset<LayerCollisionMatrix> {
public:
    const std::vector<Engine::Vector2Int>& ignoredLayerPairs() const noexcept { return _ignoredLayerPairs; }

    // Sets every listed pair to ignore; a pair naming a layer outside 0..31 is skipped with a warning.
    void Apply() const;

    ENGINE_FIELDS(Engine::Asset, _ignoredLayerPairs)

private:
    std::vector<Engine::Vector2Int> _ignoredLayerPairs;
};

} // namespace Vantor::Main
