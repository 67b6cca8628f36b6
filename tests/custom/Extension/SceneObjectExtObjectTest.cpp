/*
 * SceneObjectExt and ComponentExt are tested here against live scene objects in a headless
 * runtime. Many checks come in pairs, because the component form should act on the object that
 * carries the component. Small probe types supply an id, a count of enable calls, an interface and
 * a derived class, so that lookups, copies and activation can be observed. Deferred removal only
 * shows after Step(), so the place of that call within a test matters.
 */
#include "Scripts/Custom/Extension/SceneObjectExtObject.hpp"
#include "Scripts/Custom/Extension/ComponentExtObject.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Camera.hpp"
#include "tests/custom/SceneDocument.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Vantor::Testing {

// A plain interface that is not a component. It lets the tests ask for components by something
// other than their class, and shows that such a type can be found but not created.
class IProbe {
public:
    virtual ~IProbe() = default;
    virtual int Id() const = 0;
};

// The component used by most tests. The id tells instances apart, and the enable count reveals
// activation changes that leave the final state the same.
class ProbeComp : public Engine::Component, public IProbe {
public:
    int id = 0;
    int enables = 0;
    int Id() const override { return id; }
    // Only id is listed here; LifetimeHelpers relies on a copied component carrying it over.
    ENGINE_FIELDS(Component, id)

protected:
    void OnComponentEnabled() override { ++enables; }
};
// Registration has to stay: one test names this type in scene data and another creates it from its
// typeid.
ENGINE_REGISTER_COMPONENT(ProbeComp);

// Adds nothing of its own; it exists so that a lookup by base class or interface has a derived
// component to match.
class DerivedProbeComp : public ProbeComp {};
ENGINE_REGISTER_COMPONENT(DerivedProbeComp);

namespace {

using Engine::SceneObject;
using Engine::Vector3;

class SceneObjectExtObjectTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Creates an object at a given position, for tests where only distances matter.
    static SceneObject& At(const char* name, const Vector3& position) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().position(position);
        return object;
    }
    // A with child B and grandchild C.
    struct Chain {
        SceneObject* a;
        SceneObject* b;
        SceneObject* c;
    };
    // Builds three levels, not two, so that tests can tell a direct child (B) from a deeper
    // descendant (C).
    static Chain MakeChain() {
        SceneObject& a = SceneObject::Create("A");
        SceneObject& b = SceneObject::Create("B");
        SceneObject& c = SceneObject::Create("C");
        b.transform().SetParent(&a.transform());
        c.transform().SetParent(&b.transform());
        return {&a, &b, &c};
    }
};

TEST_F(SceneObjectExtObjectTest, DistanceSearchesPickTheFirstExtremeAndEmptyListsGiveNull) {
    SceneObject& origin = At("origin", Vector3(0, 0, 0));
    SceneObject& one = At("one", Vector3(1, 0, 0));
    SceneObject& two = At("two", Vector3(2, 0, 0));
    SceneObject& twoAgain = At("twoAgain", Vector3(0, -2, 0));
    // The distances from zero are 1, 0, 2 and 2. The nearest entry is not first, and the two
    // farthest ones tie.
    const std::vector<SceneObject*> list{&one, &origin, &two, &twoAgain};
    EXPECT_EQ(SceneObjectExt::FindNearObject(Vector3::zero, list), &origin);
    EXPECT_EQ(SceneObjectExt::FindFarObject(Vector3::zero, list), &two) << "ties keep the earlier entry";
    const std::span<SceneObject* const> readOnly(list);
    // twoAgain is 0.1 away from this point and the origin object 1.9. The call also shows that a
    // read-only span is accepted as a list.
    EXPECT_EQ(SceneObjectExt::FindNearObject(Vector3(0, -1.9f, 0), readOnly), &twoAgain);
    EXPECT_EQ(SceneObjectExt::FindNearObject(Vector3::zero, std::vector<SceneObject*>{}), nullptr);
    EXPECT_EQ(SceneObjectExt::FindFarObject(Vector3::zero, std::vector<SceneObject*>{}), nullptr);
    // A null entry is an error and is not skipped, even when a usable object stands before it.
    EXPECT_THROW(SceneObjectExt::FindNearObject(Vector3::zero, std::vector<SceneObject*>{&one, nullptr}),
                 Engine::NullReferenceError);

    ProbeComp& near = one.AddComponent<ProbeComp>();
    ProbeComp& far = two.AddComponent<ProbeComp>();
    // The farther component comes first, so returning the first entry would fail the near search.
    const std::vector<ProbeComp*> components{&far, &near};
    EXPECT_EQ(ComponentExt::FindNearObject(Vector3::zero, components), &near);
    EXPECT_EQ(ComponentExt::FindFarObject(Vector3::zero, components), &far);
}

