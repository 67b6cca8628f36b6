/*
 * Checks the demo panel that fills a dropdown with model names and rebuilds a voxel object from
 * the chosen model and settings. SetUp creates the manager, an inactive target rig with a file
 * provider, the two dropdowns and then the panel that refers to them. A change of either dropdown,
 * or a direct ReloadB, triggers the rebuild. The tests tell that one ran by the target becoming
 * active, the provider's model path and which other objects survive. A derived fixture repeats the
 * listing with a packed archive.
 */
#include "voxel/Demo/Scripts/UIControl.hpp"

#include "voxel/Demo/Scripts/Explosive.hpp"
#include "voxel/Scripts/Modifications/VoxCollider.hpp"
#include "voxel/Scripts/VoxDataProvider/VoxelParser.hpp"

#include "tests/support/HeadlessRuntime.hpp"
#include "tests/voxel/support/DestructibleRig.hpp"
#include "tests/voxel/support/VoxelTestScene.hpp"

#include "engine/core/Objects.hpp"
#include "engine/jobs/JobExecutorScope.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Krumbel::DynSettings;
using Krumbel::UIControl;
using Krumbel::Testing::Box;
using Krumbel::Testing::DestructibleRig;

class UIControlTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    Engine::JobExecutorScope inlineJobs{Engine::ExecutorKind::Inline};
    Krumbel::VoxelManager* manager = nullptr;
    UIControl* control = nullptr;
    Engine::Dropdown* models = nullptr;
    Engine::Dropdown* modes = nullptr;
    Krumbel::VoxFileDataProvider* provider = nullptr;
    // The first entry is the target that the panel rebuilds; rigs added by the tests come after
    // it.
    std::vector<std::unique_ptr<DestructibleRig>> rigs;
    // Two separate objects, one for each entry of the mode dropdown, so comparing pointers shows
    // which one was picked.
    std::vector<std::shared_ptr<DynSettings>> settings{std::make_shared<DynSettings>(),
                                                       std::make_shared<DynSettings>()};

    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        // Runs ahead of the manager so that a derived fixture can register an archive before the
        // manager and the panel come to life.
        BeforeTheManager();
        manager = &Krumbel::Testing::PlaceManager(runtime());
        DestructibleRig& main = Rig();
        provider = &main.object->AddComponent<Krumbel::VoxFileDataProvider>();
        provider->useModelCaching = false;
        // The target starts inactive and a reload activates it, so activeSelf() tells the tests
        // whether a reload took place.
        main.object->SetActive(false);

        Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
        models = &Engine::SceneObject::Create("Models").AddComponent<Engine::Dropdown>();
        modes = &Engine::SceneObject::Create("Modes").AddComponent<Engine::Dropdown>();
        modes->AddOptions({"first", "second"});
        {
            // The references are filled in before the panel is activated. The Step that follows
            // lets it start and list the models.
            Engine::Runtime::BuildScope building(runtime());
            control = &panel.AddComponent<UIControl>();
            control->targetProvider = Engine::Ref<Krumbel::VoxFileDataProvider>(provider);
            control->voxInput = Engine::Ref<Engine::Dropdown>(models);
            control->destInput = Engine::Ref<Engine::Dropdown>(modes);
            control->dynSettings = settings;
        }
        runtime().Activate(panel);
        Step();
    }
    virtual void BeforeTheManager() {}
    DestructibleRig& Rig() {
        rigs.push_back(std::make_unique<DestructibleRig>(runtime()));
        return *rigs.back();
    }
    std::vector<std::string> Options() const {
        std::vector<std::string> texts;
        for (const auto& option : models->options)
            texts.push_back(option.text);
        return texts;
    }
};

TEST_F(UIControlTest, OffersEveryModelOfTheDemoFolderWithoutItsExtension) {
    EXPECT_EQ(Options(), (std::vector<std::string>{"demo/arch", "demo/figure", "demo/tower"}));
}

