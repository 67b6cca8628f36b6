#pragma once
// The isolation settings that voxel objects share: what happens to parts that lost contact with the anchoring
// face, whether an object checks once when it starts, the template of detached pieces and their minimum size.

#include "engine/core/Asset.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

namespace Krumbel {

// None: no isolation; Remove: detached voxels vanish; Fragment: detached pieces become objects of their own.
enum class IsolationMode { None = 0, Remove = 1, Fragment = 2 };

class IsoSettings : public Engine::Asset {
public:
    // The anchoring face of a grid; None anchors the component of the first filled cell instead.
    enum class IsolationOrigin { XPos = 0, XNeg = 1, YPos = 2, YNeg = 3, ZPos = 4, ZNeg = 5, None = 6 };

    IsolationMode isolationMode = IsolationMode::Fragment;
    bool runIsolationOnStart = true;
    Engine::Ref<Engine::SceneObject> isolationFragmentTemplate; // expected to carry a voxel object component
    int minVoxelCount = 0; // pieces of at most this many filled cells are dropped, when it is 1 or more

    ENGINE_FIELDS(Engine::Asset, isolationMode, runIsolationOnStart, isolationFragmentTemplate, minVoxelCount)
};

using IsolationOrigin = IsoSettings::IsolationOrigin;

} // namespace Krumbel
