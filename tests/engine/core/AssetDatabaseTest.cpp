/*
 * Checks how data assets and templates are read from JSON files through AssetCatalog, Resources
 * and AssetDatabase. The fixture writes a small tree of files into a temporary folder and starts a
 * Runtime rooted there, and some tests add further files before they load. A test then looks at
 * the returned object, at the error in the result, or at the entries that LogCapture collected.
 * TuningAsset can name a template and TuningHolder can name an asset, which is what lets the loop
 * tests build a cycle across both kinds of file.
 */
#include "engine/assets/AssetCatalog.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace Engine::Testing {

class TuningAsset : public Asset {
public:
    float speed = 1.f;
    std::vector<int> levels;
    Color tint;
    Ref<SceneObject> prefab;
    ENGINE_FIELDS(Asset, speed, levels, tint, prefab)
};
// Registration ties the class to its name, so that a file with "type": "TuningAsset" can be turned
// into this class.
ENGINE_REGISTER_ASSET(TuningAsset);

class OtherAsset : public Asset {
public:
    int count = 0;
    ENGINE_FIELDS(Asset, count)
};
ENGINE_REGISTER_ASSET(OtherAsset);

// Refers to a data asset from a template, so that templates and assets can refer to each other in a loop.
class TuningHolder : public Component {
public:
    std::shared_ptr<TuningAsset> tuning;
    ENGINE_FIELDS(Component, tuning)
};
ENGINE_REGISTER_COMPONENT(TuningHolder);

namespace {

// Creates the parent folders first, because an ofstream does not make them. The stream is a
// temporary that closes at the end of the statement, so the text is on disk before a following
// load reads it. An existing file is overwritten.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Owns the folder, the log capture and the runtime for one test. Members are destroyed in reverse
// order of declaration, so the folder outlives the other two.
class AssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several tests provoke errors on purpose, and these are read through the capture instead
        // of stderr. TearDown turns stderr on again, since the switch is static and would carry
        // over to later tests.
        Log::SetStderrEnabled(false);
        Write(assets.path() / "Assets/_Game/Data/Tuning.asset",
              R"({"type": "TuningAsset", "fields": {"speed": 2.5, "levels": [1, 2, 3], "tint": "#FF0000",
                  "prefab": {"template": "Resources/Body"}}})");
        Write(assets.path() / "Resources/Body.json", R"({"object": {"name": "Body", "children": [
              {"name": "Part", "components": [{"type": "Recorder", "fields": {"value": 9}}]}]}})");
        // The stray comma after the brace stands on the third line of the text, which is the
        // position the malformed file test looks for.
        Write(assets.path() / "Resources/Data/Broken.json", "{\n  \"type\": \"TuningAsset\",\n  \"fields\": {,\n}");
        RuntimeOptions options;
        options.assetsRoot = assets.path();
        runtime = std::make_unique<Runtime>(options);
        runtime->CreateScene("Test");
    }
    void TearDown() override {
        // The runtime goes first, while the log capture and the files still exist and stderr is
        // still silenced.
        runtime.reset();
        Log::SetStderrEnabled(true);
    }

    ScopedTempFolder assets{"assets"};
    LogCapture log;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(AssetDatabaseTest, CatalogLoadsADataAssetByKeyWithItsFieldsAndReferences) {
    auto handle = AssetCatalog::LoadAssetAsync<TuningAsset>("Assets/_Game/Data/Tuning.asset");
    std::shared_ptr<TuningAsset> tuning = handle.WaitForCompletion();
    // The shared_ptr taken from the handle keeps the asset usable after the handle is released.
    AssetCatalog::Release(handle);
    ASSERT_TRUE(tuning);
    EXPECT_FLOAT_EQ(tuning->speed, 2.5f);
    EXPECT_EQ(tuning->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tuning->tint, Color::red);
    ASSERT_TRUE(tuning->prefab);
    // The field refers to the template itself, not to a copy placed in the scene.
    EXPECT_TRUE(tuning->prefab->isTemplate());
    // The catalog and the database hand out the same pointer for the same path, so they must share
    // what has been loaded.
    EXPECT_EQ(AssetDatabase::Load<TuningAsset>("Assets/_Game/Data/Tuning.asset"), tuning) << "loaded once";
    // The local shared_ptr still holds the old object here, so its memory cannot be reused and the
    // pointer comparison below really tells old from new.
    DestroyImmediate(*tuning);
    auto reloaded = AssetDatabase::Load<TuningAsset>("Assets/_Game/Data/Tuning.asset");
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, tuning) << "a destroyed asset is loaded afresh";
    EXPECT_TRUE(reloaded->IsAlive());
}

