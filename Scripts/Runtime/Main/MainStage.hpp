#pragma once
// MainStage: the stage on the root of every stage template; its entries run the level's game system.

#include "Scripts/Runtime/Core/BaseGameStage.hpp"

namespace Vantor::Main {

class MainStage : public BaseGameStage<MainStage> {
public:
    // Nothing to prepare: the template arrives ready.
    Engine::Task<void> InitializeTask(Engine::CancellationToken ct) override;
};

} // namespace Vantor::Main
