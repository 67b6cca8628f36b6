#pragma once
// The sandbox's model panel: lists the models of the streaming-assets folder "demo" in one dropdown and the
// destruction settings in another; a change of either rebuilds the scene's voxel object from the chosen pair.

#include "voxel/Scripts/Settings/DynSettings.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxFileDataProvider.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Delegate.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Dropdown.hpp"

#include <memory>
#include <vector>

namespace Krumbel {

class UIControl : public Engine::Component {
public:
    Engine::Ref<VoxFileDataProvider> targetProvider;
    Engine::Ref<Engine::Dropdown> voxInput;
    Engine::Ref<Engine::Dropdown> destInput;
    std::vector<std::shared_ptr<DynSettings>> dynSettings;

    ENGINE_FIELDS(Engine::Component, targetProvider, voxInput, destInput, dynSettings)

    // UI handlers: reload the active scene; rebuild the voxel object from the chosen model and settings.
    void ResetB();
    void ReloadB();

    // The streaming-assets folder whose models are offered.
    static constexpr const char* modelFolder = "demo";

protected:
    void OnComponentStarted() override;
    void OnComponentDestroyed() override;

private:
    // The dropdowns may outlive this panel; their handlers come off with it.
    struct Listener {
        Engine::Ref<Engine::Dropdown> dropdown;
        Engine::Delegate<void(int)>::Id id;
    };
    void Listen(const Engine::Ref<Engine::Dropdown>& dropdown);
    std::vector<Listener> _listeners;
};

} // namespace Krumbel
