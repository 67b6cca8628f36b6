#pragma once
// A destructible voxel object placed by code for the tests of what sits beside it: the object (optionally with a
// body), a child mesh holder with a box collider, fresh mesh and destruction settings, and a record of every
// destruction request the object was asked for.

#include "tests/voxel/support/VoxelObjectRig.hpp"
#include "voxel/Scripts/Jobs/Destructors/DestructionData.hpp"
#include "voxel/Scripts/Jobs/Destructors/VoxDestructionEventArgs.hpp"
#include "voxel/Scripts/Settings/DynSettings.hpp"
#include "voxel/Scripts/Settings/IsoSettings.hpp"
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/render/MeshFilter.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Krumbel::Testing {

struct DestructibleRig {
    Engine::SceneObject* object = nullptr;
    Engine::SceneObject* holder = nullptr;
    DynamicVoxelObj* voxel = nullptr;
    Engine::PhysicsBody* body = nullptr;
    std::shared_ptr<MeshSettingsObj> meshSettings = std::make_shared<MeshSettingsObj>();
    std::shared_ptr<DynSettings> settings = std::make_shared<DynSettings>();
    std::shared_ptr<IsoSettings> isolation = std::make_shared<IsoSettings>();
    // Copies of the requests as the notification saw them (world coordinates).
    std::vector<DestructionData> requests;
    // When set, every request is refused after it was recorded.
    bool blockAll = false;

    DestructibleRig(Engine::Runtime& runtime, bool withBody = false,
                    const std::function<void(DestructibleRig&)>& configure = {}) {
        object = &Engine::SceneObject::Create("Destructible");
        {
            Engine::Runtime::BuildScope building(runtime);
            voxel = &object->AddComponent<DynamicVoxelObj>();
            holder = &Engine::SceneObject::Create("Voxel Mesh");
            holder->transform().SetParent(&object->transform(), false);
            voxel->targetFilter = Engine::Ref<Engine::MeshFilter>(holder->AddComponent<Engine::MeshFilter>());
            voxel->targetCollider = Engine::Ref<Engine::Collider>(holder->AddComponent<Engine::BoxCollider>());
            if (withBody) {
                body = &object->AddComponent<Engine::PhysicsBody>();
                body->useGravity = false;
            }
            meshSettings->useThreadedCollisionBaking = false;
            voxel->meshSettings = meshSettings;
            settings->destructionMode = DestructionMode::Remove;
            voxel->dynamicSettings = settings;
            isolation->isolationMode = IsolationMode::None;
            voxel->isoSettings = isolation;
            if (configure) configure(*this);
        }
        runtime.Activate(*object);
        // Added after the configuration, so that handlers placed there run first.
        voxel->onVoxelDestruction += [this](Engine::Object&, VoxDestructionEventArgs& args) {
            requests.push_back(*args.DestructionDate);
            if (blockAll) args.BlockDestruction = true;
        };
    }
};

// A random source that answers the queued values in turn (and 0 once they run out).
class QueuedRandom final : public Engine::RandomSource {
public:
    explicit QueuedRandom(std::deque<float> values) : _values(std::move(values)) {}
    float NextFloat01() override {
        if (_values.empty()) return 0.f;
        const float value = _values.front();
        _values.pop_front();
        return value;
    }
    std::uint32_t NextUInt() override { return static_cast<std::uint32_t>(NextFloat01() * 4294967295.f); }

private:
    std::deque<float> _values;
};

} // namespace Krumbel::Testing
