/*
 * Checks helpers that read and change the pose, parent and children of a scene object. The same
 * operations are offered for a transform, a component and a scene object, and the tests mix the
 * three receivers on one object to show that they reach the same transform. Where the receivers
 * differ, as with a bad child index or a null parent, the difference is pinned down. Many checks
 * build on the values the previous step left, so the order of the steps matters.
 */
#include "Scripts/Custom/Extension/TransformExt.hpp"
#include "Scripts/Custom/Extension/ComponentExtTransform.hpp"
#include "Scripts/Custom/Extension/SceneObjectExtTransform.hpp"

#include "engine/core/Errors.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Vantor::Testing {
namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

// An empty component: it serves as the receiver for ComponentExt and as the type that lookups
// search for.
class Marker : public Engine::Component {};

class TransformExtTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // The tolerance absorbs the float rounding that rotations and scaled parents leave behind.
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
    // Child under a parent under a root: A/B/C.
    struct Chain {
        SceneObject* a;
        SceneObject* b;
        SceneObject* c;
    };
    // Links from the top down and returns plain pointers, which own nothing.
    static Chain MakeChain() {
        SceneObject& a = SceneObject::Create("A");
        SceneObject& b = SceneObject::Create("B");
        SceneObject& c = SceneObject::Create("C");
        b.transform().SetParent(&a.transform());
        c.transform().SetParent(&b.transform());
        return {&a, &b, &c};
    }
};

TEST_F(TransformExtTest, TwoDimensionalSetZeroesZAndTwoDimensionalAddKeepsIt) {
    SceneObject& object = SceneObject::Create("o");
    Transform& t = object.transform();
    t.position(Vector3(5, 6, 7));
    // Comparing addresses proves that the receiver itself comes back, not a copy, so calls can be
    // chained.
    EXPECT_EQ(&TransformExt::SetPosition(t, Vector2(1, 2)), &t);
    ExpectNear(t.position(), Vector3(1, 2, 0));
    t.position(Vector3(5, 6, 7));
    TransformExt::AddPosition(t, Vector2(1, 2));
    ExpectNear(t.position(), Vector3(6, 8, 7));

    // The marker sits on the same object, so calls through the component and the object act on one
    // transform, and (3, 4, 0) carries over into the sum (4, 5, 0).
    Marker& marker = object.AddComponent<Marker>();
    EXPECT_EQ(&ComponentExt::SetPosition(marker, Vector2(3, 4)), &marker);
    ExpectNear(ComponentExt::GetPosition(marker), Vector3(3, 4, 0));
    EXPECT_EQ(&SceneObjectExt::AddPosition(object, Vector2(1, 1)), &object);
    ExpectNear(SceneObjectExt::GetPosition(object), Vector3(4, 5, 0));

    // A two-dimensional scale sets z to 0 as well; it does not leave it at 1.
    TransformExt::SetLocalScale(t, Vector2(2, 3));
    ExpectNear(t.localScale(), Vector3(2, 3, 0));
    SceneObjectExt::SetLocalScale(object, Vector2(4, 5));
    ExpectNear(t.localScale(), Vector3(4, 5, 0));
}

TEST_F(TransformExtTest, OneAxisSettersAndAddersTouchOnlyTheirAxisOnEveryReceiver) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().position(Vector3(10, 0, 0));
    SceneObject& object = SceneObject::Create("o");
    // Passing false keeps the local values rather than the world pose. The steps below build on
    // one another, each starting from the values the last one left.
    object.transform().SetParent(&parent.transform(), false);
    object.transform().localPosition(Vector3(1, 2, 3));
    Marker& marker = object.AddComponent<Marker>();

    TransformExt::SetLocalPositionY(object.transform(), 9);
    ExpectNear(object.transform().localPosition(), Vector3(1, 9, 3));
    ComponentExt::AddLocalPositionZ(marker, 1);
    ExpectNear(object.transform().localPosition(), Vector3(1, 9, 4));
    SceneObjectExt::SetPositionX(object, 0); // world x 0 means local x -10 under the parent
    ExpectNear(object.transform().localPosition(), Vector3(-10, 9, 4));
    EXPECT_FLOAT_EQ(ComponentExt::GetPositionX(marker), 0.f);
    EXPECT_FLOAT_EQ(SceneObjectExt::GetLocalPositionY(object), 9.f);
    ComponentExt::AddLocalScaleX(marker, 1);
    SceneObjectExt::SetLocalScaleZ(object, 4);
    ExpectNear(object.transform().localScale(), Vector3(2, 1, 4));
    // The mean of the three axes: (2 + 1 + 4) / 3.
    EXPECT_FLOAT_EQ(ComponentExt::GetAverageScale(marker), 7.f / 3.f);
    TransformExt::SetLocalScale(object.transform(), 3.f);
    TransformExt::AddLocalScale(object.transform(), 0.5f);
    ExpectNear(object.transform().localScale(), Vector3(3.5f, 3.5f, 3.5f));
}

