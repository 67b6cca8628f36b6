/*
 * Loads templates and assets from the assets folder and caches them by the path text they were
 * asked for. A load checks the cache, reads the file, builds the object and stores it only on
 * success, so a failed load is tried again next time. Building may load further files through the
 * same functions; a shared list of files in progress stops loops and overlong chains. Files with a
 * registered extension go to their reader instead of the JSON path.
 */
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

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace Engine {
namespace {

// Keys are the paths as given, not resolved file names: "a" and "a.json" may read the same file
// yet get separate entries.
struct Caches {
    std::unordered_map<std::string, Ref<SceneObject>> templates;
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets;
    // The files being loaded right now, outermost first: a template or asset refers to others while it loads.
    std::vector<std::string> loading;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

// A function-local static is created on first use, so a reader can be registered from another
// file's static initialiser.
std::unordered_map<std::string, AssetDatabase::FileReader>& FileTypes() {
    static std::unordered_map<std::string, AssetDatabase::FileReader> readers;
    return readers;
}

// The extension keeps its dot and its case: "ui/icon.png" looks up ".png", and a reader registered
// as "png" would not be found.
const AssetDatabase::FileReader* ReaderFor(std::string_view path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    auto it = FileTypes().find(extension);
    return it == FileTypes().end() ? nullptr : &it->second;
}

// Real data refers a few files deep; a longer chain comes from a damaged or hostile tree, and each link recurses.
constexpr std::size_t MaxLoadDepth = 32;
// The parser and the destructor of a document do not recurse, but copying, printing and the builder do.
constexpr std::size_t MaxJsonDepth = 512;

// Marks a file as being loaded for as long as it lives; refuses one that is already on the way in.
class LoadingScope {
public:
    // Templates and assets share one list, so a loop through both kinds is caught too. If a loads
    // b and b asks for a again, the refusal reads "it refers back to itself through a -> b -> a".
    // With 32 files already open, the next one is refused.
    explicit LoadingScope(const std::string& key) {
        auto& loading = Cache().loading;
        const bool cycle = std::find(loading.begin(), loading.end(), key) != loading.end();
        if (cycle || loading.size() >= MaxLoadDepth) {
            std::string chain;
            for (const std::string& link : loading)
                chain += link + " -> ";
            _refusal = (cycle ? "it refers back to itself through "
                              : "references nest deeper than " + std::to_string(MaxLoadDepth) + " files: ") +
                       chain + key;
            return;
        }
        loading.push_back(key);
        _entered = true;
    }
    // A refused scope added nothing, so it must not pop; that would remove the entry of an outer
    // load. Scopes end in reverse order, which makes the last entry this one's.
    ~LoadingScope() {
        if (_entered) Cache().loading.pop_back();
    }
    // A copy would pop the same entry a second time.
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

    const std::string& refusal() const noexcept { return _refusal; }

private:
    std::string _refusal;
    bool _entered = false;
};

// Walks with its own stack instead of recursing, so the check itself cannot overflow the call
// stack on a deep document. The root counts as level 1 and only arrays and objects count: [[1]]
// has two levels, so it passes a limit of 2 and fails a limit of 1.
bool NestsDeeperThan(const nlohmann::json& root, std::size_t limit) {
    std::vector<std::pair<const nlohmann::json*, std::size_t>> open{{&root, 1}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        if (!node->is_structured()) continue;
        if (depth > limit) return true;
        for (const nlohmann::json& child : *node)
            open.emplace_back(&child, depth + 1);
    }
    return false;
}

} // namespace

// The runtime's option wins, then the environment variable, then "assets" relative to the working
// directory. It is worked out on each call, so a change takes effect at the next read.
std::filesystem::path AssetDatabase::Root() {
    if (Runtime::HasCurrent() && !Runtime::Current().options().assetsRoot.empty())
        return Runtime::Current().options().assetsRoot;
    if (const char* fromEnvironment = std::getenv("VANTOR_ASSETS_DIR")) return fromEnvironment;
    return "assets";
}

// An exact match wins over the name with ".json" added. When neither exists the ".json" name is
// returned, and the read that follows reports the failure.
std::string AssetDatabase::Resolve(std::string_view path) {
    StreamingAssets folder(Root());
    if (folder.Exists(path)) return std::string(path);
    return std::string(path) + ".json";
}

// A refused path counts as missing and never reaches the folder lookup.
bool AssetDatabase::Exists(std::string_view path) {
    if (RelativePath::Check(path, false)) return false;
    StreamingAssets folder(Root());
    return folder.Exists(path) || folder.Exists(std::string(path) + ".json");
}

// Each failure, from a refused path to excessive nesting, comes back as an error text; the callers
// add the asset's name and log it.
FileResult<nlohmann::json> AssetDatabase::ReadJson(std::string_view path) {
    if (auto refused = RelativePath::Check(path, false))
        return FileResult<nlohmann::json>::Failure("asset path '" + std::string(path) + "' refused: " + *refused);
    const std::string file = Resolve(path);
    auto bytes = StreamingAssets(Root()).ReadBytes(file);
    if (!bytes) return FileResult<nlohmann::json>::Failure(bytes.error());
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(bytes.value().begin(), bytes.value().end());
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors and numbers beyond a double's range alike.
        return FileResult<nlohmann::json>::Failure("'" + file + "' is not valid JSON: " + error.what());
    }
    // Checked before the document is handed on, as the code that builds from it recurses.
    if (NestsDeeperThan(document, MaxJsonDepth))
        return FileResult<nlohmann::json>::Failure("'" + file + "' nests deeper than " + std::to_string(MaxJsonDepth) +
                                                   " levels");
    return FileResult<nlohmann::json>::Success(std::move(document));
}

Ref<SceneObject> AssetDatabase::LoadTemplate(std::string_view path) {
    auto& cache = Cache().templates;
    const std::string key(path);
    // An entry whose handle tests false is loaded again and overwritten below.
    if (auto it = cache.find(key); it != cache.end() && it->second) return it->second;
    // The template enters the cache only after it is built, so a reference back to it during the
    // build misses the cache and is stopped here.
    const LoadingScope scope(key);
    if (!scope.refusal().empty()) {
        Log::Error("Template '" + key + "' could not be loaded: " + scope.refusal() + ".");
        return {};
    }
    auto document = ReadJson(path);
    if (!document) {
        Log::Error("Template '" + key + "' could not be loaded: " + document.error());
        return {};
    }
    const nlohmann::json& root = document.value();
    // The scene object may sit under "object" or be the whole document.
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
        // The stale entry goes now, so it does not linger if the reload fails.
        cache.erase(it);
    }
    std::shared_ptr<Asset> asset;
    // An image refers to no other file, so it cannot take part in a loop.
    if (const FileReader* reader = ReaderFor(path)) {
        asset = ReadFile(key, *reader);
    } else {
        const LoadingScope scope(key);
        if (!scope.refusal().empty()) {
            Log::Error("Asset '" + key + "' could not be loaded: " + scope.refusal() + ".");
            return nullptr;
        }
        auto document = ReadJson(path);
        if (!document) {
            Log::Error("Asset '" + key + "' could not be loaded: " + document.error());
            return nullptr;
        }
        asset = AssetFromJson(document.value(), key);
    }
    if (!asset) return nullptr;
    // The key is set after the load, so VisitFields and OnAfterLoad still see it empty.
    asset->_key = key;
    cache[key] = asset;
    return asset;
}

