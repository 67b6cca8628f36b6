/*
 * Plays the first level as a player would, with a ScriptedFinger touching the real scene, then
 * goes on to the second level and restarts the runtime on the same store. The helpers wait for a
 * game state within a frame limit, because loading, falling and panel changes all take several
 * frames. The test moves from aim to drop to stop, tries again until the level clears, and checks
 * coins, abilities, saved level and SDK events on the way.
 */
#include "Scripts/Runtime/Core/GameLaunch.hpp"
#include "Scripts/Runtime/Main/MainController.hpp"
#include "Scripts/Runtime/Main/Player/Player.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/UI/AbilityUpUI.hpp"
#include "Scripts/Runtime/Main/UI/ButtonAbilityUp.hpp"
#include "Scripts/Runtime/Main/UI/ClearedUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUIManager.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "app/ScriptedFinger.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/sdk/PublisherSdk.hpp"
#include "engine/ui/Button.hpp"

#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vantor::Main {
namespace {

class LevelFlowTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    // Only starts the loading; a test has to call WaitForLevel before it touches the panel or the
    // bodies.
    void Launch() {
        GameLaunch::RunBeforeFirstScene();
        runtime().LoadScene(0);
    }
    // The level is shown and its game system listens for the Finger().
    void WaitForLevel(int level) {
        ASSERT_TRUE(StepUntil(
            [level] {
                // The panel can be missing while a scene loads, so it is looked up again on each
                // frame and checked before use.
                const MainUI* panel = MainUIManager::GetUI<MainUI>();
                return panel && panel->textLevel()->text == "LEVEL " + std::to_string(level);
            },
            120));
        StepFrames(5);
    }
    // Bodies can be aimed once the controller is initialized and no drop is running, which is also
    // the state a retry has to come back to.
    void WaitForAim() {
        ASSERT_TRUE(StepUntil(
            [] {
                const PlayerController* controller = PlayerController::instance();
                return controller && controller->isInitialized && !controller->isDropping;
            },
            120));
    }
    // Drops the bodies straight down and waits until they have stopped.
    void DropAndWaitForStop(float aim = 0.f) {
        // The drag shifts the bodies by 0.0075 per unit of aim, so 80 moves them by 0.6, and its
        // release drops them. The wait gives up after 1800 frames.
        Finger().Drag({540.f, 800.f}, {540.f + aim, 800.f}, 4);
        ASSERT_TRUE(StepUntil([] { return PlayerController::instance()->isStopTheDestruction; }, 60 * 30));
        StepFrames(2);
    }
    // Looked up on each call because a scene reload replaces the panel. It dereferences the
    // result, so the level must already be shown.
    static MainUI& Panel() { return *MainUIManager::GetUI<MainUI>(); }
    static std::vector<ButtonAbilityUp*> AbilityButtons() {
        return Panel().abilityUpUI()->sceneObject().GetComponentsInChildren<ButtonAbilityUp>();
    }
    static std::vector<Engine::SdkEvent> Events() { return Engine::PublisherSdk::Instance().Events(); }

    // The runtime is made in SetUp, so the finger is made on first use.
    Host::ScriptedFinger& Finger() {
        // Later calls reuse the finger bound to the runtime of the first call; the test below
        // sends no touches after RestartRuntime.
        if (!_finger) _finger.emplace(runtime());
        return *_finger;
    }

private:
    std::optional<Host::ScriptedFinger> _finger;
};

