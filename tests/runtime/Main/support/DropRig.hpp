/*
 * Gives drop tests something to observe and something to drop. The two recorders count or list the
 * calls made through their interfaces and hand back the component references a test has put in
 * them, so those references are set first and the counters read afterwards. Bodies come either
 * from numbers in the test, through MakePlayer, or from the game's own template, through
 * MakeTemplatePlayer. Both return a reference into an object held by the runtime, valid only while
 * that object lives.
 */
#pragma once
// Scene pieces for the drop tests: a main panel and a game camera that record what the bodies and their controller
// ask of them, and bodies built in code with one body object per Power level.

#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"
#include "Scripts/Runtime/Main/Player/IDropCamera.hpp"
#include "Scripts/Runtime/Main/Player/IDropPanel.hpp"
#include "Scripts/Runtime/Main/Player/Player.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/UI/AbilityUpUI.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/async/FrameWaits.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/ui/CanvasGroup.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace Vantor::Main::Testing {

class RecordingPanel : public Engine::Component, public IDropPanel {
public:
    // Values are kept in call order, repeats included, so a test can check the whole course of the
    // progress and not just where it ended.
    void StageProgress(float value) override { progress.push_back(value); }
    void ShowTryAgainUI() override { ++tryAgainShown; }
    AbilityUpUI* abilityUpUI() const override { return abilities.Get(); }

    std::vector<float> progress;
    int tryAgainShown = 0;
    Engine::Ref<AbilityUpUI> abilities;
};

class RecordingCamera : public Engine::Component, public IDropCamera {
public:
    void ZoomScalePlayer(Player&) override { ++zooms; }
    void FollowDropPlayer() override { ++follows; }
    Engine::Task<void> InitializeTask(Player&, Engine::CancellationToken token) override {
        // Counted before the wait, so a glide cancelled midway still counts. At the default of 0
        // seconds the wait is skipped and the body runs straight to its end.
        ++glides;
        if (glideSeconds > 0.f) co_await Engine::Async::Delay(glideSeconds, token);
    }
    CameraLookAtTargetComp* GetCameraLookAtTarget() const override { return rig.Get(); }

    int zooms = 0;
    int follows = 0;
    int glides = 0;
    float glideSeconds = 0.f;
    Engine::Ref<CameraLookAtTargetComp> rig;
};

struct BodyLevel {
    float mass;
    float scale;
};

// A body with one unit-cube body object per level, measured by its mesh bounds, under parent when given.
inline Player& MakePlayer(Engine::Runtime& runtime, const Engine::Vector3& position,
                          const std::vector<BodyLevel>& levels, Engine::Transform* parent = nullptr) {
    Engine::SceneObject& object = runtime.CreateObject("Player");
    if (parent) object.transform().SetParent(parent, false);
    object.transform().position(position);
    object.AddComponent<Engine::PhysicsBody>();
    object.AddComponent<Engine::SphereCollider>();
    // All levels share this one mesh, so bodies differ in size only through the scale given in
    // BodyLevel.
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->bounds(Engine::Bounds(Engine::Vector3::zero, Engine::Vector3::one));
    std::vector<PlayerBody::Data> entries;
    for (const BodyLevel& level : levels) {
        Engine::SceneObject& body = runtime.CreateObject("Body");
        body.transform().SetParent(&object.transform(), false);
        body.AddComponent<Engine::BoxCollider>();
        body.AddComponent<Engine::MeshFilter>().sharedMesh = mesh;
        // Entries keep the order of levels: {{1, 1}, {2, 1.5}} gives two Body children and two
        // entries, the one with mass 1 first.
        entries.emplace_back(body.ref(), level.mass, level.scale);
    }
    Player& player = object.AddComponent<Player>();
    // Filled in after AddComponent has returned, so code that runs while the component is being
    // added sees none of these entries.
    player.levelBodyDataList() = std::move(entries);
    return player;
}

// A copy of the game's player template at position, under parent when given.
inline Player& MakeTemplatePlayer(const Engine::Vector3& position, Engine::Transform* parent = nullptr) {
    // The template must load and its copy must carry a Player, since both results are dereferenced
    // directly.
    const Engine::Ref<Engine::SceneObject> original = Engine::Resources::LoadTemplate("Templates/Player");
    Engine::SceneObject& copy = Engine::Instantiate(*original, position, Engine::Quaternion::identity, parent);
    return *copy.GetComponent<Player>();
}

} // namespace Vantor::Main::Testing