TEST_F(SceneObjectExtObjectTest, SortsByDistanceBothWays) {
    SceneObject& a = At("a", Vector3(3, 0, 0));
    SceneObject& b = At("b", Vector3(1, 0, 0));
    SceneObject& c = At("c", Vector3(0, 2, 0));
    std::vector<SceneObject*> list{&a, &b, &c};
    // The distances are 3, 1 and 2, so ascending order is b, c, a. The address check shows that
    // the caller's own list is sorted and returned.
    EXPECT_EQ(&SceneObjectExt::SortByDistance(list, Vector3::zero), &list);
    EXPECT_EQ(list, (std::vector<SceneObject*>{&b, &c, &a}));
    SceneObjectExt::SortDescendingByDistance(list, Vector3::zero);
    EXPECT_EQ(list, (std::vector<SceneObject*>{&a, &c, &b}));

    // Starts in ascending order (1, then 3), so the descending sort has to swap the two.
    std::vector<ProbeComp*> components{&b.AddComponent<ProbeComp>(), &a.AddComponent<ProbeComp>()};
    ComponentExt::SortDescendingByDistance(components, Vector3::zero);
    EXPECT_EQ(&components.front()->sceneObject(), &a);
}

TEST_F(SceneObjectExtObjectTest, ActiveFlagHelpers) {
    const Chain chain = MakeChain();
    ProbeComp& probe = chain.b->AddComponent<ProbeComp>();
    // The count is read first because adding the component to an active object may already have
    // raised it.
    const int enablesBefore = probe.enables;
    ComponentExt::ToggleActive(probe, true);
    EXPECT_TRUE(chain.b->activeSelf());
    EXPECT_EQ(probe.enables, enablesBefore + 1) << "the object passed through inactive and back";

    chain.b->SetActive(false);
    SceneObjectExt::ReverseActive(*chain.b);
    EXPECT_TRUE(chain.b->activeSelf());

    // Only A is switched off. B and C keep their own flags set, so the two checks below hold only
    // if the state of the ancestors is taken into account.
    chain.a->SetActive(false);
    EXPECT_TRUE(SceneObjectExt::IsNullOrInactive(chain.c)) << "an inactive ancestor counts";
    EXPECT_TRUE(ComponentExt::IsNullOrInactive(&probe));
    chain.a->SetActive(true);
    EXPECT_TRUE(SceneObjectExt::IsNotNullOrInactive(chain.c));
    EXPECT_TRUE(SceneObjectExt::IsNullOrInactive(nullptr));

    // The argument is handed back, so a null comes out as null and causes no error.
    EXPECT_EQ(SceneObjectExt::SetActiveIfNotNull(nullptr, true), nullptr);
    EXPECT_EQ(ComponentExt::SetActiveIfNotNull(static_cast<ProbeComp*>(nullptr), true), nullptr);
    // The component form switches its object, which is why B is inactive afterwards.
    EXPECT_EQ(ComponentExt::SetActiveIfNotNull(&probe, false), &probe);
    EXPECT_FALSE(chain.b->activeSelf());
}

TEST_F(SceneObjectExtObjectTest, ChildrenAndDeepSearchFollowTheInactiveFlag) {
    const Chain chain = MakeChain();
    // C is a grandchild, so the result covers all descendants and not just direct children; A
    // itself is left out.
    EXPECT_EQ(SceneObjectExt::GetChildren(*chain.a, false), (std::vector<SceneObject*>{chain.b, chain.c}));
    // The deep search starts with the object it is given, so A finds itself by name.
    EXPECT_EQ(SceneObjectExt::FindDeep(*chain.a, "A", false), chain.a);
    EXPECT_EQ(SceneObjectExt::FindDeep(*chain.a, "C", false), chain.c);
    chain.b->SetActive(false);
    // C's own flag is still set, but it sits below the inactive B, so leaving out inactive objects
    // drops both.
    EXPECT_TRUE(SceneObjectExt::GetChildren(*chain.a, false).empty());
    EXPECT_EQ(SceneObjectExt::GetChildren(*chain.a, true), (std::vector<SceneObject*>{chain.b, chain.c}));
    EXPECT_EQ(SceneObjectExt::FindDeep(*chain.a, "C", false), nullptr);
    EXPECT_EQ(SceneObjectExt::FindDeep(*chain.a, "C", true), chain.c);
    // B is inactive here and is still found, whereas C is not, because this search stops at direct
    // children.
    EXPECT_EQ(SceneObjectExt::Find(*chain.a, "B"), &chain.b->transform());
    EXPECT_EQ(SceneObjectExt::Find(*chain.a, "C"), nullptr);
}

