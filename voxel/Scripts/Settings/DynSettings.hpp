#pragma once
// The destruction settings that destructible voxel objects share: what becomes of removed voxels, the templates of
// the pieces, the fragmenter defaults for requests that bring none, and how many pieces appear per frame.

#include "voxel/Scripts/Jobs/Fragmenter/SphereFragmenterData.hpp"
#include "voxel/Scripts/Jobs/Fragmenter/VoxelFragmenterData.hpp"
#include "voxel/Scripts/Settings/DestructionMode.hpp"

#include "engine/core/Asset.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace Krumbel {

class DynSettings : public Engine::Asset {
public:
    DestructionMode destructionMode = DestructionMode::SphereBasedFragments;
    Engine::Ref<Engine::SceneObject> fragmentTemplate; // expected to carry a voxel object component
    Engine::Ref<Engine::SceneObject> voxelTemplate;
    SphereFragmenterData defaultSphereSettings;
    VoxelFragmenterData defaultVoxelSettings;
    // Pieces announced before each one-frame pause; 0 spawns them all at once.
    int maxFragmentsPerFrame = 20;

    ENGINE_FIELDS(Engine::Asset, destructionMode, fragmentTemplate, voxelTemplate, defaultSphereSettings,
                  defaultVoxelSettings, maxFragmentsPerFrame)
};

} // namespace Krumbel
