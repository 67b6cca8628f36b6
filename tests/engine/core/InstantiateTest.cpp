/*
 * Checks what Instantiate copies: field values, the child hierarchy, references, and the pose
 * under different parents. References into the copied hierarchy must lead to the copies, while
 * those to outside objects stay as they are. The last test covers templates, whose components stay
 * silent until a copy is made.
 */
#include "engine/core/Objects.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class InstantiateTest : public HeadlessRuntimeTest {};

TEST_F(InstantiateTest, ReferencesInsideTheHierarchyPointToTheCopiesAndOthersStay) {
    SceneObject& outside = SceneObject::Create("outside");
    Recorder& outsideRecorder = outside.AddComponent<Recorder>();
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child");
    child.transform().SetParent(&root.transform());
    child.transform().localPosition(Vector3(1, 2, 3));
    Recorder& rootRecorder = root.AddComponent<Recorder>();
    Recorder& childRecorder = child.AddComponent<Recorder>();
    rootRecorder.value = 7;
    // The root's two references stay inside the hierarchy and the child's two lead out of it, so
    // both rules are tested for object and component references.
    rootRecorder.target = child.ref();
    rootRecorder.peer = &childRecorder;
    childRecorder.target = outside.ref();
    childRecorder.peer = &outsideRecorder;

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component on the copy.
    Recorder& copy = Instantiate(rootRecorder);
    SceneObject& copyRoot = copy.sceneObject();
    ASSERT_NE(&copyRoot, &root);
    EXPECT_EQ(copyRoot.name(), "root(Clone)");
    EXPECT_EQ(copy.value, 7);
    ASSERT_EQ(copyRoot.transform().childCount(), 1);
    SceneObject& copyChild = copyRoot.transform().GetChild(0).sceneObject();
    // Only the copied root gets "(Clone)" added; the child keeps its name.
    EXPECT_EQ(copyChild.name(), "child");
    EXPECT_EQ(copyChild.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy.target.Get(), &copyChild);
    EXPECT_EQ(copy.peer.Get(), copyChild.GetComponent<Recorder>());
    Recorder& copiedChildRecorder = *copyChild.GetComponent<Recorder>();
    EXPECT_EQ(copiedChildRecorder.target.Get(), &outside);
    EXPECT_EQ(copiedChildRecorder.peer.Get(), &outsideRecorder);
}

TEST_F(InstantiateTest, PosesAndParents) {
    SceneObject& original = SceneObject::Create("original");
    original.transform().position(Vector3(5, 0, 0));
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().position(Vector3(0, 10, 0));

    // The given pose replaces the original's position of (5, 0, 0).
    SceneObject& atPose = Instantiate(original, Vector3(1, 1, 1), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(atPose.transform().position(), Vector3(1, 1, 1));
    EXPECT_EQ(atPose.transform().rotation(), Quaternion::Euler(0, 90, 0));

    // Without the flag the local position is kept, so the parent's offset is added: (5, 0, 0) +
    // (0, 10, 0) = (5, 10, 0).
    SceneObject& keepLocal = Instantiate(original, &parent.transform());
    EXPECT_EQ(keepLocal.transform().parent(), &parent.transform());
    EXPECT_EQ(keepLocal.transform().position(), Vector3(5, 10, 0));

    // With true the world position is kept instead, which puts the copy at (0, 10, 0) less than
    // its world position locally, that is (5, -10, 0).
    SceneObject& keepWorld = Instantiate(original, &parent.transform(), true);
    EXPECT_EQ(keepWorld.transform().position(), Vector3(5, 0, 0));
}

TEST_F(InstantiateTest, TemplatesNeverRunAndCopiesOfThemDo) {
    SceneObject& templ = runtime().CreateTemplateObject("template");
    // Cleared so that the exact comparison at the end sees nothing but the steps of the copy.
    Recorder::Steps().clear();
    templ.AddComponent<Recorder>().value = 3;
    // On a scene object AddComponent would have noted creation and enabling at once.
    EXPECT_TRUE(Recorder::Steps().empty());
    EXPECT_EQ(FindObjectOfType<Recorder>(true), nullptr);
    Recorder& copy = Instantiate(*templ.GetComponent<Recorder>());
    EXPECT_EQ(copy.value, 3);
    // No frame has been stepped, so both entries carry frame 0 and there is no start yet.
    EXPECT_EQ(Recorder::Steps(), (std::vector<std::string>{"template(Clone):created@0", "template(Clone):enabled@0"}));
    EXPECT_EQ(FindObjectOfType<Recorder>(), &copy);
}

} // namespace
} // namespace Engine::Testing