TEST_F(SceneObjectExtObjectTest, HierarchyMovesChain) {
    const Chain chain = MakeChain();
    SceneObject& d = SceneObject::Create("D");
    d.transform().position(Vector3(4, 0, 0));
    ProbeComp& probe = d.AddComponent<ProbeComp>();
    // Passing a component moves its object. D lands behind B, which gives A two children and D the
    // sibling index 1.
    EXPECT_EQ(&ComponentExt::SetParent(probe, chain.a), &probe);
    EXPECT_TRUE(ComponentExt::HasParent(probe));
    EXPECT_EQ(SceneObjectExt::ChildCount(*chain.a), 2);
    EXPECT_EQ(SceneObjectExt::GetSiblingIndex(d), 1);
    SceneObjectExt::SetAsFirstSibling(d);
    EXPECT_EQ(ComponentExt::GetSiblingIndex(probe), 0);
    // A null parent makes D a root object, leaving B as the only child of A for DetachChildren to
    // release.
    SceneObjectExt::SetParent(d, nullptr);
    EXPECT_FALSE(SceneObjectExt::HasParent(d));
    EXPECT_EQ(SceneObjectExt::GetParent(d), nullptr);
    EXPECT_FLOAT_EQ(d.transform().position().x, 4.f) << "the world position stays by default";
    SceneObjectExt::DetachChildren(*chain.a);
    EXPECT_FALSE(SceneObjectExt::HasChild(*chain.a));

    // D stands at (4, 0, 0), so the direction is (0, 0, 10), which has the unit length form (0, 0,
    // 1). The tolerance allows for rounding in the rotation.
    SceneObjectExt::LookAt(d, Vector3(4, 0, 10));
    EXPECT_NEAR(d.transform().forward().z, 1.f, 1e-5f);
    // The cast selects the overload that takes an object, since a bare null does not say which
    // kind of target is meant.
    EXPECT_THROW(SceneObjectExt::LookAt(d, static_cast<const SceneObject*>(nullptr)), Engine::NullReferenceError);
}

// A component of a derived type is a component of its base: no second one is added.
TEST_F(SceneObjectExtObjectTest, GetOrAddComponentByTypeFindsDerivedTypes) {
    SceneObject& object = SceneObject::Create("derived");
    DerivedProbeComp& derived = object.AddComponent<DerivedProbeComp>();
    // The object holds only the derived component. The base and interface rows therefore succeed
    // only if the lookup asks whether the component can be seen as that type, not whether the
    // types are equal.
    const struct {
        const std::type_info& type;
        const char* name;
    } rows[] = {
        {typeid(DerivedProbeComp), "own type"}, {typeid(ProbeComp), "base type"}, {typeid(IProbe), "interface"}};
    for (const auto& row : rows)
        EXPECT_EQ(&SceneObjectExt::GetOrAddComponent(object, row.type), &derived) << row.name;
    EXPECT_EQ(object.components().size(), 2u) << "the transform and the one probe";
}

// A scene that names a component type no code registers leaves the mark the member looks for.
TEST_F(SceneObjectExtObjectTest, HasMissingScriptFindsTheMarkOfAnUnknownType) {
    // The broken object also has a known component, which must still be created: the component
    // form of the check is called on it below.
    const auto objects = BuildSceneObjects(R"([
        {"name": "broken", "components": [{"type": "RemovedLongAgo"}, {"type": "ProbeComp"}]},
        {"name": "sound", "components": [{"type": "ProbeComp"}]}])");
    // Stops the test on a wrong count, because the lines after it index into the list.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_TRUE(SceneObjectExt::HasMissingScript(*objects[0]));
    EXPECT_TRUE(ComponentExt::HasMissingScript(*objects[0]->GetComponent<ProbeComp>()));
    EXPECT_FALSE(SceneObjectExt::HasMissingScript(*objects[1]));
    EXPECT_TRUE(SceneObjectExt::HasMissingScript(Engine::Instantiate(*objects[0]))) << "a copy keeps the mark";
}

