/*
 * Start fills the model dropdown from a folder listing and then subscribes to both dropdowns; any
 * change runs ReloadB, which clears the scene's voxel objects and rebuilds the target. The
 * subscriptions are kept in a list so that they can be taken off when the panel is destroyed.
 * ResetB takes the other way and loads the whole scene again.
 */
#include "voxel/Demo/Scripts/UIControl.hpp"

#include "voxel/Demo/Scripts/Explosive.hpp"
#include "voxel/Scripts/Modifications/VoxCollider.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"
#include "voxel/Scripts/VoxelObjects/VoxelManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <stdexcept>
#include <string>

namespace Krumbel {

ENGINE_REGISTER_COMPONENT(UIControl);

namespace {

constexpr std::string_view modelExtension = ".vox";

// Destroys the whole object that carries the component, not just the component.
template <class T>
void DestroyObjectsOf() {
    for (T* component : Engine::FindObjectsOfType<T>(true))
        Engine::Destroy(component->sceneObject());
}

// Pooled fragments wait under the manager and are not the sandbox's to clear.
bool IsUnderManager(const Engine::SceneObject& object) {
    // Looks at the direct parent only; a root object has none and counts as not under the manager.
    const Engine::Transform* parent = object.transform().parent();
    return parent && parent->sceneObject().GetComponent<VoxelManager>();
}

} // namespace

void UIControl::OnComponentStarted() {
    if (VoxelManager* manager = VoxelManager::Instance()) {
        // Without a reader the dropdown keeps the options it already has, and the listeners below
        // are still added.
        if (const Engine::IFileSource* reader = manager->LoadArx()) {
            auto listing = reader->ListFolder(modelFolder);
            if (listing.ok()) {
                // Names keep the folder but lose the extension: "tower.vox" has 9 characters,
                // drops 4 and becomes "demo/tower".
                std::vector<std::string> names;
                // Only model files: a sub-folder or another file would offer a model that cannot load.
                for (const Engine::FolderEntry& entry : listing.value())
                    if (!entry.isFolder && entry.name.ends_with(modelExtension))
                        names.push_back(std::string(modelFolder) + "/" +
                                        entry.name.substr(0, entry.name.size() - modelExtension.size()));
                voxInput->AddOptions(names);
            } else {
                Engine::Log::Warning("The model folder '" + std::string(modelFolder) +
                                         "' could not be listed: " + listing.error(),
                                     this);
            }
        }
    }
    // Subscribed after the options are in, so filling the list cannot set off a rebuild.
    Listen(voxInput);
    Listen(destInput);
}

void UIControl::Listen(const Engine::Ref<Engine::Dropdown>& dropdown) {
    // The handler holds a bare pointer to this panel, so its id is stored for removal before the
    // panel goes.
    _listeners.push_back({dropdown, dropdown->onValueChanged.Add([this](int) { ReloadB(); })});
}

void UIControl::OnComponentDestroyed() {
    // A dropdown may already be gone by now; its reference then tests false and is skipped.
    for (const Listener& listener : _listeners)
        if (listener.dropdown) listener.dropdown->onValueChanged.Remove(listener.id);
    _listeners.clear();
}

void UIControl::ResetB() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.LoadScene(runtime.GetActiveScene().buildIndex());
}

void UIControl::ReloadB() {
    // Checked first, so that a choice without a match leaves the scene as it is.
    const std::shared_ptr<DynSettings>& settings = dynSettings.at(static_cast<std::size_t>(destInput->value()));
    // at() throws on an index out of range, and a value of -1 turns into a huge index and throws
    // as well. The text is copied, so it does not depend on the dropdown afterwards.
    const std::string model = voxInput->options.at(static_cast<std::size_t>(voxInput->value())).text;

    DestroyObjectsOf<VoxCollider>();
    DestroyObjectsOf<Explosive>();
    for (DynamicVoxelObj* voxelObject : Engine::FindObjectsOfType<DynamicVoxelObj>(true)) {
        const Engine::SceneObject& object = voxelObject->sceneObject();
        // Objects with a file provider stay, since the target is one of them and is reused below.
        if (object.GetComponent<VoxFileDataProvider>() || IsUnderManager(object)) continue;
        Engine::Destroy(voxelObject->sceneObject());
    }
    // Settings and path are set before the reset, so that the rebuild finds the chosen pair in
    // place.
    targetProvider->sceneObject().SetActive(true);
    if (auto* target = targetProvider->sceneObject().GetComponent<DynamicVoxelObj>())
        target->dynamicSettings = settings;
    targetProvider->modelPath = model;
    targetProvider->ResetVoxelObject();
}

} // namespace Krumbel
