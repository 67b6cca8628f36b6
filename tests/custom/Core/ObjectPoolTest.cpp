#include "Scripts/Custom/Core/BaseObjectPooler.hpp"
#include "Scripts/Custom/Utility/ObjectPoolerUtility.hpp"
#include "Scripts/Custom/Utility/ObjectPoolerUtilityComp.hpp"

#include "engine/core/Errors.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Objects.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "tests/support/ScopedTempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Vantor::Testing {
namespace {

std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

class StaticPooled : public BaseObjectPooler<StaticPooled> {
protected:
    void OnSetOriginal() override { Hooks().push_back("set " + sceneObject().name()); }
    void OnCreated() override { Hooks().push_back("created " + sceneObject().name()); }
    void OnPooled() override { Hooks().push_back("pooled " + sceneObject().name()); }
};

class HookedPooled : public Engine::Component, public IObjectPooler<HookedPooled> {
public:
    void OnSetOriginal() override { Hooks().push_back("set " + sceneObject().name()); }
    void OnCreated() override { Hooks().push_back("created " + sceneObject().name()); }
    void OnPooled() override { Hooks().push_back("pooled " + sceneObject().name()); }
};

class PlainPooled : public Engine::Component {};

ENGINE_REGISTER_COMPONENT(StaticPooled);
ENGINE_REGISTER_COMPONENT(HookedPooled);
ENGINE_REGISTER_COMPONENT(PlainPooled);

// One face over the three pools, so each rule is checked on all of them.
struct StaticPool {
    using Item = StaticPooled;
    StaticPool(Item* origin, bool autoClear) { Item::SetOriginal(origin, autoClear); }
    void SetOriginal(Item* origin, bool autoClear) { Item::SetOriginal(origin, autoClear); }
    Item& Create() { return Item::Create(); }
    void Pool(Item& item) { Item::Pool(item); }
    void Clear() { Item::Clear(); }
    void SetAutoClear(bool value) { Item::SetAutoClear(value); }
    bool isAutoClear() const { return Item::IsAutoClear(); }
    const auto& pools() const { return Item::Pools(); }
    const auto& createList() const { return Item::CreateList(); }
};

template <class Owned>
struct InstancePool {
    using Item = std::remove_pointer_t<decltype(std::declval<Owned&>().original())>;
    InstancePool(Item* origin, bool autoClear) : pool(origin, autoClear) {}
    void SetOriginal(Item* origin, bool autoClear) { pool.SetOriginal(origin, autoClear); }
    Item& Create() { return pool.Create(); }
    void Pool(Item& item) { pool.Pool(item); }
    void Clear() { pool.Clear(); }
    void SetAutoClear(bool value) { pool.SetAutoClear(value); }
    bool isAutoClear() const { return pool.isAutoClear(); }
    const auto& pools() const { return pool.pools(); }
    const auto& createList() const { return pool.createList(); }
    Owned pool;
};

using HookedPool = InstancePool<ObjectPoolerUtility<HookedPooled>>;
using PlainPool = InstancePool<ObjectPoolerUtilityComp<PlainPooled>>;

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A runtime over two empty scenes, so that tests can unload one by loading the other.
class PoolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStderrEnabled(false);
        Hooks().clear();
        Write(assets.path() / "Scenes/BuildList.json", R"({"scenes": ["First", "Second"]})");
        Write(assets.path() / "Scenes/First.json", R"({"objects": []})");
        Write(assets.path() / "Scenes/Second.json", R"({"objects": []})");
        Engine::RuntimeOptions options;
        options.assetsRoot = assets.path();
        options.dataFolder = data.path();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->LoadScene("First");
        runtime->Step();
    }
    void TearDown() override {
        runtime.reset();
        Engine::Log::SetStderrEnabled(true);
    }

    // Loads the other scene, which unloads the current one.
    void SwitchScene() {
        runtime->LoadScene(runtime->GetActiveScene().name() == "First" ? "Second" : "First");
        runtime->Step();
    }

    template <class T>
    static T& Template(const std::string& name) {
        auto& object = Engine::SceneObject::Create(name);
        Engine::DontDestroyOnLoad(object);
        return object.AddComponent<T>();
    }

    Engine::Testing::ScopedTempFolder assets{"pool-scenes"};
    Engine::Testing::ScopedTempFolder data{"pool-data"};
    Engine::LogCapture log;
    std::unique_ptr<Engine::Runtime> runtime;
};

template <class P>
class ObjectPoolTest : public PoolFixture {
protected:
    using Item = typename P::Item;
    Item& origin() {
        if (!_origin) _origin = &Template<Item>("Coin");
        return *_origin;
    }

private:
    Item* _origin = nullptr;
};

using PoolKinds = ::testing::Types<StaticPool, HookedPool, PlainPool>;
TYPED_TEST_SUITE(ObjectPoolTest, PoolKinds);

