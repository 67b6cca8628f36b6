#pragma once
// The sandbox's carving panel: a slider sets the carving radius (shown with one decimal), and a text field names a
// model that the reset button loads into the target provider's voxel object, clearing every other voxel object.

#include "voxel/Demo/Scripts/ClickToDestroy.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxDataProvider.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Krumbel {

class ClickToDestroyDemo : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> radiusSlider;
    Engine::Ref<Engine::Text> radiusTxt;
    Engine::Ref<ClickToDestroy> clickToDestroy;
    Engine::Ref<Engine::InputField> modelInput;
    Engine::Ref<VoxDataProvider> targetProvider;

    ENGINE_FIELDS(Engine::Component, radiusSlider, radiusTxt, clickToDestroy, modelInput, targetProvider)

    // UI handler of the reset button.
    void ResetB();

protected:
    void OnComponentUpdate() override;
};

} // namespace Krumbel