TEST_F(TransformExtTest, OneAxisAngleAddersRotateWhileVectorAddersAddEulerAngles) {
    SceneObject& object = SceneObject::Create("o");
    Transform& t = object.transform();
    t.eulerAngles(Vector3(90, 0, 0));
    TransformExt::AddEulerAngleY(t, 90); // about the world y axis
    const Vector3 turnedForward = t.forward();
    // A turn about the world axis comes after the existing pitch, so it stands leftmost in the
    // product. Swapping the factors would describe the turn about the object's own axis tested
    // next.
    ExpectNear(turnedForward,
               Engine::Quaternion::Euler(0, 90, 0) * (Engine::Quaternion::Euler(90, 0, 0) * Vector3::forward));

    t.eulerAngles(Vector3(90, 0, 0));
    TransformExt::AddLocalEulerAngleY(t, 90); // about the own y axis
    ExpectNear(t.forward(),
               Engine::Quaternion::Euler(90, 0, 0) * (Engine::Quaternion::Euler(0, 90, 0) * Vector3::forward));

    SceneObject& other = SceneObject::Create("other");
    other.transform().localEulerAngles(Vector3(30, 0, 0));
    // The vector form adds to the stored angles, so (30, 0, 0) becomes (30, 45, 0) and no separate
    // turn is composed.
    SceneObjectExt::AddEulerAngle(other, 0.f, 45.f, 0.f);
    // Directions are compared instead of angles, because different Euler triples can describe the
    // same rotation.
    ExpectNear(other.transform().rotation() * Vector3::forward,
               Engine::Quaternion::Euler(30, 45, 0) * Vector3::forward);
    Marker& marker = other.AddComponent<Marker>();
    // The missing z counts as 0 and the earlier 30 about x is replaced, not added to.
    ComponentExt::SetLocalEulerAngles(marker, Vector2(0, 90));
    ExpectNear(other.transform().rotation() * Vector3::forward, Engine::Quaternion::Euler(0, 90, 0) * Vector3::forward);
    SceneObjectExt::SetLocalEulerAngleZ(other, 90);
    ExpectNear(SceneObjectExt::GetLocalEulerAngles(other), Vector3(0, 90, 90));
}

TEST_F(TransformExtTest, GlobalScaleAndPositionWalkLocalValuesOnly) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().localPosition(Vector3(10, 0, 0));
    parent.transform().localScale(Vector3(3, 1, 1));
    SceneObject& child = SceneObject::Create("child");
    child.transform().SetParent(&parent.transform(), false);
    child.transform().localPosition(Vector3(1, 0, 0));
    child.transform().localScale(Vector3(2, 2, 2));
    // Scales multiply axis by axis up the parents: 3 * 2, 1 * 2, 1 * 2.
    ExpectNear(SceneObjectExt::GetGlobalScale(child), Vector3(6, 2, 2));
    EXPECT_FLOAT_EQ(TransformExt::GetGlobalScaleX(child.transform()), 6.f);
    // Local positions are simply summed, 10 + 1, and the parent's scale is ignored. The engine
    // scales the child's offset first, which gives 10 + 3 * 1 = 13.
    ExpectNear(SceneObjectExt::GetGlobalPosition(child), Vector3(11, 0, 0));
    ExpectNear(child.transform().position(), Vector3(13, 0, 0)); // the engine's world position differs
    ExpectNear(SceneObjectExt::GetLossyScale(child), Vector3(6, 2, 2));
}

TEST_F(TransformExtTest, HierarchyWalksAndLookups) {
    const Chain chain = MakeChain();
    Marker& marker = chain.c->AddComponent<Marker>();
    EXPECT_EQ(TransformExt::GetRootPath(chain.c->transform()), "A/B/C");
    EXPECT_EQ(SceneObjectExt::GetRootPath(*chain.a), "A");
    EXPECT_EQ(&ComponentExt::GetRoot(marker), chain.a);
    EXPECT_EQ(&SceneObjectExt::GetRoot(*chain.a), chain.a);
    // The nearest parent comes first and the receiver is left out.
    EXPECT_EQ(ComponentExt::GetAllParent(marker), (std::vector<SceneObject*>{chain.b, chain.a}));
    EXPECT_TRUE(SceneObjectExt::GetAllParent(*chain.a).empty());
    EXPECT_EQ(TransformExt::FindParent(chain.c->transform(), "A"), &chain.a->transform());
    EXPECT_EQ(SceneObjectExt::FindParent(*chain.c, "C"), nullptr) << "the receiver itself is never tested";
    EXPECT_EQ(SceneObjectExt::FindSceneObject(*chain.a, "B"), chain.b);
    EXPECT_EQ(SceneObjectExt::FindSceneObject(*chain.a, "C"), nullptr) << "only children are looked up";
    EXPECT_EQ(TransformExt::FindGetComponent<Marker>(chain.b->transform(), "C"), &marker);
    // B exists but carries no Marker, so a found object without the component gives null, as a
    // missing object would.
    EXPECT_EQ(SceneObjectExt::FindGetComponent<Marker>(*chain.a, "B"), nullptr);
}

