/*
 * Each update copies the slider's value into the carver and shows it as text, so the slider
 * overrules a radius set elsewhere. The reset handler runs apart from that: it names the model,
 * rebuilds the provider's object, then removes the other voxel objects.
 */
#include "voxel/Demo/Scripts/ClickToDestroyDemo.hpp"

#include "voxel/Scripts/VoxDataProvider/VoxFileDataProvider.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelObjBase.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(ClickToDestroyDemo);
ENGINE_REGISTER_HANDLER(ClickToDestroyDemo, ResetB);

namespace {

// Halves round away from zero, as the platform's one-decimal number text does; ten times a float is exact in double.
std::string OneDecimal(float value) {
    char text[64];
    // 0.25 becomes 2.5, rounds to 3 and prints 0.3; formatting alone may round the tie to even and
    // print 0.2.
    std::snprintf(text, sizeof text, "%.1f", std::round(static_cast<double>(value) * 10.0) / 10.0);
    return text;
}

// An empty text counts as blank too. The unsigned parameter matters, since isspace is undefined
// for negative char values.
bool IsBlank(const std::string& text) noexcept {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void ClickToDestroyDemo::OnComponentUpdate() {
    clickToDestroy->destructionRadius = radiusSlider->value();
    radiusTxt->text = OneDecimal(clickToDestroy->destructionRadius);
}

void ClickToDestroyDemo::ResetB() {
    const std::string& model = modelInput->text();
    if (IsBlank(model)) return;
    VoxDataProvider& provider = *targetProvider;
    provider.sceneObject().SetActive(true);
    if (auto* file = dynamic_cast<VoxFileDataProvider*>(&provider)) file->modelPath = model;
    provider.ResetVoxelObject();
    // Compares the owning objects, not the components, so whatever voxel object sits beside the
    // provider survives.
    for (VoxelObjBase* voxelObject : Engine::FindObjectsOfType<VoxelObjBase>(true))
        if (&voxelObject->sceneObject() != &provider.sceneObject()) Engine::Destroy(voxelObject->sceneObject());
}

} // namespace Krumbel