TEST_F(LevelFlowTest, PlaysTheFirstLevelThroughToTheSecondAndContinuesThereAfterARestart) {
    Launch();
    // Scene 0 is only the entry: within ten frames it has to hand over to the level scene.
    ASSERT_TRUE(StepUntil([this] { return runtime().GetActiveScene().name() == "Main"; }, 10));
    WaitForLevel(1);
    EXPECT_EQ(Panel().textPlayerCoins()->text, "$0");
    // A multiset compares the costs whatever the order of the buttons, yet would still show a cost
    // that appears twice.
    std::multiset<std::string> costs;
    for (ButtonAbilityUp* ability : AbilityButtons()) {
        EXPECT_EQ(ability->sceneObject().transform().Find("Level")->sceneObject().GetComponent<Engine::Text>()->text,
                  "Lv.1");
        costs.insert(ability->sceneObject().transform().Find("Cost")->sceneObject().GetComponent<Engine::Text>()->text);
        EXPECT_FALSE(ability->button()->IsInteractable()) << "nothing is affordable with no coins";
    }
    EXPECT_EQ(costs, (std::multiset<std::string>{"$10", "$20", "$100"}));
    EXPECT_EQ(MainController::instance()->stageNo(), 1);

    // Aiming shifts the bodies by 0.0075 per screen unit of horizontal drag.
    Player& body = *PlayerController::instance()->playerList().front().Get();
    // Copied before the drag, so it stays the starting point while the body moves.
    const Engine::Vector3 start = body.transform().position();
    Krumbel::DynamicVoxelObj& voxelObject = *Engine::FindObjectOfType<Krumbel::DynamicVoxelObj>();
    const int startCount = voxelObject.startVoxelCount;
    ASSERT_GT(startCount, 0);
    // 40 units to the right at 0.0075 each give the shift of 0.3 checked next.
    Finger().Drag({540.f, 800.f}, {580.f, 800.f}, 4);
    EXPECT_NEAR(body.transform().position().x - start.x, 0.3f, 1e-3f);
    EXPECT_TRUE(PlayerController::instance()->isDropping) << "the release drops the bodies";
    StepFrames(5);
    EXPECT_LT(body.transform().position().y, start.y) << "the body falls";

    ASSERT_TRUE(StepUntil([] { return PlayerController::instance()->isStopTheDestruction; }, 60 * 30));
    // The coin text counts up over several frames, so it needs time to reach the saved amount
    // before the two are compared.
    StepFrames(15);
    EXPECT_LT(voxelObject.currentVoxelCount, startCount) << "the object lost voxels";
    // The balance began at $0, so whatever is here now came from this first drop.
    const int paid = Manager::SaveManager::instance()->playerCoins();
    EXPECT_GT(paid, 0) << "the stop pays coins";
    EXPECT_EQ(Panel().textPlayerCoins()->text, "$" + std::to_string(paid));

    // Try again until the level clears, buying Power whenever it is affordable.
    bool boughtPower = false;
    // Each pass is one full try: tap the button, wait for the reset, buy if possible, then drop.
    // The limit of 30 keeps a level that never clears from looping forever, and the assert after
    // the loop reports it.
    for (int attempt = 0; attempt < 30 && !PlayerController::instance()->isFinished; ++attempt) {
        ASSERT_TRUE(Panel().buttonTryAgain()->sceneObject().activeSelf());
        Finger().Tap(*Panel().buttonTryAgain());
        EXPECT_FALSE(Panel().buttonTryAgain()->sceneObject().activeSelf()) << "the button hides on its click";
        WaitForAim();
        StepFrames(2);
        // The buttons are asked after the reset, when the coins of the last drop are already paid
        // and decide what can be bought.
        for (ButtonAbilityUp* ability : AbilityButtons())
            if (ability->abilityType() == AbilityType::Power && ability->button()->IsInteractable()) {
                const int before = Manager::SaveManager::instance()->playerCoins();
                Finger().Tap(*ability->button());
                EXPECT_LT(Manager::SaveManager::instance()->playerCoins(), before) << "Power was paid for";
                boughtPower = true;
            }
        // Aims spread over the object, as a player's would.
        constexpr float Aims[] = {-80.f, 80.f, -40.f, 40.f, 0.f, -100.f, 100.f};
        // The seven aims repeat: try 0 and try 7 both use -80, a shift of -0.6.
        DropAndWaitForStop(Aims[attempt % std::size(Aims)]);
    }
    ASSERT_TRUE(PlayerController::instance()->isFinished);
    // The first stage may clear before Power is affordable; a purchase made shows on the body.
    EXPECT_EQ(body.powerLevel, boughtPower ? 2 : 1);

    ClearedUI& cleared = *MainUIManager::GetUI<ClearedUI>();
    // Still hidden after these 20 frames, the panel then has to appear within 30 more.
    StepFrames(20);
    EXPECT_FALSE(cleared.root()->sceneObject().activeSelf()) << "the cleared panel waits 0.5 s";
    ASSERT_TRUE(StepUntil([&cleared] { return cleared.root()->sceneObject().activeSelf(); }, 30));

    // The reference turns false when its object is destroyed, which tells the test that the old
    // scene is gone. Waiting for it keeps the later checks from reading the first level's
    // controller.
    const Engine::Ref<MainController> firstLevel(MainController::instance());
    Finger().Tap(*cleared.buttonNext());
    // The next level is saved by the tap itself, before the scene has reloaded.
    EXPECT_EQ(Manager::SaveManager::instance()->playLevelNo(), 2);
    ASSERT_TRUE(StepUntil([&firstLevel] { return !firstLevel; }, 10)) << "Next reloads the scene";
    WaitForLevel(2);
    EXPECT_EQ(MainController::instance()->stageNo(), 2);

    // Reduced to kind and level so the whole sequence can be compared in order. The retries of
    // level 1 must add no events of their own.
    std::vector<std::pair<Engine::SdkEventKind, std::int64_t>> events;
    for (const Engine::SdkEvent& event : Events())
        events.emplace_back(event.kind, event.levelNumber);
    EXPECT_EQ(events,
              (std::vector<std::pair<Engine::SdkEventKind, std::int64_t>>{{Engine::SdkEventKind::LevelStarted, 1},
                                                                          {Engine::SdkEventKind::LevelCompleted, 1},
                                                                          {Engine::SdkEventKind::LevelStarted, 2}}));

    // A new process on the same store starts where this one stopped.
    const int coins = Manager::SaveManager::instance()->playerCoins();
    RestartRuntime();
    Launch();
    WaitForLevel(2);
    EXPECT_EQ(Panel().textPlayerCoins()->text, "$" + std::to_string(coins));
    EXPECT_EQ(log().Count(Engine::LogLevel::Error), 0);
}

} // namespace
} // namespace Vantor::Main
