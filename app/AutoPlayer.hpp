#pragma once
// AutoPlayer: plays levels headless the way a person would, through touches only: drag to aim, release, buy an
// ability when the panel offers one, try again, press Next. It reads the screen (and the game's state, to know
// when to act) and prints one line per try, a summary and the wall-clock time. Everything but the final "time:"
// line follows from the seed alone, when jobs run frame-exact.

#include "app/ScriptedFinger.hpp"

#include "engine/core/Runtime.hpp"

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <vector>

namespace Vantor::Host {

struct AutoPlayOptions {
    int levels = 5;
    std::uint32_t seed = 1;
    // A try that has not ended after this many frames counts as stuck and ends the run.
    int maxFramesPerTry = 60 * 60;
    // A level not cleared in this many tries counts as stuck too.
    int maxTriesPerLevel = 200;
};

struct TryReport {
    int level = 0;
    int stage = 0;
    int attempt = 0;
    float removedPercent = 0.f;
    int coins = 0;
    int frames = 0;
    bool cleared = false;
};

class AutoPlayer {
public:
    // Seeds the engine's random source with the run's seed.
    AutoPlayer(Engine::Runtime& runtime, AutoPlayOptions options, std::ostream& out);

    // Plays until the number of levels is cleared; false when the game got stuck on the way.
    bool Run();
    const std::vector<TryReport>& tries() const noexcept { return _tries; }
    int framesPlayed() const noexcept;

private:
    bool Play();
    bool WaitForLevel();
    bool WaitForAim();
    void BuyAbilityIfOffered();
    void AimAndDrop(int attempt);
    bool WaitForStop(TryReport& report);
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    void Step(int frames = 1);

    Engine::Runtime& _runtime;
    AutoPlayOptions _options;
    std::ostream& _out;
    ScriptedFinger _finger;
    std::mt19937 _random;
    std::vector<TryReport> _tries;
    int _frames = 0;
};

} // namespace Vantor::Host
