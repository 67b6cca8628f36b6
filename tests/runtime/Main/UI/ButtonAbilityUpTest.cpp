/*
 * Checks that the ability buttons show the right level and price, open and close with the coin
 * balance, and carry out a purchase in the right order; two further tests cover the fading of the
 * ability panel. The button tests set the saved coins and levels, build three buttons from a scene
 * document and then click them or change the balance. Buttons, tests and ability data meet in the
 * one SaveManager made in SetUp. What a button should read when it is built must therefore be
 * stored before MakeButtons runs.
 */
#include "Scripts/Runtime/Main/UI/ButtonAbilityUp.hpp"

#include "Scripts/Define/GlobalParams.hpp"
#include "Scripts/Runtime/Main/Data/DataAbilityGame.hpp"
#include "Scripts/Runtime/Main/UI/AbilityUpUI.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "tests/runtime/Main/support/DropRig.hpp"

#include "engine/async/CancellationTokenSource.hpp"
#include "engine/core/SceneBuilder.hpp"
#include "engine/core/Transform.hpp"
#include "tests/support/HeadlessRuntime.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::Main {
namespace {

// Borrowed pointers into one built button; the scene objects belong to the runtime.
struct ButtonView {
    ButtonAbilityUp* button = nullptr;
    Engine::Text* level = nullptr;
    Engine::Text* cost = nullptr;
    Engine::Image* overlay = nullptr;
};

class ButtonAbilityUpTest : public Engine::Testing::HeadlessRuntimeTest {
protected:
    void SetUp() override {
        HeadlessRuntimeTest::SetUp();
        saveManager = &runtime().CreateObject("SaveManager").AddComponent<Manager::SaveManager>();
        // The level controller whose template's four bodies set the Power maximum.
        Engine::SceneObject& controller = runtime().CreateObject("Controller");
        // The bodies are identical because only their number matters to these tests.
        Testing::MakePlayer(runtime(), Engine::Vector3::zero, std::vector<Testing::BodyLevel>(4, {10.f, 1.f}),
                            &controller.transform());
        controller.AddComponent<PlayerController>();
    }

    // The three buttons as the scene lays them out.
    void MakeButtons() {
        nlohmann::json objects = nlohmann::json::array();
        // The loop number is both the stored ability type and the suffix of the ids, such as
        // level0 and cost0. Without the suffix the three buttons would share ids in one document
        // and their references would be ambiguous.
        for (int type = 0; type < 3; ++type) {
            const std::string id = std::to_string(type);
            objects.push_back(
                {{"name", "Button" + id},
                 {"components",
                  {{{"type", "Button"}},
                   {{"type", "ButtonAbilityUp"},
                    {"fields",
                     {{"_abilityType", type},
                      {"_textLevel", {{"ref", "level" + id}, {"component", "Text"}}},
                      {"_textCoinCost", {{"ref", "cost" + id}, {"component", "Text"}}},
                      {"_notPurchasableImage", {{"ref", "overlay" + id}, {"component", "Image"}}}}}}}},
                 {"children",
                  {{{"name", "Level"}, {"id", "level" + id}, {"components", {{{"type", "Text"}}}}},
                   {{"name", "Cost"}, {"id", "cost" + id}, {"components", {{{"type", "Text"}}}}},
                   {{"name", "Overlay"}, {"id", "overlay" + id}, {"components", {{{"type", "Image"}}}}}}}});
        }
        const auto roots =
            Engine::SceneBuilder::BuildObjects(runtime(), *runtime().ActiveContent(), objects, "buttons.json");
        for (Engine::SceneObject* root : roots) {
            ButtonView view;
            view.button = root->GetComponent<ButtonAbilityUp>();
            view.level = root->transform().Find("Level")->GetComponent<Engine::Text>();
            view.cost = root->transform().Find("Cost")->GetComponent<Engine::Text>();
            view.overlay = root->transform().Find("Overlay")->GetComponent<Engine::Image>();
            // Keyed by the type the button itself reports, so the order of the roots does not
            // matter. Two buttons reporting the same type would overwrite each other and fail the
            // count below.
            views[view.button->abilityType()] = view;
        }
        ASSERT_EQ(views.size(), 3u);
        StepFrames(1);
    }

