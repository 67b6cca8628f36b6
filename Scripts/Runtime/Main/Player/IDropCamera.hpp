#pragma once
// IDropCamera: what the bodies and their controller ask of the level's game camera: frame a body after a Power
// change, follow the release, glide back for another try, and the orbit rig whose azimuth maps the drag.

#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"

namespace Vantor::Main {

class Player;

class IDropCamera {
public:
    virtual ~IDropCamera() = default;

    virtual void ZoomScalePlayer(Player& player) = 0;
    virtual void FollowDropPlayer() = 0;
    virtual Engine::Task<void> InitializeTask(Player& player, Engine::CancellationToken token) = 0;
    virtual CameraLookAtTargetComp* GetCameraLookAtTarget() const = 0;
};

} // namespace Vantor::Main
