#include "engine/core/AssetDatabase.hpp"

#include "engine/assets/RelativePath.hpp"
#include "engine/assets/StreamingAssets.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/ReferenceContexts.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <cstdlib>
#include <unordered_map>

namespace Engine {
namespace {

struct Caches {
    std::unordered_map<std::string, Ref<SceneObject>> templates;
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

std::unordered_map<std::string, AssetDatabase::FileReader>& FileTypes() {
    static std::unordered_map<std::string, AssetDatabase::FileReader> readers;
    return readers;
}

const AssetDatabase::FileReader* ReaderFor(std::string_view path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    auto it = FileTypes().find(extension);
    return it == FileTypes().end() ? nullptr : &it->second;
}

} // namespace

std::filesystem::path AssetDatabase::Root() {
    if (Runtime::HasCurrent() && !Runtime::Current().options().assetsRoot.empty())
        return Runtime::Current().options().assetsRoot;
    if (const char* fromEnvironment = std::getenv("VANTOR_ASSETS_DIR")) return fromEnvironment;
    return "assets";
}

std::string AssetDatabase::Resolve(std::string_view path) {
    StreamingAssets folder(Root());
    if (folder.Exists(path)) return std::string(path);
    return std::string(path) + ".json";
}

bool AssetDatabase::Exists(std::string_view path) {
    if (RelativePath::Check(path, false)) return false;
    StreamingAssets folder(Root());
    return folder.Exists(path) || folder.Exists(std::string(path) + ".json");
}

FileResult<nlohmann::json> AssetDatabase::ReadJson(std::string_view path) {
    if (auto refused = RelativePath::Check(path, false))
        return FileResult<nlohmann::json>::Failure("asset path '" + std::string(path) + "' refused: " + *refused);
    const std::string file = Resolve(path);
    auto bytes = StreamingAssets(Root()).ReadBytes(file);
    if (!bytes) return FileResult<nlohmann::json>::Failure(bytes.error());
    try {
        return FileResult<nlohmann::json>::Success(nlohmann::json::parse(bytes.value().begin(), bytes.value().end()));
    } catch (const nlohmann::json::parse_error& error) {
        return FileResult<nlohmann::json>::Failure("'" + file + "' is not valid JSON: " + error.what());
    }
}

Ref<SceneObject> AssetDatabase::LoadTemplate(std::string_view path) {
    auto& cache = Cache().templates;
    const std::string key(path);
    if (auto it = cache.find(key); it != cache.end() && it->second) return it->second;
    auto document = ReadJson(path);
    if (!document) {
        Log::Error("Template '" + key + "' could not be loaded: " + document.error());
        return {};
    }
    const nlohmann::json& root = document.value();
    const nlohmann::json& object = root.contains("object") ? root["object"] : root;
    SceneObject* built = SceneBuilder::BuildTemplate(Runtime::Current(), object, key);
    if (!built) return {};
    Ref<SceneObject> handle(built);
    cache[key] = handle;
    return handle;
}

std::shared_ptr<Asset> AssetDatabase::LoadAsset(std::string_view path) {
    auto& cache = Cache().assets;
    const std::string key(path);
    // A destroyed asset is never handed out again: the next load reads the file afresh.
    if (auto it = cache.find(key); it != cache.end()) {
        if (it->second->IsAlive()) return it->second;
        cache.erase(it);
    }
    std::shared_ptr<Asset> asset;
    if (const FileReader* reader = ReaderFor(path)) {
        asset = ReadFile(key, *reader);
    } else {
        auto document = ReadJson(path);
        if (!document) {
            Log::Error("Asset '" + key + "' could not be loaded: " + document.error());
            return nullptr;
        }
        asset = AssetFromJson(document.value(), key);
    }
    if (!asset) return nullptr;
    asset->_key = key;
    cache[key] = asset;
    return asset;
}

void AssetDatabase::RegisterFileType(std::string extension, FileReader reader) {
    FileTypes()[std::move(extension)] = std::move(reader);
}

std::shared_ptr<Asset> AssetDatabase::ReadFile(const std::string& path, const FileReader& reader) {
    std::string error;
    std::shared_ptr<Asset> asset;
    if (auto refused = RelativePath::Check(path, false)) {
        error = "the path is refused: " + *refused;
    } else if (auto bytes = StreamingAssets(Root()).ReadBytes(path); !bytes) {
        error = bytes.error();
    } else {
        asset = reader(bytes.value(), error);
    }
    if (!asset) {
        Log::Warning("Asset '" + path + "' could not be read: " + error);
        return nullptr;
    }
    asset->name(std::filesystem::path(path).stem().string());
    return asset;
}

std::shared_ptr<Asset> AssetDatabase::AssetFromJson(const nlohmann::json& document, const std::string& where) {
    if (!document.is_object() || !document.contains("type") || !document["type"].is_string()) {
        Log::Error(where + ": an asset document needs a \"type\" text.");
        return nullptr;
    }
    const std::string type = document["type"].get<std::string>();
    auto asset = TypeRegistry::CreateAsset(type);
    if (!asset) {
        Log::Error(where + ": unknown asset type '" + type + "'.");
        return nullptr;
    }
    asset->name(document.value("name", std::filesystem::path(where).stem().string()));
    if (auto fields = document.find("fields"); fields != document.end()) {
        ReadContext context(where);
        FieldVisitor visitor(FieldVisitor::Mode::Read, const_cast<nlohmann::json&>(*fields), context);
        asset->VisitFields(visitor);
    }
    asset->OnAfterLoad();
    return asset;
}

void AssetDatabase::Clear() {
    Cache().templates.clear();
    Cache().assets.clear();
}

} // namespace Engine