TEST_F(UIControlTest, ReloadBuildsTheChosenModelWithTheChosenSettingsAndClearsTheSandbox) {
    DestructibleRig& loose = Rig();
    loose.voxel->AssignVoxelData(Box({2, 2, 2}), false);
    DestructibleRig& pooled = Rig();
    // Parented to the manager, this rig counts as pooled and must survive the clearing that
    // destroys the loose one.
    pooled.object->transform().SetParent(&manager->transform(), false);
    Engine::SceneObject& ball = Engine::SceneObject::Create("Ball");
    ball.AddComponent<Krumbel::VoxCollider>();
    Engine::SceneObject& charge = Engine::SceneObject::Create("Charge");
    // The long delay keeps the charge from going off by itself, so its disappearance can be put
    // down to the reload. It is also inactive, which shows that inactive charges are cleared too.
    charge.AddComponent<Krumbel::Explosive>().explosionDelay = 100.f;
    charge.SetActive(false);
    const auto alive = [](Engine::SceneObject& object) { return object.ref(); };
    // The Refs are taken before the reload, as the plain references to destroyed objects must not
    // be used afterwards.
    const Engine::Ref<Engine::SceneObject> looseRef = alive(*loose.object), pooledRef = alive(*pooled.object),
                                           ballRef = alive(ball), chargeRef = alive(charge);

    // The model is chosen silently, so the change of mode is what starts the reload, and that
    // reload has to read both dropdowns: index 2 is "demo/tower", index 1 is the second settings
    // object.
    models->SetValueWithoutNotify(2);
    modes->value(1); // a change of either dropdown reloads
    StepFrames(4);
    EXPECT_FALSE(looseRef);
    EXPECT_FALSE(ballRef);
    EXPECT_FALSE(chargeRef);
    EXPECT_TRUE(pooledRef);
    Krumbel::DynamicVoxelObj* target = rigs.front()->voxel;
    EXPECT_TRUE(target->sceneObject().activeSelf());
    EXPECT_EQ(target->dynamicSettings, settings[1]);
    EXPECT_EQ(provider->modelPath, "demo/tower");
    ASSERT_NE(target->voxelData, nullptr);
    EXPECT_GT(target->ActiveVoxelCount(), 0);

    models->value(0);
    StepFrames(4);
    EXPECT_EQ(provider->modelPath, "demo/arch");
}

TEST_F(UIControlTest, AChoiceWithoutSettingsIsRefusedBeforeAnythingIsCleared) {
    // One settings object is left while the dropdown still offers index 1. The reload has to throw
    // before it destroys the loose object or activates the target.
    control->dynSettings.resize(1);
    DestructibleRig& loose = Rig();
    const Engine::Ref<Engine::SceneObject> looseRef = loose.object->ref();
    modes->SetValueWithoutNotify(1);
    EXPECT_THROW(control->ReloadB(), std::out_of_range);
    StepFrames(2);
    EXPECT_TRUE(looseRef);
    EXPECT_FALSE(rigs.front()->object->activeSelf());
}

TEST_F(UIControlTest, ARemovedPanelNoLongerHearsItsDropdowns) {
    // The dropdowns sit on objects of their own and outlive the panel. A listener left behind
    // would activate the target or set the model path.
    Engine::Destroy(control->sceneObject());
    StepFrames(2);
    models->value(1);
    modes->value(1);
    StepFrames(2);
    EXPECT_FALSE(rigs.front()->object->activeSelf());
    EXPECT_TRUE(provider->modelPath.empty());
}

// The packed application: the listing comes from the archive reader.
class UIControlArchiveTest : public UIControlTest {
protected:
    void BeforeTheManager() override {
        // The archive entries reuse the bytes of a real model, so that the chosen one can actually
        // be built.
        const auto model = Krumbel::Testing::ReadBytes(Krumbel::VoxelParser::StreamingAssetsFolder() / "demo/arch.vox");
        const auto archive = dataFolder() / "app.zip";
        // The names are listed out of order and mixed with a text file, a subfolder and another
        // folder. Of these, "demo/a" and "demo/b" are to be offered, in sorted order.
        Krumbel::Testing::WriteArchive(archive, {{"demo/b.vox", model},
                                                 {"demo/a.vox", model},
                                                 {"demo/notes.txt", {'h', 'i'}},
                                                 {"demo/more/c.vox", model},
                                                 {"elsewhere/d.vox", model}});
        Krumbel::VoxelManager::SetApplicationArchive(archive);
    }
};

TEST_F(UIControlArchiveTest, OnlyTheModelFilesOfTheFolderAreOffered) {
    EXPECT_EQ(Options(), (std::vector<std::string>{"demo/a", "demo/b"}));
    // Index 1 of the sorted list is "demo/b", although that entry was written to the archive
    // first.
    models->value(1);
    StepFrames(4);
    EXPECT_EQ(provider->modelPath, "demo/b");
    ASSERT_NE(rigs.front()->voxel->voxelData, nullptr);
}

} // namespace
