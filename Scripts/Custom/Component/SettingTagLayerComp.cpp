/*
 * Looks for an extra copy at creation and writes the tag and layer at the start step. The
 * duplicate flag joins the two, so an extra one that still reaches its start step changes nothing.
 */
#include "Scripts/Custom/Component/SettingTagLayerComp.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Vantor {

ENGINE_REGISTER_COMPONENT(SettingTagLayerComp);

void SettingTagLayerComp::OnComponentCreated() {
    // The count includes this component, so 1 means it is alone.
    if (sceneObject().GetComponents<SettingTagLayerComp>().size() < 2) return;
    _isDuplicate = true;
    Engine::Log::Warning("An object carries one SettingTagLayerComp at most; the extra one is removed.", this);
    Engine::Destroy(*this);
}

void SettingTagLayerComp::OnComponentStarted() {
    if (_isDuplicate) return;
    if (_isSettingTag) sceneObject().tag(_tag);
    if (_isSettingLayer) sceneObject().layer(_layer);
}

} // namespace Vantor
