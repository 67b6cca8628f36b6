/*
 * Checks two components that react when an object with a given tag touches a watched collider, one
 * for solid contacts and one for triggers. A contact raised on the watched object passes the tag
 * filter and the take limit, is published through OnEvent, and, once the start count is reached,
 * runs the action register and notifies the receiver. The typed fixture runs the same tests for
 * both kinds, and a last test sets the fields from a scene document. Subscriptions begin in the
 * component's start step or in Regist, so the tests call one of these before they raise contacts.
 */
#include "Scripts/Custom/Component/ActReg/IActRegRecv.hpp"
#include "Scripts/Custom/Component/CollisionEnterWithTagComp.hpp"
#include "Scripts/Custom/Component/TriggerEnterWithTagComp.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/rx/ObservableContactTrigger.hpp"
#include "tests/custom/SceneDocument.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantor::Testing {
namespace {

class CountingActReg : public BaseActRegComp {
public:
    void Action() override { ++actions; }
    int actions = 0;
};

class CountingReceiver : public Engine::Component, public IActRegRecv {
public:
    void RecvAction() override { ++received; }
    int received = 0;
};

// Registration makes the type known by name, which the scene document below needs to create these
// two components.
ENGINE_REGISTER_COMPONENT(CountingActReg);
ENGINE_REGISTER_COMPONENT(CountingReceiver);

// Opens the serialised settings, as the editor would set them.
template <class Comp>
class Opened : public Comp {
public:
    using Comp::_actRegComp;
    using Comp::_actRegRecv;
    using Comp::_coll;
    using Comp::_isOnlyEditor;
    using Comp::_startActionCount;
    using Comp::_tagName;
    using Comp::_takeCount;
};

// Solid contacts and trigger entries go through the same rules; each kind says how to raise one and what it emits.
struct SolidContacts {
    using Comp = Opened<CollisionEnterWithTagComp>;
    using Emitted = Engine::Collision;
    // No physics simulation is involved: the contact is built by hand, with both references to the
    // other side filled in, and handed straight to the watched object's contact source.
    static void Raise(Engine::Collider& watched, Engine::Collider& other) {
        Engine::Collision collision;
        collision.otherCollider = Engine::Ref<Engine::Collider>(other);
        collision.otherObject = Engine::Ref<Engine::SceneObject>(other.sceneObject());
        Engine::ObservableContactTrigger::Of(watched.sceneObject()).OnCollisionEnter(collision);
    }
    static const Engine::SceneObject* OtherOf(const Emitted& e) { return e.sceneObject(); }
};

// A trigger entry carries just the other collider, so the emitted value is a pointer and the scene
// object is reached through it.
struct TriggerEntries {
    using Comp = Opened<TriggerEnterWithTagComp>;
    using Emitted = Engine::Collider*;
    static void Raise(Engine::Collider& watched, Engine::Collider& other) {
        Engine::ObservableContactTrigger::Of(watched.sceneObject()).OnTriggerEnter(other);
    }
    static const Engine::SceneObject* OtherOf(const Emitted& e) { return &e->sceneObject(); }
};

template <class Kind>
class EnterWithTagTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    using Comp = typename Kind::Comp;