// Registering an extension again replaces its earlier reader. Assets already cached are not read
// again.
void AssetDatabase::RegisterFileType(std::string extension, FileReader reader) {
    FileTypes()[std::move(extension)] = std::move(reader);
}

// The path is used exactly as given, without the ".json" fallback. A reader reports failure by
// returning null and may explain it through the error text.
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
    // The name is the file name without folder and extension: "ui/icon.png" becomes "icon".
    asset->name(std::filesystem::path(path).stem().string());
    return asset;
}

// Expects an object with a text "type"; "name" falls back to the file's stem and "fields" may be
// absent. The name is set before the fields are read, and OnAfterLoad runs last, even when there
// are no fields.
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
        // The context carries the document's path into the reading of its fields.
        ReadContext context(where);
        FieldVisitor visitor(FieldVisitor::Mode::Read, const_cast<nlohmann::json&>(*fields), context);
        asset->VisitFields(visitor);
    }
    asset->OnAfterLoad();
    return asset;
}

// A wanted type with no registered name is shown by its language-level type name instead.
void AssetDatabase::ReportWrongType(std::string_view path, const Asset& asset, std::type_index wanted) {
    const std::string& actual = TypeRegistry::NameOf(typeid(asset));
    const std::string& expected = TypeRegistry::NameOf(wanted);
    Log::Error("Asset '" + std::string(path) + "' is of type '" + actual + "', not '" +
               (expected.empty() ? std::string(wanted.name()) : expected) + "'; it is left empty.");
}

// Drops the cache's own references only: an asset still held elsewhere lives on, but the next load
// makes a new one. File readers and the list of loads in progress stay as they are.
void AssetDatabase::Clear() {
    Cache().templates.clear();
    Cache().assets.clear();
}

} // namespace Engine
