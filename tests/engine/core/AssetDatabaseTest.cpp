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
ENGINE_REGISTER_ASSET(TuningAsset);

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class AssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Write(assets.path() / "Assets/_Game/Data/Tuning.asset",
              R"({"type": "TuningAsset", "fields": {"speed": 2.5, "levels": [1, 2, 3], "tint": "#FF0000",
                  "prefab": {"template": "Resources/Body"}}})");
        Write(assets.path() / "Resources/Body.json", R"({"object": {"name": "Body", "children": [
              {"name": "Part", "components": [{"type": "Recorder", "fields": {"value": 9}}]}]}})");
        Write(assets.path() / "Resources/Data/Broken.json", "{\n  \"type\": \"TuningAsset\",\n  \"fields\": {,\n}");
        RuntimeOptions options;
        options.assetsRoot = assets.path();
        runtime = std::make_unique<Runtime>(options);
        runtime->CreateScene("Test");
    }
    void TearDown() override {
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
    AssetCatalog::Release(handle);
    ASSERT_TRUE(tuning);
    EXPECT_FLOAT_EQ(tuning->speed, 2.5f);
    EXPECT_EQ(tuning->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tuning->tint, Color::red);
    ASSERT_TRUE(tuning->prefab);
    EXPECT_TRUE(tuning->prefab->isTemplate());
    EXPECT_EQ(AssetDatabase::Load<TuningAsset>("Assets/_Game/Data/Tuning.asset"), tuning) << "loaded once";
    DestroyImmediate(*tuning);
    auto reloaded = AssetDatabase::Load<TuningAsset>("Assets/_Game/Data/Tuning.asset");
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, tuning) << "a destroyed asset is loaded afresh";
    EXPECT_TRUE(reloaded->IsAlive());
}

TEST_F(AssetDatabaseTest, TemplatesInstantiateIntoTheSceneAndNeverRunThemselves) {
    Ref<SceneObject> body = Resources::LoadTemplate("Body");
    ASSERT_TRUE(body);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), nullptr);
    SceneObject& copy = Instantiate(*body);
    Recorder* part = copy.GetComponentInChildren<Recorder>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->value, 9);
    EXPECT_EQ(FindObjectOfType<Recorder>(), part);
}

TEST_F(AssetDatabaseTest, MissesMismatchesAndBadPaths) {
    EXPECT_EQ(Resources::Load<TuningAsset>("Data/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a resources miss is silent";
    EXPECT_FALSE(Resources::LoadTemplate("Missing"));
    EXPECT_EQ(Resources::Load<Asset>("../outside"), nullptr);
    EXPECT_FALSE(AssetDatabase::ReadJson("../outside"));
    EXPECT_FALSE(AssetDatabase::ReadJson("/etc/passwd"));
    EXPECT_EQ(AssetDatabase::Load<TuningAsset>("Assets/../Resources/Body"), nullptr);
}

TEST_F(AssetDatabaseTest, AMalformedFileNamesTheFileAndThePosition) {
    auto result = AssetDatabase::ReadJson("Resources/Data/Broken");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("Resources/Data/Broken.json"), std::string::npos) << result.error();
    EXPECT_NE(result.error().find("line 3"), std::string::npos) << result.error();
    EXPECT_EQ(Resources::Load<TuningAsset>("Data/Broken"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Broken"), 1);
}

} // namespace
} // namespace Engine::Testing
