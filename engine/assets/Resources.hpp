#pragma once
// The built-in resources folder: templates and data assets under assets/Resources/, loaded by path without
// extension ("ManagerSetter", "Data/DataMainGame"). A miss gives empty, silently; a file of another type gives
// empty with an error naming it.

#include "engine/core/AssetDatabase.hpp"
#include "engine/core/SceneObject.hpp"

#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

class Resources {
public:
    static constexpr const char* Folder = "Resources/";

    static Ref<SceneObject> LoadTemplate(const std::string& path) {
        const std::string full = Folder + path;
        if (!AssetDatabase::Exists(full)) return {};
        return AssetDatabase::LoadTemplate(full);
    }

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        const std::string full = Folder + path;
        if (!AssetDatabase::Exists(full)) return nullptr;
        return AssetDatabase::Load<T>(full);
    }
};

} // namespace Engine