TYPED_TEST(ObjectPoolTest, HandsOutNumberedClonesAndReusesTheLastPooled) {
    TypeParam pool(&this->origin(), false);
    auto& first = pool.Create();
    auto& second = pool.Create();
    EXPECT_NE(&first, &this->origin());
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.sceneObject().name(), "Coin[0]");
    EXPECT_EQ(second.sceneObject().name(), "Coin[1]");

    pool.Pool(first);
    ASSERT_EQ(pool.createList().size(), 1u);
    EXPECT_EQ(pool.createList()[0].Get(), &second);
    ASSERT_EQ(pool.pools().size(), 1u);

    auto& third = pool.Create();
    EXPECT_EQ(&third, &first) << "the pooled object comes back before a new clone is made";
    EXPECT_EQ(third.sceneObject().name(), "Coin[1]") << "numbered by the count handed out before it";
    EXPECT_TRUE(pool.pools().empty());
    ASSERT_EQ(pool.createList().size(), 2u);
    EXPECT_EQ(pool.createList()[1].Get(), &first);
}

TYPED_TEST(ObjectPoolTest, PoolingAnObjectNeverHandedOutStillStacksIt) {
    TypeParam pool(&this->origin(), false);
    auto& stranger = PoolFixture::Template<typename TypeParam::Item>("Stranger");
    pool.Pool(stranger);
    EXPECT_TRUE(pool.createList().empty());
    EXPECT_EQ(&pool.Create(), &stranger);
    EXPECT_EQ(stranger.sceneObject().name(), "Coin[0]");
}

TYPED_TEST(ObjectPoolTest, AnObjectPooledTwiceIsHandedOutOnce) {
    TypeParam pool(&this->origin(), false);
    auto& first = pool.Create();
    pool.Pool(first);
    pool.Pool(first);
    EXPECT_EQ(pool.pools().size(), 1u);
    EXPECT_EQ(&pool.Create(), &first);
    EXPECT_NE(&pool.Create(), &first) << "the second hand-out is a new clone";
}

TYPED_TEST(ObjectPoolTest, ClearDestroysOnlyTheHandedOutObjects) {
    TypeParam pool(&this->origin(), false);
    const Engine::Ref<typename TypeParam::Item> origin(this->origin());
    std::vector<Engine::Ref<typename TypeParam::Item>> made;
    for (int i = 0; i < 5; ++i)
        made.emplace_back(pool.Create());
    for (int i = 2; i < 5; ++i)
        pool.Pool(*made[i]);

    pool.Clear();
    EXPECT_TRUE(pool.pools().empty());
    EXPECT_TRUE(pool.createList().empty());
    this->runtime->Step();
    EXPECT_FALSE(made[0]);
    EXPECT_FALSE(made[1]);
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(made[i]) << "pooled object " << i << " is only forgotten";
    EXPECT_TRUE(origin) << "the template is no handed-out object";
}

TYPED_TEST(ObjectPoolTest, AutoClearRunsAtTheFirstSceneUnloadOnly) {
    TypeParam pool(&this->origin(), true);
    EXPECT_TRUE(pool.isAutoClear());
    Engine::Ref<typename TypeParam::Item> kept(pool.Create());
    Engine::DontDestroyOnLoad(kept->sceneObject());
    Engine::Ref<typename TypeParam::Item> inScene(pool.Create());
    pool.Pool(pool.Create());

    this->SwitchScene();
    EXPECT_TRUE(pool.createList().empty());
    EXPECT_TRUE(pool.pools().empty());
    EXPECT_FALSE(inScene) << "gone with its scene";
    this->runtime->Step();
    EXPECT_FALSE(kept) << "a handed-out object kept across scenes is destroyed by the clear";
    EXPECT_TRUE(pool.isAutoClear()) << "the flag keeps its value";

    Engine::Ref<typename TypeParam::Item> later(pool.Create());
    Engine::DontDestroyOnLoad(later->sceneObject());
    this->SwitchScene();
    this->runtime->Step();
    EXPECT_TRUE(later);
    EXPECT_EQ(pool.createList().size(), 1u) << "the hook unregistered itself at the first unload";

    pool.SetAutoClear(false);
    pool.SetAutoClear(true);
    this->SwitchScene();
    EXPECT_TRUE(pool.createList().empty()) << "switching the flag off and on registers the hook again";
}

TYPED_TEST(ObjectPoolTest, SetAutoClearTwiceRegistersOneHook) {
    TypeParam pool(&this->origin(), false);
    pool.SetAutoClear(true);
    pool.SetAutoClear(true);
    Engine::DontDestroyOnLoad(pool.Create().sceneObject());
    this->SwitchScene();
    EXPECT_TRUE(pool.createList().empty());

    // A second registration would survive the first clear's unhooking and clear again here.
    Engine::DontDestroyOnLoad(pool.Create().sceneObject());
    this->SwitchScene();
    EXPECT_EQ(pool.createList().size(), 1u);
}

TYPED_TEST(ObjectPoolTest, SetOriginalForgetsThePreviousRun) {
    TypeParam pool(&this->origin(), false);
    Engine::Ref<typename TypeParam::Item> handed(pool.Create());
    pool.Pool(pool.Create());
    auto& other = PoolFixture::Template<typename TypeParam::Item>("Gem");
    pool.SetOriginal(&other, false);
    EXPECT_TRUE(pool.pools().empty());
    EXPECT_TRUE(pool.createList().empty());
    EXPECT_EQ(pool.Create().sceneObject().name(), "Gem[0]");
    this->runtime->Step();
    EXPECT_FALSE(handed);
}

