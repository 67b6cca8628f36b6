/*
 * Each update turns the pointer position into a ray and hands the point it hits to the voxel
 * object found from there. Nothing is kept between frames, so a held button asks again every
 * frame.
 */
#include "voxel/Demo/Scripts/ClickToDestroy.hpp"

#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(ClickToDestroy);

void ClickToDestroy::SwitchToMovement() {
    Engine::Runtime::Current().LoadScene(0);
}

void ClickToDestroy::OnComponentUpdate() {
    using Engine::Input;
    const bool act =
        Input::GetKey(Engine::KeyCode::LeftShift) ? Input::GetMouseButtonDown(0) : Input::GetMouseButton(0);
    if (!act) return;
    const auto hit = Engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), maxRayDistance);
    if (!hit || !hit->transform()) return;
    // The search goes up through the parents, so a hit on a child part still reaches its voxel
    // object; other hits are ignored.
    if (auto* target = hit->transform()->sceneObject().GetComponentInParent<DynamicVoxelObj>())
        target->AddDestruction_Sphere(hit->point, destructionRadius);
}

} // namespace Krumbel
