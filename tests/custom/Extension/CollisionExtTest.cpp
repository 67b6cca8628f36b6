/*
 * Checks that a collision report compares tags through the object it refers to.
 */
#include "Scripts/Custom/Extension/CollisionExt.hpp"
#include "engine/core/Objects.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

using CollisionExtTest = Engine::Testing::HeadlessRuntimeTest;

TEST_F(CollisionExtTest, ComparesTheOtherPartysTag) {
    Engine::SceneObject& other = Engine::SceneObject::Create("ground");
    other.tag("Ground");
    Engine::Collision report;
    report.otherObject = other.ref();
    EXPECT_TRUE(CollisionExt::CompareTag(report, "Ground"));
    EXPECT_FALSE(CollisionExt::CompareTag(report, "Player"));
    // Destroys without waiting for the end of the frame, so the reference in the report is already
    // dead at the next check.
    Engine::DestroyImmediate(other);
    EXPECT_FALSE(CollisionExt::CompareTag(report, "Ground")) << "a destroyed party matches no tag";
}

} // namespace
} // namespace Vantor
