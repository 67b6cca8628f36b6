/*
 * Plays the game through a scripted finger and reports each try. Run times the whole of Play,
 * which for each level waits for the level to show, then repeats one round: wait until aiming is
 * possible, perhaps buy an ability, drag and release, wait for the outcome. A cleared level ends
 * the round with Next, any other outcome with Try Again. Waits are bounded in frames, and one that
 * runs out ends the run as stuck. The player's choices are drawn from one seeded generator, so the
 * order of the draws is part of what a seed replays.
 */
#include "app/AutoPlayer.hpp"

#include "Scripts/Runtime/Main/MainController.hpp"
#include "Scripts/Runtime/Main/Player/PlayerController.hpp"
#include "Scripts/Runtime/Main/UI/ClearedUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUI.hpp"
#include "Scripts/Runtime/Main/UI/MainUIManager.hpp"
#include "Scripts/Runtime/Manager/SaveManager.hpp"
#include "voxel/Scripts/VoxelObjects/DynamicVoxelObj.hpp"

#include "engine/core/Objects.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <string>

namespace Vantor::Host {

using Main::ClearedUI;
using Main::MainController;
using Main::MainUI;
using Main::MainUIManager;
using Main::PlayerController;

namespace {

// Where the player drags: the middle of the screen, clear of every button.
constexpr float DragHeight = 800.f;
constexpr float DragCentre = 540.f;
// Aims start near the middle and spread further out with every try, as a player reaches for what is left.
constexpr float FirstAimSpread = 60.f;
constexpr float AimSpreadPerTry = 15.f;
constexpr float MaxAimSpread = 260.f;
constexpr int DragMoves = 6;
// Shared by the waits for a level to show, for the aim and for Next to take the old level away.
constexpr int MaxFramesToStart = 600;
constexpr int SettleFrames = 20;

// An object that fell apart entirely is gone from the scene: all of it was removed.
float RemovedPercent() {
    const auto* voxelObject = Engine::FindObjectOfType<Krumbel::DynamicVoxelObj>();
    if (!voxelObject) return 100.f;
    // Guards the division below, which for 200 voxels at the start and 50 left gives 75.
    if (voxelObject->startVoxelCount <= 0) return 0.f;
    return 100.f * static_cast<float>(voxelObject->startVoxelCount - voxelObject->currentVoxelCount) /
           static_cast<float>(voxelObject->startVoxelCount);
}

int SavedCoins() {
    const auto* save = Manager::SaveManager::instance();
    return save ? save->playerCoins() : 0;
}

// A widget that is itself active still counts as hidden when a parent is inactive.
bool IsShown(const Engine::Component* widget) {
    return widget && widget->sceneObject().activeInHierarchy();
}

} // namespace

AutoPlayer::AutoPlayer(Engine::Runtime& runtime, AutoPlayOptions options, std::ostream& out)
    : _runtime(runtime), _options(options), _out(out), _finger(runtime), _random(options.seed) {
    // The game's own draws (fragment seeds, chances) come from the run's seed too, so a seed replays one game.
    Engine::Random::InitState(static_cast<int>(options.seed));
}

void AutoPlayer::Step(int frames) {
    _runtime.StepFrames(frames);
    _frames += frames;
}

// The frames fall into two counts, those stepped here while waiting and those the finger steps
// during its gestures; either alone would be short.
int AutoPlayer::framesPlayed() const noexcept {
    return _frames + _finger.framesStepped();
}

// Tests before each step and once more after the last, so a condition that already holds costs no
// frame and one that comes true on the final frame still counts.
bool AutoPlayer::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

bool AutoPlayer::WaitForLevel() {
    const bool shown = StepUntil(
        [] {
            // The label must show the controller's own level number, so a screen not yet filled in
            // for this level does not pass as ready.
            const MainController* controller = MainController::instance();
            const MainUI* mainUI = MainUIManager::GetUI<MainUI>();
            return controller && controller->stage() && mainUI && mainUI->textLevel() &&
                   mainUI->textLevel()->text == MainUI::LevelText(controller->levelNo());
        },
        MaxFramesToStart);
    // A person looks at the new level for a moment before touching it.
    Step(SettleFrames);
    return shown;
}

bool AutoPlayer::WaitForAim() {
    return StepUntil(
        [] {
            const PlayerController* controller = PlayerController::instance();
            return controller && controller->isInitialized && !controller->isDropping;
        },
        MaxFramesToStart);
}

void AutoPlayer::BuyAbilityIfOffered() {
    const MainUI* mainUI = MainUIManager::GetUI<MainUI>();
    if (!mainUI || !mainUI->abilityUpUI()) return;
    std::vector<Engine::Button*> offered;
    for (Engine::Button* button : mainUI->abilityUpUI()->sceneObject().GetComponentsInChildren<Engine::Button>())
        if (button->IsInteractable()) offered.push_back(button);
    // Must come before the draw: with an empty list size() - 1 would wrap round to the largest
    // index.
    if (offered.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, offered.size() - 1);
    Engine::Button& chosen = *offered[pick(_random)];
    _out << "  buys " << chosen.sceneObject().name() << "\n";
    _finger.Tap(chosen);
}

void AutoPlayer::AimAndDrop(int attempt) {
    // Attempts count from 1: the first spreads 60 to each side, the second 75, the fourteenth 255,
    // and from the fifteenth on the cap of 260 holds.
    const float spread = std::min(FirstAimSpread + AimSpreadPerTry * static_cast<float>(attempt - 1), MaxAimSpread);
    std::uniform_real_distribution<float> aim(-spread, spread);
    const Engine::Vector2 from(DragCentre, DragHeight);
    _finger.Drag(from, from + Engine::Vector2(aim(_random), 0.f), DragMoves);
}

// A try is over when either the try-again button or the root of ClearedUI shows. The report is
// filled in even when the wait runs out, so a stuck try is still described.
bool AutoPlayer::WaitForStop(TryReport& report) {
    const bool stopped = StepUntil(
        [] {
            const MainUI* mainUI = MainUIManager::GetUI<MainUI>();
            ClearedUI* cleared = MainUIManager::GetUI<ClearedUI>();
            return (mainUI && IsShown(mainUI->buttonTryAgain())) || (cleared && IsShown(cleared->root()));
        },
        _options.maxFramesPerTry);
    ClearedUI* cleared = MainUIManager::GetUI<ClearedUI>();
    report.cleared = cleared && IsShown(cleared->root());
    report.removedPercent = RemovedPercent();
    report.coins = SavedCoins();
    return stopped;
}

bool AutoPlayer::Run() {
    const auto start = std::chrono::steady_clock::now();
    const bool played = Play();
    // The one figure that differs between runs of a seed, on its own last line, so that runs compare with diff.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    _out << "time: " << std::fixed << std::setprecision(2) << elapsed.count() << " s\n";
    return played;
}

bool AutoPlayer::Play() {
    int cleared = 0;
    while (cleared < _options.levels) {
        if (!WaitForLevel()) {
            _out << "stuck: the level did not start\n";
            return false;
        }
        const MainController& controller = *MainController::instance();
        // Turns empty once this level's controller is destroyed, which is how the wait after Next
        // sees that the tap took effect. The plain reference above must not be used after that.
        const Engine::Ref<MainController> level(MainController::instance());
        for (int attempt = 1;; ++attempt) {
            if (attempt > _options.maxTriesPerLevel) {
                _out << "stuck: level " << controller.levelNo() << " not cleared in " << _options.maxTriesPerLevel
                     << " tries\n";
                return false;
            }
            if (!WaitForAim()) {
                _out << "stuck: the bodies were not ready to aim\n";
                return false;
            }
            BuyAbilityIfOffered();
            // Taken after the purchase, so the try's frame count covers only the drag and the wait
            // for the outcome.
            const int startFrame = framesPlayed();
            AimAndDrop(attempt);
            TryReport report{controller.levelNo(), controller.stageNo(), attempt};
            const bool stopped = WaitForStop(report);
            report.frames = framesPlayed() - startFrame;
            _tries.push_back(report);
            _out << "level " << report.level << " stage " << report.stage << " try " << report.attempt << ": removed "
                 << std::fixed << std::setprecision(1) << report.removedPercent << "%, coins " << report.coins << ", "
                 << report.frames << " frames" << (report.cleared ? ", cleared" : "") << "\n";
            if (!stopped) {
                _out << "stuck: the bodies did not stop\n";
                return false;
            }
            if (report.cleared) {
                // report.cleared is true only if ClearedUI was found, and no frame has run since,
                // so the pointer is not null.
                _finger.Tap(*MainUIManager::GetUI<ClearedUI>()->buttonNext());
                if (!StepUntil([&level] { return !level; }, MaxFramesToStart)) {
                    _out << "stuck: Next did not load the next level\n";
                    return false;
                }
                ++cleared;
                break;
            }
            // The wait stopped without a clear, so it was the try-again button that ended it and
            // MainUI exists.
            _finger.Tap(*MainUIManager::GetUI<MainUI>()->buttonTryAgain());
        }
    }
    const auto* save = Manager::SaveManager::instance();
    _out << "summary: " << cleared << " levels cleared in " << _tries.size() << " tries, " << framesPlayed()
         << " frames; coins " << SavedCoins() << "; next level " << (save ? save->playLevelNo() : 0) << "\n";
    return true;
}

} // namespace Vantor::Host