    // The base SetUp must run first, as objects can be created only in a running runtime. The
    // fields are filled in before the first Step, which is when the component reads them to
    // subscribe. The component sits on a different object from the collider, so it has to follow
    // _coll and not its own object.
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        watched = &Engine::SceneObject::Create("watched").template AddComponent<Engine::BoxCollider>();
        auto& owner = Engine::SceneObject::Create("owner");
        comp = &owner.AddComponent<Comp>();
        comp->_coll = Engine::Ref<Engine::Collider>(watched);
        comp->_tagName = "Player";
        reg = &Engine::SceneObject::Create("reg").AddComponent<CountingActReg>();
        comp->_actRegComp = Engine::Ref<BaseActRegComp>(reg);
        auto& receiverObject = Engine::SceneObject::Create("receiver");
        receiver = &receiverObject.AddComponent<CountingReceiver>();
        // The receiver is given as a scene object, not as a component; the component under test
        // has to find the IActRegRecv on it.
        comp->_actRegRecv = Engine::Ref<Engine::SceneObject>(receiverObject);
        comp->OnEvent().Subscribe([this](const typename Kind::Emitted& e) { emitted.push_back(Kind::OtherOf(e)); });
        player = Tagged("Player");
        stranger = Tagged("Enemy");
    }

    Engine::Collider* Tagged(const std::string& tag) {
        auto& object = Engine::SceneObject::Create(tag);
        object.tag(tag);
        return &object.AddComponent<Engine::BoxCollider>();
    }
    void Touch(Engine::Collider* other, int times = 1) {
        for (int i = 0; i < times; ++i)
            Kind::Raise(*watched, *other);
    }

    // None of these pointers own anything; the scene objects do. They are valid from the end of
    // SetUp until the object or component is destroyed.
    Engine::Collider* watched = nullptr;
    Comp* comp = nullptr;
    CountingActReg* reg = nullptr;
    CountingReceiver* receiver = nullptr;
    Engine::Collider* player = nullptr;
    Engine::Collider* stranger = nullptr;
    // Holds addresses for comparison, one entry for each published contact.
    std::vector<const Engine::SceneObject*> emitted;
};

using Kinds = ::testing::Types<SolidContacts, TriggerEntries>;
TYPED_TEST_SUITE(EnterWithTagTest, Kinds);

TYPED_TEST(EnterWithTagTest, EachMatchingContactIsPublishedActedOnAndReceived) {
    // The first Step runs the start of the component, which subscribes. The members need this->
    // because the fixture is a template base class, where plain names are not looked up.
    this->Step();
    this->Touch(this->player, 2);
    EXPECT_EQ(this->emitted, (std::vector<const Engine::SceneObject*>(2, &this->player->sceneObject())));
    EXPECT_EQ(this->reg->actions, 2);
    EXPECT_EQ(this->receiver->received, 2);
    EXPECT_EQ(this->comp->hitEnterCount(), 0) << "no start count, nothing counted";
}

TYPED_TEST(EnterWithTagTest, StartCountLetsOnlyLaterContactsAct) {
    // With a start count of 3, contacts 1 and 2 are only counted, while 3 and 4 act. The contact
    // that reaches the number already acts, so four contacts give two actions.
    this->comp->_startActionCount = 3;
    this->Step();
    this->Touch(this->player, 2);
    EXPECT_EQ(this->reg->actions, 0);
    EXPECT_EQ(this->receiver->received, 0);
    EXPECT_EQ(this->emitted.size(), 2u) << "counted contacts are still published";
    this->Touch(this->player, 2);
    EXPECT_EQ(this->reg->actions, 2);
    EXPECT_EQ(this->receiver->received, 2);
    EXPECT_EQ(this->comp->hitEnterCount(), 4);
}

TYPED_TEST(EnterWithTagTest, TakeCountPassesOnlyTheFirstContacts) {
    this->comp->_takeCount = 2;
    this->Step();
    this->Touch(this->player, 3);
    EXPECT_EQ(this->emitted.size(), 2u);
    EXPECT_EQ(this->reg->actions, 2);
}

TYPED_TEST(EnterWithTagTest, OtherTagsChangeNothing) {
    this->comp->_startActionCount = 2;
    this->Step();
    this->Touch(this->stranger, 3);
    EXPECT_TRUE(this->emitted.empty());
    EXPECT_EQ(this->reg->actions, 0);
    EXPECT_EQ(this->comp->hitEnterCount(), 0);
}

