// Feeds arbitrary documents to the scene, template and data-asset loaders: they must never crash, recurse without
// bound or hang, whatever the scene, the templates and the assets it refers to hold. The input is up to four
// documents separated by a line "---": the scene, two templates and a data asset, which may refer to each other.

#include "engine/core/Asset.hpp"
#include "engine/core/AssetDatabase.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Mode { Off, Slow, Fast };

// A struct nested in a component, both as a single field and as list elements, so the loader has
// to descend into objects.
struct Range {
    float min = 0.f;
    Engine::Vector2 span;
    ENGINE_STRUCT_FIELDS(min, span)
};

// An asset that can refer to a template and to another asset of its own type, so a document can
// build reference chains and even name itself.
class FuzzAsset : public Engine::Asset {
public:
    int count = 0;
    std::vector<float> weights;
    Engine::Ref<Engine::SceneObject> prefab;
    std::shared_ptr<FuzzAsset> next;
    ENGINE_FIELDS(Asset, count, weights, prefab, next)
};
ENGINE_REGISTER_ASSET(FuzzAsset);

// Mixes integer widths, floats, an enum, engine structs, containers and references, so arbitrary
// documents are tried against many field conversions.
class FuzzComponent : public Engine::Component {
public:
    int number = 0;
    std::int64_t wide = 0;
    std::uint8_t small = 0;
    float speed = 0.f;
    bool flag = false;
    std::string label;
    Mode mode = Mode::Off;
    Engine::Vector3 offset;
    Engine::Vector2Int cell;
    Engine::Quaternion turn;
    Engine::Color tint;
    Engine::Color32 shade;
    Engine::Rect area;
    Engine::Bounds box;
    Range range;
    std::vector<int> levels;
    std::vector<Range> ranges;
    std::map<std::string, float> table;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<FuzzComponent> peer;
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    std::shared_ptr<FuzzAsset> data;
    ENGINE_FIELDS(Component, number, wide, small, speed, flag, label, mode, offset, cell, turn, tint, shade, area, box,
                  range, levels, ranges, table, target, peer, targets, data)
};
ENGINE_REGISTER_COMPONENT(FuzzComponent);

// Created once, on the first call. The process id in the name keeps fuzzers running in parallel
// from overwriting each other's documents.
const std::filesystem::path& AssetsRoot() {
    static const std::filesystem::path root = [] {
        auto path = std::filesystem::temp_directory_path() / ("scene-loader-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Scenes");
        // LoadScene asks for the scene by this name, "Fuzz".
        std::ofstream(path / "Scenes/BuildList.json") << R"({"scenes": ["Fuzz"]})";
        return path;
    }();
    return root;
}

// In the order in which the documents follow each other in the input.
constexpr std::array<const char*, 4> Files = {"Scenes/Fuzz.json", "Templates/A.json", "Templates/B.json",
                                              "Data/C.asset"};

// Rewrites all four files for each input. For "X\n---\nY" the scene gets X, the first template
// gets Y and the other two files become empty, so nothing remains from the previous input.
void WriteDocuments(std::string_view input) {
    for (const char* file : Files) {
        const auto path = AssetsRoot() / file;
        std::filesystem::create_directories(path.parent_path());
        const auto separator = input.find("\n---\n");
        // Without a separator the length is npos, and substr then takes all that is left.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << input.substr(0, separator);
        // 5 is the length of the separator with both its line breaks.
        input = separator == std::string_view::npos ? std::string_view() : input.substr(separator + 5);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetStderrEnabled(false);
    // The static path must exist before the exit handler is registered: exit work runs in reverse
    // order, so the handler can still use the path before it is destroyed.
    AssetsRoot();
    std::atexit([] {
        // The error_code overload reports a failed removal here instead of throwing during exit.
        std::error_code ignored;
        std::filesystem::remove_all(AssetsRoot(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteDocuments(std::string_view(reinterpret_cast<const char*>(data), size));
    Engine::RuntimeOptions options;
    options.assetsRoot = AssetsRoot();
    options.dataFolder = AssetsRoot() / "data";
    // A new runtime for each input, destroyed on return.
    Engine::Runtime runtime(options);
    runtime.LoadScene("Fuzz");
    // Frames are stepped as well, so the loaded objects also run and are not just parsed.
    runtime.StepFrames(2);
    if (Engine::Ref<Engine::SceneObject> original = Engine::AssetDatabase::LoadTemplate("Templates/A")) {
        // Cloning takes the loaded fields and references through the copying code, and the step
        // after it runs the clone.
        Engine::Instantiate(*original);
        runtime.Step();
    }
    // Loaded directly too, since the scene and templates may never refer to it.
    Engine::AssetDatabase::Load<FuzzAsset>("Data/C.asset");
    return 0;
}
