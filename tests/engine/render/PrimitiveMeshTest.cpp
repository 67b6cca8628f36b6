/*
 * Loads primitive meshes from authored JSON through the asset database and checks the generated
 * box and sphere by their counts, bounds, color and index range.
 */
#include "engine/render/PrimitiveMesh.hpp"
#include "engine/core/AssetDatabase.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using PrimitiveMeshTest = HeadlessRuntimeTest;

TEST_F(PrimitiveMeshTest, AuthoredShapesBuildTheirGeometryAndBounds) {
    // No shape is given, so this also shows that a box is the default.
    const nlohmann::json box = {{"type", "PrimitiveMesh"},
                                {"fields", {{"size", {6, 1, 4}}, {"center", {0, -0.5, 0}}, {"color", "#808080"}}}};
    auto mesh = std::dynamic_pointer_cast<PrimitiveMesh>(AssetDatabase::AssetFromJson(box, "box"));
    ASSERT_TRUE(mesh);
    // Six faces with four vertices each make 24, since corners are not shared between faces; two
    // triangles per face make 36 indices.
    EXPECT_EQ(mesh->vertexCount(), 24);
    EXPECT_EQ(mesh->triangles().size(), 36u);
    EXPECT_EQ(mesh->bounds().size(), Vector3(6, 1, 4));
    EXPECT_EQ(mesh->bounds().center, Vector3(0, -0.5f, 0));
    EXPECT_NEAR(mesh->colors().front().r, 128 / 255.f, 1e-6f);

    const nlohmann::json sphere = {{"type", "PrimitiveMesh"}, {"fields", {{"shape", 1}, {"size", {2, 2, 2}}}}};
    auto ball = std::dynamic_pointer_cast<PrimitiveMesh>(AssetDatabase::AssetFromJson(sphere, "sphere"));
    ASSERT_TRUE(ball);
    // Size is the full extent, so 2 means a radius of 1.
    for (const Vector3& v : ball->vertices())
        EXPECT_NEAR(v.magnitude(), 1.f, 1e-5f);
    EXPECT_NEAR(ball->bounds().size().x, 2.f, 1e-4f);
    for (int index : ball->triangles())
        EXPECT_LT(index, ball->vertexCount());
}

} // namespace
} // namespace Engine::Testing
