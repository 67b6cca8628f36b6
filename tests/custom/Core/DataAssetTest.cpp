#include "Scripts/Custom/Core/BaseCatalogDataAsset.hpp"
#include "Scripts/Custom/Core/BaseResourcesDataAsset.hpp"
#include "Scripts/Custom/Core/TypeShortName.hpp"

#include "engine/core/AssetDatabase.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace Vantor::Testing::Deeply::Nested {

class DataPlayer : public BaseCatalogDataAsset<DataPlayer> {
public:
    using BaseCatalogDataAsset::AssetPath;
    using BaseCatalogDataAsset::DirectoryPath;
    float dropSpeed = 0.f;
    ENGINE_FIELDS(BaseCatalogDataAsset<DataPlayer>, dropSpeed)
};
ENGINE_REGISTER_ASSET(DataPlayer);

class DataMainGame : public BaseResourcesDataAsset<DataMainGame> {
public:
    using BaseResourcesDataAsset::AssetPath;
    using BaseResourcesDataAsset::DirectoryPath;
    using BaseResourcesDataAsset::ResourcesPath;
    int stageCount = 0;
    ENGINE_FIELDS(BaseResourcesDataAsset<DataMainGame>, stageCount)
};
ENGINE_REGISTER_ASSET(DataMainGame);

} // namespace Vantor::Testing::Deeply::Nested

namespace Vantor::Testing {
namespace {

using Deeply::Nested::DataMainGame;
using Deeply::Nested::DataPlayer;

struct Outer {
    struct Inner {};
};
template <class T>
struct Box {};

static_assert(TypeShortName<DataPlayer>() == "DataPlayer");
static_assert(TypeShortName<Outer::Inner>() == "Inner");
static_assert(TypeShortName<Box<Outer::Inner>>() == "Box<Vantor::Testing::{anonymous}::Outer::Inner>" ||
              TypeShortName<Box<Outer::Inner>>() == "Box<Vantor::Testing::(anonymous namespace)::Outer::Inner>");

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class DataAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStderrEnabled(false);
        Start();
    }
    void TearDown() override {
        runtime.reset();
        Engine::Log::SetStderrEnabled(true);
    }
    void Start() {
        runtime.reset();
        Engine::RuntimeOptions options;
        options.assetsRoot = assets.path();
        options.dataFolder = data.path();
        runtime = std::make_unique<Engine::Runtime>(options);
    }
    void WritePlayer(float dropSpeed) {
        Write(playerFile(), R"({"type": "DataPlayer", "fields": {"dropSpeed": )" + std::to_string(dropSpeed) + "}}");
    }
    void WriteMainGame(int stageCount) {
        Write(mainGameFile(),
              R"({"type": "DataMainGame", "fields": {"stageCount": )" + std::to_string(stageCount) + "}}");
    }
    std::filesystem::path playerFile() const { return assets.path() / "Assets/_Vantor/Data/DataPlayer.asset"; }
    std::filesystem::path mainGameFile() const { return assets.path() / "Resources/Data/DataMainGame.json"; }

    Engine::Testing::ScopedTempFolder assets{"data-assets"};
    Engine::Testing::ScopedTempFolder data{"data-assets-data"};
    Engine::LogCapture log;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(DataAssetTest, PathsAreBuiltFromTheShortClassName) {
    EXPECT_EQ(DataPlayer::DirectoryPath(), "Assets/_Vantor/Data");
    EXPECT_EQ(DataPlayer::AssetPath(), "Assets/_Vantor/Data/DataPlayer.asset");
    EXPECT_EQ(DataMainGame::DirectoryPath(), "Assets/Resources/Data");
    EXPECT_EQ(DataMainGame::AssetPath(), "Assets/Resources/Data/DataMainGame.asset");
    EXPECT_EQ(DataMainGame::ResourcesPath(), "Data/DataMainGame");
}

TEST_F(DataAssetTest, CatalogAssetLoadsByItsKeyOnceAndKeepsTheObject) {
    WritePlayer(7.5f);
    const std::shared_ptr<DataPlayer> first = DataPlayer::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->dropSpeed, 7.5f);

    // With the file gone and the platform's cache dropped, only the asset's own hold can answer.
    std::filesystem::remove(playerFile());
    Engine::AssetDatabase::Clear();
    EXPECT_EQ(DataPlayer::instance(), first);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(DataAssetTest, AMissingCatalogAssetIsEmptyAndTriedAgainOnEveryAccess) {
    EXPECT_EQ(DataPlayer::instance(), nullptr);
    EXPECT_EQ(DataPlayer::instance(), nullptr);
    WritePlayer(3.f);
    const std::shared_ptr<DataPlayer> loaded = DataPlayer::instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_FLOAT_EQ(loaded->dropSpeed, 3.f);
}

TEST_F(DataAssetTest, ResourcesAssetLoadsByItsPathOnceAndIsSilentWhenMissing) {
    EXPECT_EQ(DataMainGame::instance(), nullptr);
    EXPECT_EQ(log.entries().size(), 0u) << "a resources miss is silent";
    WriteMainGame(12);
    const std::shared_ptr<DataMainGame> first = DataMainGame::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->stageCount, 12);
    std::filesystem::remove(mainGameFile());
    Engine::AssetDatabase::Clear();
    EXPECT_EQ(DataMainGame::instance(), first);
}

TEST_F(DataAssetTest, ADestroyedAssetIsNeverHandedOutAndIsLoadedAgain) {
    WritePlayer(4.f);
    WriteMainGame(4);
    const std::shared_ptr<DataPlayer> oldPlayer = DataPlayer::instance();
    const std::shared_ptr<DataMainGame> oldMainGame = DataMainGame::instance();
    ASSERT_NE(oldPlayer, nullptr);
    ASSERT_NE(oldMainGame, nullptr);
    Engine::Destroy(*oldPlayer);
    Engine::Destroy(*oldMainGame);
    runtime->Step();
    const std::shared_ptr<DataPlayer> player = DataPlayer::instance();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player, oldPlayer);
    EXPECT_TRUE(player->IsAlive());
    const std::shared_ptr<DataMainGame> mainGame = DataMainGame::instance();
    ASSERT_NE(mainGame, nullptr);
    EXPECT_NE(mainGame, oldMainGame);
    EXPECT_TRUE(mainGame->IsAlive());
}

TEST_F(DataAssetTest, ANewRuntimeLoadsAfresh) {
    WritePlayer(1.f);
    WriteMainGame(1);
    ASSERT_NE(DataPlayer::instance(), nullptr);
    ASSERT_NE(DataMainGame::instance(), nullptr);
    WritePlayer(2.f);
    WriteMainGame(2);
    Start();
    ASSERT_NE(DataPlayer::instance(), nullptr);
    EXPECT_FLOAT_EQ(DataPlayer::instance()->dropSpeed, 2.f);
    ASSERT_NE(DataMainGame::instance(), nullptr);
    EXPECT_EQ(DataMainGame::instance()->stageCount, 2);
}

} // namespace
} // namespace Vantor::Testing