TEST_F(AssetDatabaseTest, TemplatesInstantiateIntoTheSceneAndNeverRunThemselves) {
    Ref<SceneObject> body = Resources::LoadTemplate("Body");
    ASSERT_TRUE(body);
    // Passing true widens the search to inactive objects, and even then the Recorder inside the
    // template must not turn up.
    EXPECT_EQ(FindObjectOfType<Recorder>(true), nullptr);
    SceneObject& copy = Instantiate(*body);
    // Body.json puts the Recorder on the child "Part", not on the root, so the lookup has to go
    // down the hierarchy. The value 9 comes from the same file.
    Recorder* part = copy.GetComponentInChildren<Recorder>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->value, 9);
    EXPECT_EQ(FindObjectOfType<Recorder>(), part);
}

TEST_F(AssetDatabaseTest, MissesMismatchesAndBadPaths) {
    // Resources paths leave out both the "Resources/" folder and the extension.
    EXPECT_EQ(Resources::Load<TuningAsset>("Data/Missing"), nullptr);
    // Has to be checked at this point, before the calls below get a chance to log anything.
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a resources miss is silent";
    EXPECT_FALSE(Resources::LoadTemplate("Missing"));
    EXPECT_EQ(Resources::Load<Asset>("../outside"), nullptr);
    // ReadJson reports a refused path through its result, which converts to false, whereas the
    // typed loads return null.
    EXPECT_FALSE(AssetDatabase::ReadJson("../outside"));
    EXPECT_FALSE(AssetDatabase::ReadJson("/etc/passwd"));
    EXPECT_EQ(AssetDatabase::Load<TuningAsset>("Assets/../Resources/Body"), nullptr);
}

TEST_F(AssetDatabaseTest, AMalformedFileNamesTheFileAndThePosition) {
    auto result = AssetDatabase::ReadJson("Resources/Data/Broken");
    ASSERT_FALSE(result);
    // The message carries the extension although the caller did not pass one, so it names the
    // actual file.
    EXPECT_NE(result.error().find("Resources/Data/Broken.json"), std::string::npos) << result.error();
    EXPECT_NE(result.error().find("line 3"), std::string::npos) << result.error();
    EXPECT_EQ(Resources::Load<TuningAsset>("Data/Broken"), nullptr);
    // ReadJson and Load have both failed on this file by now, yet one matching entry is expected
    // between them.
    EXPECT_EQ(log.Count(LogLevel::Error, "Broken"), 1);
}

TEST_F(AssetDatabaseTest, AFileOfAnotherTypeIsAnErrorNamingBothTypes) {
    Write(assets.path() / "Resources/Data/Stages.json", R"({"type": "OtherAsset"})");
    // The file is valid JSON with a registered type, so the mismatch with the requested type is
    // the sole reason for the null result.
    EXPECT_EQ(Resources::Load<TuningAsset>("Data/Stages"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "'Resources/Data/Stages' is of type 'OtherAsset', not 'TuningAsset'"), 1);
}