TEST_F(SceneObjectExtObjectTest, SetVisibilityFlagsMarksTheSceneObject) {
    SceneObject& object = SceneObject::Create("hidden");
    ProbeComp& probe = object.AddComponent<ProbeComp>();
    // Each value must be read back exactly, so setting flags has to replace the earlier ones.
    // Ending with None shows that they can be cleared again.
    for (const Engine::HideFlags flags :
         {Engine::HideFlags::HideAndDontSave, Engine::HideFlags::NotEditable, Engine::HideFlags::None}) {
        EXPECT_EQ(&ComponentExt::SetVisibilityFlags(probe, flags), &probe);
        EXPECT_EQ(object.hideFlags(), flags);
    }
}

TEST_F(SceneObjectExtObjectTest, ComponentQueriesAndRemoval) {
    const Chain chain = MakeChain();
    ProbeComp& own = chain.a->AddComponent<ProbeComp>();
    own.id = 1;
    ProbeComp& inChild = chain.c->AddComponent<ProbeComp>();
    inChild.id = 3;
    EXPECT_EQ(SceneObjectExt::GetComponentInterface<IProbe>(*chain.a)->Id(), 1);
    // The search includes the starting object, so it counts the probe on A and the one on C and
    // passes through B, which has none.
    EXPECT_EQ(SceneObjectExt::GetComponentInterfacesInChildren<IProbe>(*chain.a).size(), 2u);
    // The same search without the starting object leaves only the probe on C.
    EXPECT_EQ(SceneObjectExt::GetComponentsInChildrenWithoutSelf<ProbeComp>(*chain.a, false),
              (std::vector<ProbeComp*>{&inChild}));
    EXPECT_EQ(ComponentExt::GetComponentInChildrenWithoutSelf<IProbe>(own, false)->Id(), 3);
    // C has no descendants, and its own probe does not count, so the result is null.
    EXPECT_EQ(SceneObjectExt::GetComponentInChildrenWithoutSelf<ProbeComp>(*chain.c, false), nullptr);
    EXPECT_TRUE(ComponentExt::HasComponent<ProbeComp>(own));
    EXPECT_FALSE(SceneObjectExt::HasMissingScript(*chain.a));

    // By type descriptor: found, then added through the registry.
    EXPECT_EQ(&SceneObjectExt::GetOrAddComponent(*chain.a, typeid(ProbeComp)), &own);
    // B has no probe yet, so this call adds one; the interface lookup after it must return that
    // same component.
    Engine::Component& added = SceneObjectExt::GetOrAddComponent(*chain.b, typeid(ProbeComp));
    EXPECT_NE(dynamic_cast<ProbeComp*>(&added), nullptr);
    EXPECT_EQ(&SceneObjectExt::GetOrAddComponent(*chain.b, typeid(IProbe)), &added)
        << "an interface finds the component that implements it";
    EXPECT_THROW(SceneObjectExt::GetOrAddComponent(SceneObject::Create("bare"), typeid(IProbe)), std::invalid_argument)
        << "an interface cannot be made";

    SceneObjectExt::RemoveComponent<Engine::Camera>(*chain.b); // none: nothing happens
    EXPECT_EQ(chain.b->components().size(), 2u);
    // The immediate form takes effect without a Step(), so own must not be used after this line.
    ComponentExt::RemoveComponentImmediate<ProbeComp>(own);
    EXPECT_FALSE(SceneObjectExt::HasComponent<ProbeComp>(*chain.a));
    // A second probe on C makes the plural form remove more than one. Both stay in place until
    // Step() ends the frame.
    chain.c->AddComponent<ProbeComp>();
    SceneObjectExt::RemoveComponents<ProbeComp>(*chain.c);
    EXPECT_EQ(chain.c->GetComponents<ProbeComp>().size(), 2u) << "deferred to the end of the frame";
    Step();
    EXPECT_EQ(chain.c->GetComponents<ProbeComp>().size(), 0u);
}