TEST_F(TransformExtTest, GetChildIsSafeOnTheTransformAndStrictElsewhere) {
    const Chain chain = MakeChain();
    Transform& a = chain.a->transform();
    // A has a single child, so these are the indexes just outside the range on either side.
    for (int index : {-1, 1})
        EXPECT_EQ(TransformExt::GetChild(a, index), nullptr) << index;
    EXPECT_EQ(TransformExt::GetChild(a, 0), &chain.b->transform());
    EXPECT_EQ(&SceneObjectExt::GetChild(*chain.a, 0), &chain.b->transform());
    EXPECT_THROW(SceneObjectExt::GetChild(*chain.a, 1), std::out_of_range);
    Marker& marker = chain.a->AddComponent<Marker>();
    EXPECT_THROW(ComponentExt::GetChild(marker, -1), std::out_of_range);
}

TEST_F(TransformExtTest, SafeSetParentKeepsTheLocalPoseAndTakesTheLayer) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().position(Vector3(10, 20, 30));
    parent.transform().localScale(Vector3(2, 2, 2));
    parent.layer(5);
    SceneObject& object = SceneObject::Create("o");
    object.transform().localPosition(Vector3(1, 2, 3));
    EXPECT_EQ(&SceneObjectExt::SafeSetParent(object, &parent), &object);
    EXPECT_EQ(object.transform().parent(), &parent.transform());
    // The local values stay as they were, so the object moves in the world: under this parent (1,
    // 2, 3) lands at (12, 24, 36).
    ExpectNear(object.transform().localPosition(), Vector3(1, 2, 3));
    ExpectNear(object.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(object.layer(), 5);

    // A null parent: the transform form detaches keeping the local values, then fails with the layer kept.
    EXPECT_THROW(TransformExt::SafeSetParent(object.transform(), nullptr), Engine::NullReferenceError);
    EXPECT_EQ(object.transform().parent(), nullptr);
    // With no parent the local position is the world position, so the unchanged (1, 2, 3) shows up
    // here.
    ExpectNear(object.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(object.layer(), 5);

    // The other forms fail before any change.
    object.transform().SetParent(&parent.transform());
    Marker& marker = object.AddComponent<Marker>();
    EXPECT_THROW(ComponentExt::SafeSetParent(marker, static_cast<SceneObject*>(nullptr)), Engine::NullReferenceError);
    // The cast picks the overload; a bare nullptr would fit both the scene object and the
    // component pointer.
    EXPECT_THROW(SceneObjectExt::SafeSetParent(object, static_cast<Engine::Component*>(nullptr)),
                 Engine::NullReferenceError);
    EXPECT_EQ(object.transform().parent(), &parent.transform());
}

TEST_F(TransformExtTest, AddChildKeepsWorldPosesAndStopsAtANullEntry) {
    SceneObject& holder = SceneObject::Create("holder");
    holder.transform().position(Vector3(5, 0, 0));
    SceneObject& first = SceneObject::Create("first");
    first.transform().position(Vector3(1, 1, 1));
    SceneObject& second = SceneObject::Create("second");
    const std::vector<SceneObject*> entries{&first, nullptr, &second};
    // Entries are attached one by one and nothing is rolled back: the one before the null stays
    // attached, the one after it is never reached.
    EXPECT_THROW(SceneObjectExt::AddChild(holder, entries), Engine::NullReferenceError);
    EXPECT_EQ(first.transform().parent(), &holder.transform());
    // Keeping the world position under a holder at x 5 means a local x of -4.
    ExpectNear(first.transform().position(), Vector3(1, 1, 1));
    EXPECT_EQ(second.transform().parent(), nullptr);

    Marker& marker = second.AddComponent<Marker>();
    const std::vector<Marker*> components{&marker};
    TransformExt::AddChild(holder.transform(), components);
    EXPECT_EQ(second.transform().parent(), &holder.transform());
}

TEST_F(TransformExtTest, RoundingSendsHalvesToTheEvenNeighbour) {
    SceneObject& object = SceneObject::Create("o");
    // 0.5 goes to 0, 1.5 to 2 and -2.5 to -2. Rounding halves away from zero would give 1 and -3
    // instead, so these inputs tell the two rules apart.
    object.transform().localPosition(Vector3(0.5f, 1.5f, -2.5f));
    object.transform().localScale(Vector3(3.5f, -3.5f, 2.4f));
    // The angles stay clear of halves, so a small float error cannot tip their rounding.
    object.transform().localEulerAngles(Vector3(10.4f, 20.6f, 0));
    Marker& marker = object.AddComponent<Marker>();
    EXPECT_EQ(&ComponentExt::Round(marker), &marker);
    ExpectNear(object.transform().localPosition(), Vector3(0, 2, -2));
    ExpectNear(object.transform().localScale(), Vector3(4, -4, 2));
    ExpectNear(object.transform().localEulerAngles(), Vector3(10, 21, 0));
}

} // namespace
} // namespace Vantor::Testing
