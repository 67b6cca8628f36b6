#pragma once
// The sandbox's item mode: once an item is chosen, every click outside the UI places its template where the pointer
// ray hits, or throws it from here along the ray; Escape leaves item mode.

#include "voxel/Demo/Scripts/Item.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Camera.hpp"

#include <vector>

namespace Krumbel {

class SphereHit : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam;
    std::vector<Item> items;
    bool inItemMode = false;
    int selectedItem = 0;

    ENGINE_FIELDS(Engine::Component, cam, items, inItemMode, selectedItem)

    // UI handler of the item buttons.
    void SelectItem(int index) noexcept;

    // Greatest distance at which a placed item finds its surface.
    static constexpr float maxPlaceDistance = 999.f;
    // Angular velocity change of a thrown item that spins.
    static constexpr float torqueStrength = 5.f;

protected:
    void OnComponentStarted() override;
    void OnComponentUpdate() override;

private:
    void UseItem(const Item& entry);
};

} // namespace Krumbel