TEST_F(SceneObjectExtObjectTest, LayersByNumberAndByName) {
    const Chain chain = MakeChain();
    // An inactive C checks that the layer reaches objects that are switched off.
    chain.c->SetActive(false);
    EXPECT_EQ(&SceneObjectExt::SetLayerRecursively(*chain.a, 5), chain.a);
    for (SceneObject* object : {chain.a, chain.b, chain.c})
        EXPECT_EQ(object->layer(), 5) << object->name();
    // Names layer 9 first, because the call below finds the layer by its name.
    Engine::LayerMask::SetLayerName(9, "Pickups");
    ProbeComp& probe = chain.b->AddComponent<ProbeComp>();
    ComponentExt::SetLayer(probe, std::string_view("Pickups"));
    EXPECT_EQ(ComponentExt::GetLayer(probe), 9);
    SceneObjectExt::SetLayer(*chain.a, std::string_view("Ignore Raycast"));
    EXPECT_EQ(chain.a->layer(), 2);
    // These are the values just outside the valid range of 0 to 31.
    for (int bad : {-1, 32})
        EXPECT_THROW(SceneObjectExt::SetLayer(*chain.a, bad), std::out_of_range) << bad;
    // The unknown name has to be rejected before the walk begins: A keeps layer 2 and C keeps 5.
    EXPECT_THROW(SceneObjectExt::SetLayerRecursively(*chain.a, std::string_view("NoSuchLayer")), std::out_of_range);
    EXPECT_EQ(chain.a->layer(), 2) << "a rejected layer changes nothing";
    EXPECT_EQ(chain.c->layer(), 5);

    // SetName returns the object it changed, so the calls can be nested.
    SceneObjectExt::SetTag(SceneObjectExt::SetName(*chain.a, "Renamed"), "Player");
    EXPECT_EQ(chain.a->name(), "Renamed");
    EXPECT_TRUE(chain.a->CompareTag("Player"));
}

TEST_F(SceneObjectExtObjectTest, LifetimeHelpers) {
    SceneObject& object = SceneObject::Create("o");
    ProbeComp& probe = object.AddComponent<ProbeComp>();
    // A Ref turns false once its target is destroyed, so the tests can ask about the component
    // without touching the dead object.
    Engine::Ref<ProbeComp> probeRef(probe);
    ComponentExt::Destroy(probe);
    Step();
    EXPECT_FALSE(probeRef);
    EXPECT_TRUE(object.IsAlive()) << "the component form leaves its object";
    Engine::Ref<SceneObject> objectRef(object);
    SceneObjectExt::Destroy(object);
    Step();
    EXPECT_FALSE(objectRef);

    SceneObject& live = SceneObject::Create("live");
    SceneObject& original = SceneObject::Create("original");
    // The count shows that a non-null first argument is returned as it is and no copy is made.
    const std::size_t before = Engine::Runtime::Current().SceneObjects().size();
    EXPECT_EQ(&SceneObjectExt::IfNullInstantiate(&live, original), &live);
    EXPECT_EQ(Engine::Runtime::Current().SceneObjects().size(), before);
    SceneObject& copy = SceneObjectExt::IfNullInstantiate(nullptr, original);
    EXPECT_EQ(copy.name(), "original(Clone)");

    ProbeComp& templateProbe = original.AddComponent<ProbeComp>();
    templateProbe.id = 7;
    // A null component leads to a copy: it has another address than the template but carries its
    // id of 7.
    ProbeComp& copied = ComponentExt::IfNullInstantiate(static_cast<ProbeComp*>(nullptr), templateProbe);
    EXPECT_NE(&copied, &templateProbe);
    EXPECT_EQ(copied.id, 7);
    // A null pointer counts as destroyed, whereas the fresh copy does not.
    EXPECT_TRUE(ComponentExt::HasBeenDestroyed(static_cast<ProbeComp*>(nullptr)));
    EXPECT_FALSE(ComponentExt::HasBeenDestroyed(&copied));

    SceneObject& doomed = SceneObject::Create("doomed");
    Engine::Ref<SceneObject> doomedRef(doomed);
    // Unlike Destroy above, this form needs no Step() before the Ref turns false.
    SceneObjectExt::DestroyNow(doomed);
    EXPECT_FALSE(doomedRef);
}

} // namespace
} // namespace Vantor::Testing
