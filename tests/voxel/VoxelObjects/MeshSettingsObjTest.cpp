/*
 * Checks that mesh settings come out right by two routes: the shipped resource has to match a
 * default-constructed object field by field, and a JSON document has to set the fields it names.
 */
#include "voxel/Scripts/Settings/MeshSettingsObj.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include "engine/assets/Resources.hpp"

#include <gtest/gtest.h>

namespace {

using Krumbel::EmptyAction;
using Krumbel::MeshCalculationType;
using Krumbel::MeshSettingsObj;

class MeshSettingsObjTest : public Engine::Testing::HeadlessRuntimeTest {};

// A default changed in the class but not in the resource, or the other way round, fails here.
TEST_F(MeshSettingsObjTest, ShippedDefaultsLoadAsTheClassDefaults) {
    const auto loaded = Engine::Resources::Load<MeshSettingsObj>("Voxel/DefaultMeshSettings");
    ASSERT_NE(loaded, nullptr);
    const MeshSettingsObj defaults;
    EXPECT_EQ(loaded->emptyAction, defaults.emptyAction);
    EXPECT_EQ(loaded->useThreadedCollisionBaking, defaults.useThreadedCollisionBaking);
    EXPECT_EQ(loaded->cookingOptions, defaults.cookingOptions);
    EXPECT_EQ(loaded->freezeRbWhileBaking, defaults.freezeRbWhileBaking);
    EXPECT_EQ(loaded->mesherType, defaults.mesherType);
    EXPECT_EQ(loaded->meshConstructionJob, defaults.meshConstructionJob);
    // Catches loading problems that are logged although an object is still returned.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(MeshSettingsObjTest, FieldsReadFromAnAsset) {
    // Enum values are stored as numbers: 2 is read as None and 1 as Parallel3. The cooking options
    // are a bit set, where 6 = 2 + 4 combines two flags.
    const nlohmann::json document = {
        {"type", "MeshSettingsObj"},
        {"name", "Custom"},
        {"fields", {{"emptyAction", 2}, {"mesherType", 1}, {"meshConstructionJob", false}, {"cookingOptions", 6}}}};
    const auto settings =
        std::dynamic_pointer_cast<MeshSettingsObj>(Engine::AssetDatabase::AssetFromJson(document, "test"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->emptyAction, EmptyAction::None);
    EXPECT_EQ(settings->mesherType, MeshCalculationType::Parallel3);
    EXPECT_FALSE(settings->meshConstructionJob);
    EXPECT_EQ(settings->cookingOptions, Engine::MeshColliderCookingOptions::CookForFasterSimulation |
                                            Engine::MeshColliderCookingOptions::EnableMeshCleaning);
    // The document leaves this field out, so it keeps its default.
    EXPECT_TRUE(settings->useThreadedCollisionBaking);
}

} // namespace
