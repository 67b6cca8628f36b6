/*
 * Choosing an item stores its index and switches item mode on; from then on each update checks for
 * a click and passes the chosen entry to UseItem. That creates the object and either sets it on
 * the surface under the pointer or gives it a velocity from this object's position.
 */
#include "voxel/Demo/Scripts/SphereHit.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/ui/EventSystem.hpp"

#include <stdexcept>
#include <string>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(SphereHit);

void SphereHit::SelectItem(int index) noexcept {
    inItemMode = true;
    selectedItem = index;
}

void SphereHit::OnComponentStarted() {
    // Clears a flag that was stored as set, so play begins outside item mode.
    inItemMode = false;
}

void SphereHit::OnComponentUpdate() {
    if (!inItemMode || Engine::EventSystem::IsPointerOverSceneObject()) return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) inItemMode = false;
    if (!Engine::Input::GetMouseButtonDown(0)) return;
    // SelectItem takes an index as it comes, so the range is checked here: with 3 items, 0 to 2
    // pass.
    if (selectedItem < 0 || selectedItem >= static_cast<int>(items.size()))
        throw std::out_of_range("SphereHit: item " + std::to_string(selectedItem) + " of " +
                                std::to_string(items.size()) + " is selected");
    UseItem(items[static_cast<std::size_t>(selectedItem)]);
}

void SphereHit::UseItem(const Item& entry) {
    Engine::SceneObject& placed = Engine::Instantiate(*entry.item);
    const Engine::Ray ray = cam->ScreenPointToRay(Engine::Input::mousePosition());
    if (entry.placeToHit) {
        const auto hit = Engine::Physics::Raycast(ray, maxPlaceDistance);
        if (!hit) return;
        // The object's forward axis points along the surface normal, away from what was hit.
        placed.transform().SetPositionAndRotation(hit->point, Engine::Quaternion::LookRotation(hit->normal));
        // As a child of what it hit, the object moves along with it.
        placed.transform().SetParent(hit->transform(), true);
        return;
    }
    auto* body = placed.GetComponent<Engine::PhysicsBody>();
    if (!body) return;
    placed.transform().SetPositionAndRotation(transform().position(), Engine::Random::rotation());
    // A velocity change ignores mass, so heavy and light items leave equally fast.
    body->AddForce(ray.direction * entry.throwSpeed, Engine::ForceMode::VelocityChange);
    // A spinning item keeps the random rotation given above; any other is turned to face its
    // direction of flight.
    if (entry.randomTorque)
        body->AddTorque(Engine::Random::onUnitSphere() * torqueStrength, Engine::ForceMode::VelocityChange);
    else
        placed.transform().forward(ray.direction);
}

} // namespace Krumbel
