#pragma once
// MainController: the level scene's controller: picks the stage for the saved level number, places its template at
// the origin unless the scene already holds a stage, and moves on to the next level or plays this one again.

#include "Scripts/Runtime/Core/BaseStageGameController.hpp"

#include <cstdint>

namespace Vantor::Main {

class MainController : public BaseStageGameController<MainController> {
public:
    static constexpr std::int32_t MinLevelNo = 1;
    static constexpr std::int32_t MaxLevelNo = 100;

    bool isKeepAcrossScenes() const override { return false; }

    std::int32_t stageNo() const noexcept { return _stageNo; }
    std::int32_t levelNo() const noexcept { return _levelNo; }
    std::int32_t maxStageNo() const noexcept { return _maxStageNo; }

    // The level after levelNo; after the last comes the first.
    std::int32_t GetNextLevelNo() const noexcept { return NextLevelNo(_levelNo); }
    static constexpr std::int32_t NextLevelNo(std::int32_t levelNo) noexcept {
        return levelNo + 1 > MaxLevelNo ? MinLevelNo : levelNo + 1;
    }
    // The 1-based stage entry a level plays when the list holds stageCount entries (at least one).
    static constexpr std::int32_t StageNoOf(std::int32_t levelNo, std::int32_t stageCount) noexcept {
        return (levelNo - 1) % stageCount + 1;
    }

    // Saves the next level number and reloads the scene.
    void Next();
    // Reloads the scene with the same level number.
    void Retry();

protected:
    Engine::Task<void> InitializeTask(Engine::CancellationToken ct) override;
    Engine::Task<void> FinishedTask(Engine::CancellationToken ct) override;

private:
    std::int32_t _stageNo = 0;
    std::int32_t _levelNo = 0;
    std::int32_t _maxStageNo = 0;
};

} // namespace Vantor::Main