TYPED_TEST(EnterWithTagTest, EditorOnlyWaitsForRegist) {
    // The flag keeps the start step from subscribing, so the first contact passes unnoticed.
    this->comp->_isOnlyEditor = true;
    this->Step();
    this->Touch(this->player);
    EXPECT_EQ(this->reg->actions, 0);
    this->comp->Regist();
    this->comp->Regist();
    this->Touch(this->player);
    // After two calls to Regist one contact gives one action; two live subscriptions would give 2.
    EXPECT_EQ(this->reg->actions, 1) << "a second Regist replaces the first subscription";
}

TYPED_TEST(EnterWithTagTest, DisposeAndDestructionEndTheSubscription) {
    this->Step();
    this->comp->Dispose();
    this->Touch(this->player);
    EXPECT_EQ(this->reg->actions, 0);
    // Subscribing again matters here: without it, the check after the destruction would pass even
    // if destruction ended nothing.
    this->comp->Regist();
    Engine::Destroy(*this->comp);
    // Destroy takes effect at the end of the frame, so a frame has to pass before the contact is
    // raised.
    this->Step();
    this->Touch(this->player);
    EXPECT_EQ(this->reg->actions, 0);
}

TYPED_TEST(EnterWithTagTest, MissingPartsAreSkippedButAMissingColliderFails) {
    this->comp->_actRegComp = nullptr;
    // The object with the register has no IActRegRecv, so the lookup comes back empty and must be
    // skipped without an error.
    this->comp->_actRegRecv = Engine::Ref<Engine::SceneObject>(this->reg->sceneObject());
    this->Step();
    this->Touch(this->player);
    EXPECT_EQ(this->emitted.size(), 1u) << "no register, and a receiver object without a receiver component";
    // The collider is read when subscribing, so clearing it shows up at the next Regist.
    this->comp->_coll = nullptr;
    EXPECT_THROW(this->comp->Regist(), Engine::NullReferenceError);
}

class EnterWithTagSceneTest : public Engine::Testing::HeadlessRuntimeTest {};

TEST_F(EnterWithTagSceneTest, ScenesAuthorEveryField) {
    // The roots come back in document order: sensor, reg, recv, coin. The sensor refers to objects
    // that appear later in the text, so references have to be resolved after all objects exist.
    auto roots = BuildSceneObjects(R"([
        {"name": "sensor", "id": "sensor", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
            {"type": "TriggerEnterWithTagComp", "fields": {"_coll": {"ref": "sensor", "component": "BoxCollider"},
                "_tagName": "Coin", "_takeCount": 3, "_startActionCount": 2,
                "_actRegComp": {"ref": "reg", "component": "CountingActReg"}, "_actRegRecv": {"ref": "recv"}}}]},
        {"name": "reg", "id": "reg", "components": [{"type": "CountingActReg"}]},
        {"name": "recv", "id": "recv", "components": [{"type": "CountingReceiver"}]},
        {"name": "coin", "tag": "Coin", "components": [{"type": "BoxCollider"}]}])");
    auto* comp = roots[0]->GetComponent<TriggerEnterWithTagComp>();
    EXPECT_EQ(comp->tagName(), "Coin");
    EXPECT_EQ(comp->coll(), roots[0]->GetComponent<Engine::Collider>());
    Step();
    auto& coin = *roots[3]->GetComponent<Engine::Collider>();
    // Of five entries the take limit of 3 lets three through. Entry 1 is below the start count of
    // 2, and entries 2 and 3 act, giving a hit count of 3 and two actions.
    for (int i = 0; i < 5; ++i)
        Engine::ObservableContactTrigger::Of(*roots[0]).OnTriggerEnter(coin);
    EXPECT_EQ(comp->hitEnterCount(), 3) << "three taken, the first of them only counted";
    EXPECT_EQ(roots[1]->GetComponent<CountingActReg>()->actions, 2);
    EXPECT_EQ(roots[2]->GetComponent<CountingReceiver>()->received, 2);
}

} // namespace
} // namespace Vantor::Testing
