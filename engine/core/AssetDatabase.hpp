#pragma once
// AssetDatabase: reads JSON documents, templates and data assets from the runtime's assets folder by relative path
// ("Resources/ManagerSetter", "Assets/_Vantor/Data/DataPlayer.asset"; ".json" may be left off) and caches what it
// loaded for the runtime's life. Paths that leave the folder, malformed files and references that loop back to the
// file being loaded give a clear error, never a crash. Files of a registered type (images) are decoded by their
// type's reader instead; one that cannot be read is a warning, and the caller goes on without it.

#include "engine/assets/FileResult.hpp"
#include "engine/core/Ref.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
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
    // Builds an asset from a file's bytes; nullptr with the reason in error.
    using FileReader = std::function<std::shared_ptr<Asset>(std::span<const std::uint8_t> bytes, std::string& error)>;
    // Files whose path ends in extension (".png") load through reader; registered at static initialisation.
    static void RegisterFileType(std::string extension, FileReader reader);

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
    static std::shared_ptr<Asset> ReadFile(const std::string& path, const FileReader& reader);
    static void ReportWrongType(std::string_view path, const Asset& asset, std::type_index wanted);
};

} // namespace Engine