TYPED_TEST(ObjectPoolTest, EmptyTemplateIsRejectedAndChangesNothing) {
    TypeParam pool(&this->origin(), false);
    pool.Create();
    EXPECT_THROW(pool.SetOriginal(nullptr, true), Engine::ArgumentNullError);
    EXPECT_EQ(pool.createList().size(), 1u);
    EXPECT_FALSE(pool.isAutoClear());
    EXPECT_EQ(pool.Create().sceneObject().name(), "Coin[1]");
}

TYPED_TEST(ObjectPoolTest, ObjectsDestroyedBehindThePoolsBackAreSkipped) {
    TypeParam pool(&this->origin(), false);
    auto& handed = pool.Create();
    auto& pooled = pool.Create();
    pool.Pool(pooled);
    Engine::Destroy(handed.sceneObject());
    Engine::Destroy(pooled.sceneObject());
    this->runtime->Step();

    auto& fresh = pool.Create();
    EXPECT_TRUE(fresh.IsAlive()) << "a dead pooled object is not handed out";
    EXPECT_NO_THROW(pool.Clear());
    EXPECT_TRUE(pool.createList().empty());
}

class ObjectPoolStreamTest : public PoolFixture {};

TEST_F(ObjectPoolStreamTest, StreamsSeeEachHandOutAndTakeBackBeforeTheHook) {
    auto& origin = Template<HookedPooled>("Coin");
    ObjectPoolerUtility<HookedPooled> pool(&origin, false);
    pool.OnCreatedEvent().Subscribe(
        [](HookedPooled* item) { Hooks().push_back("stream created " + item->sceneObject().name()); });
    pool.OnPooledEvent().Subscribe(
        [](HookedPooled* item) { Hooks().push_back("stream pooled " + item->sceneObject().name()); });
    auto& item = pool.Create();
    pool.Pool(item);
    pool.Push(pool.Create());
    EXPECT_EQ(pool.pools().size(), 1u);
    EXPECT_EQ(pool.createList().size(), 1u) << "a push leaves the handed-out list alone";
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"set Coin", "stream created Coin[0]", "created Coin[0]",
                                                 "stream pooled Coin[0]", "pooled Coin[0]", "stream created Coin[0]",
                                                 "created Coin[0]"}));
}

TEST_F(ObjectPoolStreamTest, PlainPoolStreamsCarryTheObject) {
    auto& origin = Template<PlainPooled>("Plain");
    ObjectPoolerUtilityComp<PlainPooled> pool(&origin, false);
    std::vector<PlainPooled*> created, pooled;
    pool.OnCreatedEvent().Subscribe([&](PlainPooled* item) { created.push_back(item); });
    pool.OnPooledEvent().Subscribe([&](PlainPooled* item) { pooled.push_back(item); });
    auto& a = pool.Create();
    auto& b = pool.Create();
    pool.Pool(b);
    EXPECT_EQ(created, (std::vector<PlainPooled*>{&a, &b}));
    EXPECT_EQ(pooled, (std::vector<PlainPooled*>{&b}));
}

TEST_F(ObjectPoolStreamTest, StaticHooksRunInTheirOrder) {
    StaticPooled::SetOriginal(&Template<StaticPooled>("Coin"), false);
    StaticPooled::Pool(StaticPooled::Create());
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"set Coin", "created Coin[0]", "pooled Coin[0]"}));
}

TEST_F(ObjectPoolStreamTest, StaticPushPreFillsWithoutHooks) {
    auto& origin = Template<StaticPooled>("Coin");
    StaticPooled::SetOriginal(&origin, false);
    auto& spare = Template<StaticPooled>("Spare");
    StaticPooled::Push(spare);
    EXPECT_TRUE(StaticPooled::CreateList().empty());
    EXPECT_EQ(Hooks(), std::vector<std::string>{"set Coin"});
    EXPECT_EQ(&StaticPooled::Create(), &spare);
}

TEST_F(ObjectPoolStreamTest, StaticPoolStartsFreshWithEachRuntime) {
    StaticPooled::SetOriginal(&Template<StaticPooled>("Coin"), true);
    StaticPooled::Create();
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    EXPECT_EQ(StaticPooled::Original(), nullptr);
    EXPECT_TRUE(StaticPooled::CreateList().empty());
    EXPECT_FALSE(StaticPooled::IsAutoClear());
}

TEST_F(ObjectPoolStreamTest, CreateWithoutTemplateFails) {
    EXPECT_THROW(StaticPooled::Create(), Engine::NullReferenceError);
}

TEST_F(ObjectPoolStreamTest, DestroyedOwnedPoolLeavesNoHookBehind) {
    auto& origin = Template<PlainPooled>("Plain");
    {
        ObjectPoolerUtilityComp<PlainPooled> pool(&origin, true);
        pool.Create();
    }
    EXPECT_NO_FATAL_FAILURE(SwitchScene());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, ""), 0);
}

} // namespace
} // namespace Vantor::Testing