TEST_F(AssetDatabaseTest, ATemplateThatNamesItselfIsRefusedWithTheChain) {
    Write(assets.path() / "Resources/Self.json", R"({"object": {"name": "Self", "components": [
          {"type": "Recorder", "fields": {"target": {"template": "Resources/Self"}}}]}})");
    // While Self is being loaded, its Recorder asks for Self again. That inner request is refused
    // and logged, but the outer load carries on and returns a template.
    Ref<SceneObject> self = Resources::LoadTemplate("Self");
    ASSERT_TRUE(self);
    EXPECT_EQ(log.Count(LogLevel::Error, "Template 'Resources/Self' could not be loaded: it refers back to itself "
                                         "through Resources/Self -> Resources/Self"),
              1);
    // A refused reference leaves the field empty; it does not make the whole component fail.
    EXPECT_FALSE(self->GetComponent<Recorder>()->target);
    EXPECT_EQ(Resources::LoadTemplate("Self"), self) << "the template itself loaded and is cached";
}

TEST_F(AssetDatabaseTest, ATemplateAndADataAssetReferringToEachOtherAreRefusedWithTheChain) {
    Write(assets.path() / "Data/Loop.asset", R"({"type": "TuningAsset", "fields": {"prefab": {"template": "Loop"}}})");
    Write(assets.path() / "Loop.json", R"({"object": {"name": "Loop", "components": [
          {"type": "TuningHolder", "fields": {"tuning": {"asset": "Data/Loop.asset"}}}]}})");
    // Data/Loop.asset opens Loop, whose TuningHolder asks for Data/Loop.asset while that is still
    // loading. The cycle is cut at this third step, and the logged chain lists the three steps in
    // order.
    auto tuning = AssetDatabase::Load<TuningAsset>("Data/Loop.asset");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(log.Count(LogLevel::Error, "Asset 'Data/Loop.asset' could not be loaded: it refers back to itself "
                                         "through Data/Loop.asset -> Loop -> Data/Loop.asset"),
              1);
    // The first link, from asset to template, survives. The link that would have closed the loop
    // is null.
    ASSERT_TRUE(tuning->prefab);
    EXPECT_EQ(tuning->prefab->GetComponent<TuningHolder>()->tuning, nullptr);
}

TEST_F(AssetDatabaseTest, AChainOfReferencesLongerThanTheLimitIsCut) {
    // Writes files 0 to 39, each naming the next one. File 39 names a file 40 that is never
    // written, but loading stops well before that.
    for (int link = 0; link < 40; ++link)
        Write(assets.path() / ("Chain/" + std::to_string(link) + ".json"),
              R"({"object": {"components": [{"type": "Recorder", "fields": {"target": {"template": "Chain/)" +
                  std::to_string(link + 1) + R"("}}}]}})");
    EXPECT_TRUE(AssetDatabase::LoadTemplate("Chain/0"));
    // Chain/0 to Chain/31 make up the 32 files allowed, so Chain/32 is the first one refused. The
    // expected text ends in mid chain because Count looks for a part of the message.
    EXPECT_EQ(log.Count(LogLevel::Error, "Template 'Chain/32' could not be loaded: references nest deeper than 32 "
                                         "files: Chain/0 -> Chain/1 -> "),
              1);
}

TEST_F(AssetDatabaseTest, DocumentsNestedBeyondTheLimitAreRefusedByName) {
    // 600 opening brackets followed by 600 closing ones are well formed, so depth is the one thing
    // wrong with this document.
    Write(assets.path() / "Data/Deep.json", std::string(600, '[') + std::string(600, ']'));
    auto deep = AssetDatabase::ReadJson("Data/Deep");
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error(), "'Data/Deep.json' nests deeper than 512 levels");
    // Exactly 512 levels still pass, so the limit itself is allowed.
    Write(assets.path() / "Data/Fits.json", std::string(512, '[') + std::string(512, ']'));
    EXPECT_TRUE(AssetDatabase::ReadJson("Data/Fits"));
}

} // namespace
} // namespace Engine::Testing