    // Raises the click event itself instead of simulating a pointer, so the event is sent even to
    // a button that is not interactable. MakeButtons must have run: looking up a missing type in
    // the map would add a view of null pointers.
    void Click(AbilityType type) { views[type].button->button()->onClick.Invoke(); }

    bool Interactable(AbilityType type) { return views[type].button->button()->interactable; }
    bool Overlay(AbilityType type) { return views[type].overlay->sceneObject().activeSelf(); }

    Manager::SaveManager* saveManager = nullptr;
    std::map<AbilityType, ButtonView> views;
};

TEST_F(ButtonAbilityUpTest, FirstRunWithFifteenCoinsOffersOnlyPower) {
    // 15 coins lie between the first Power price of 10 and the Speed price of 20, so exactly one
    // button may open.
    saveManager->playerCoins(15);
    MakeButtons();
    struct Row {
        AbilityType type;
        const char* cost;
        bool purchasable;
    };
    for (const Row& row : {Row{AbilityType::Power, "$10", true}, Row{AbilityType::Speed, "$20", false},
                           Row{AbilityType::GetCoin, "$100", false}}) {
        SCOPED_TRACE(row.cost);
        EXPECT_EQ(views[row.type].level->text, "Lv.1");
        EXPECT_EQ(views[row.type].cost->text, row.cost);
        EXPECT_EQ(Interactable(row.type), row.purchasable);
        // The overlay is the inverse of interactable; a button showing both or neither would
        // mislead the player.
        EXPECT_EQ(Overlay(row.type), !row.purchasable);
    }
}

TEST_F(ButtonAbilityUpTest, BuyingTakesThePriceReadBeforeTheUpgrade) {
    // Exactly the price, which shows that a balance equal to the cost is enough.
    saveManager->playerCoins(10);
    MakeButtons();
    std::vector<int> storedPowerAtAnnouncement;
    // Records the level held by the save manager at the moment the coin change is announced, which
    // reveals the order of the two steps.
    const auto watch = saveManager->OnChangedCashCoinEvent().Subscribe([&](std::int32_t) {
        storedPowerAtAnnouncement.push_back(saveManager->dataAbilityGame().abilityLevel().at(AbilityType::Power));
    });
    Click(AbilityType::Power);
    // After the upgrade the price reads 110, so a price read late could not give 10 - 10 = 0.
    EXPECT_EQ(saveManager->playerCoins(), 0);
    EXPECT_EQ(views[AbilityType::Power].level->text, "Lv.2");
    EXPECT_EQ(views[AbilityType::Power].cost->text, "$110");
    // One entry means one announcement, and its value 2 means the level had been raised before the
    // coins were taken.
    EXPECT_EQ(storedPowerAtAnnouncement, std::vector<int>{2});
    for (AbilityType type : {AbilityType::Power, AbilityType::Speed, AbilityType::GetCoin}) {
        EXPECT_FALSE(Interactable(type));
        EXPECT_TRUE(Overlay(type));
    }
    // A click on a button that is not interactable buys nothing.
    Click(AbilityType::Power);
    EXPECT_EQ(DataAbilityGame::GetData().GetLevel(AbilityType::Power), 2);
    EXPECT_EQ(saveManager->playerCoins(), 0);
}

TEST_F(ButtonAbilityUpTest, APurchaseReachesTheStoreFileAsOneChange) {
    saveManager->playerCoins(30);
    MakeButtons();
    // What another reader of the store file sees while the purchase is under way, and after it.
    const auto Saved = [] {
        const Engine::SaveStore file(Engine::SaveStore::DefaultPath());
        const auto record = Main::AbilitySaveData::FromJson(
            file.GetRecord(GlobalParams::SaveKey::ABILITY_GAME_SAVE_DATA, Main::AbilitySaveData().ToJson()));
        return std::pair{record.abilityLevel().at(AbilityType::Speed),
                         file.GetInt(GlobalParams::SaveKey::PLAYER_COINS, -1)};
    };
    std::vector<std::pair<int, int>> seenDuring;
    const auto watch =
        saveManager->OnChangedCashCoinEvent().Subscribe([&](std::int32_t) { seenDuring.push_back(Saved()); });
    Click(AbilityType::Speed);
    // During the announcement the file must still hold both old values, level 1 and 30 coins. The
    // new level exists only in memory then, so a reader never finds an upgrade that was not paid
    // for.
    EXPECT_EQ(seenDuring, (std::vector<std::pair<int, int>>{{1, 30}})) << "the level was stored before the payment";
    // The level and the balance of 30 - 20 = 10 arrive together.
    EXPECT_EQ(Saved(), (std::pair{2, 10}));
}

TEST_F(ButtonAbilityUpTest, BalanceChangesSwitchTheButtonsWithoutTouchingTheTexts) {
    MakeButtons();
    EXPECT_FALSE(Interactable(AbilityType::GetCoin));
    // The checks follow without a frame step, so the buttons must react within the balance change
    // itself.
    saveManager->playerCoins(100);
    EXPECT_TRUE(Interactable(AbilityType::GetCoin));
    EXPECT_FALSE(Overlay(AbilityType::GetCoin));
    EXPECT_TRUE(Interactable(AbilityType::Speed));
    // Raises the level behind the button's back; the price text stays as it was because no
    // purchase went through the button.
    DataAbilityGame::GetData().UpgradeAbilityLevel(AbilityType::GetCoin);
    EXPECT_EQ(views[AbilityType::GetCoin].cost->text, "$100");
}

TEST_F(ButtonAbilityUpTest, TopSpeedReadsMaxAndStaysClosed) {
    DataAbilityGame::SaveData saved;
    // Nine upgrades from the starting level 1 reach 10, the top Speed level.
    for (int i = 0; i < 9; ++i)
        saved.UpgradeLevel(AbilityType::Speed);
    saveManager->dataAbilityGame(saved);
    // Far more than any price shown here, so a closed button can only be due to the top level.
    saveManager->playerCoins(1000000);
    MakeButtons();
    EXPECT_EQ(views[AbilityType::Speed].level->text, "Lv.10");
    EXPECT_EQ(views[AbilityType::Speed].cost->text, "MAX");
    EXPECT_FALSE(Interactable(AbilityType::Speed));
    // A further balance change runs the switching again and must not reopen the button.
    saveManager->playerCoins(2000000);
    EXPECT_FALSE(Interactable(AbilityType::Speed));
}

TEST_F(ButtonAbilityUpTest, PanelFadesOutOnceAndShowsAgain) {
    Engine::SceneObject& object = runtime().CreateObject("Abilities");
    Engine::CanvasGroup& group = object.AddComponent<Engine::CanvasGroup>();
    AbilityUpUI& panel = object.AddComponent<AbilityUpUI>();
    Engine::Task<void> hide = panel.HideTask({});
    // Input is cut off before the first frame of the fade, so no ability can be bought from a
    // panel that is on its way out.
    EXPECT_FALSE(group.interactable);
    // Six frames are 0.1 s, part of the way through the fade; after 26 frames it must have ended.
    StepFrames(6);
    EXPECT_GT(group.alpha, 0.f);
    EXPECT_LT(group.alpha, 1.f);
    StepFrames(20);
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_TRUE(hide.IsCompleted());
    // Already hidden: done at once, nothing moves.
    group.alpha = 0.5f;
    EXPECT_TRUE(panel.HideTask({}).IsCompleted());
    EXPECT_EQ(group.alpha, 0.5f);
    panel.Show();
    EXPECT_EQ(group.alpha, 1.f);
    EXPECT_TRUE(group.interactable);
}

TEST_F(ButtonAbilityUpTest, CancelledFadeStopsWhereItWas) {
    Engine::SceneObject& object = runtime().CreateObject("Abilities");
    Engine::CanvasGroup& group = object.AddComponent<Engine::CanvasGroup>();
    AbilityUpUI& panel = object.AddComponent<AbilityUpUI>();
    Engine::CancellationTokenSource source;
    Engine::Task<void> hide = panel.HideTask(source.Token());
    // Five frames leave the fade unfinished, and the frame after the cancel lets the task notice
    // it.
    StepFrames(5);
    source.Cancel();
    StepFrames(1);
    const float stopped = group.alpha;
    EXPECT_GT(stopped, 0.f);
    // 30 more frames would be ample for an uncancelled fade to reach zero, so an unchanged alpha
    // proves that it stopped.
    StepFrames(30);
    EXPECT_EQ(group.alpha, stopped);
    // Completed here means only that the task has ended; a caller cannot take it as a sign that
    // the panel is hidden.
    EXPECT_TRUE(hide.IsCompleted());
}

} // namespace
} // namespace Vantor::Main
