#pragma once
// EditorExcuteInEditFollowCameraLookAtTarget: marks an orbit rig as one that may follow its target while a scene is
// edited; it does nothing at run time and only keeps its rig on the object.

#include "engine/core/Component.hpp"

namespace Vantor {

class EditorExcuteInEditFollowCameraLookAtTarget : public Engine::Component {
protected:
    void OnComponentCreated() override;
};

} // namespace Vantor
