/*
 * Makes sure an orbit rig sits on the same object at creation; since the rig adds this component
 * in turn, the lookup stops a second rig from being added.
 */
#include "Scripts/Custom/Component/Camera/EditorExcuteInEditFollowCameraLookAtTarget.hpp"

#include "Scripts/Custom/Component/Camera/CameraLookAtTargetComp.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(EditorExcuteInEditFollowCameraLookAtTarget);

void EditorExcuteInEditFollowCameraLookAtTarget::OnComponentCreated() {
    if (!GetComponent<CameraLookAtTargetComp>()) sceneObject().AddComponent<CameraLookAtTargetComp>();
}

} // namespace Vantor
