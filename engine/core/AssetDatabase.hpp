#pragma once
// AssetDatabase: reads JSON documents, templates and data assets from the runtime's assets folder by relative path
// ("Resources/ManagerSetter", "Assets/_Vantor/Data/DataPlayer.asset"; ".json" may be left off) and caches what it
// loaded for the runtime's life. Paths that leave the folder, malformed files and references that loop back to the
// file being loaded give a clear error, never a crash.

#include "engine/assets/FileResult.hpp"
#include "engine/core/Ref.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Asset;
class SceneObject;

class AssetDatabase {
public:
    static std::filesystem::path Root();
    // The parsed document, or an error naming the file (and the line and column of a syntax error).
    static FileResult<nlohmann::json> ReadJson(std::string_view path);
    static bool Exists(std::string_view path);

    // A template's root object (never started, never found by scene queries); empty with an error logged on failure.
    static Ref<SceneObject> LoadTemplate(std::string_view path);
    // A data asset of any registered type; nullptr with an error logged on failure.
    static std::shared_ptr<Asset> LoadAsset(std::string_view path);
    // nullptr with an error logged when the asset is missing or of another type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<Asset> asset = LoadAsset(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) ReportWrongType(path, *asset, typeid(T));
        return typed;
    }
    // Builds an asset from a document {"type": ..., "name": ..., "fields": {...}}.
    static std::shared_ptr<Asset> AssetFromJson(const nlohmann::json& document, const std::string& where);

    // Drops every cached entry (the runtime does so when it starts and ends).
    static void Clear();

private:
    static std::string Resolve(std::string_view path);
    static void ReportWrongType(std::string_view path, const Asset& asset, std::type_index wanted);
};

} // namespace Engine
