#pragma once
// IDropPanel: what the drop controller asks of the level's main panel: the stage progress bar, the try-again button
// and the ability panel.

namespace Vantor::Main {

class AbilityUpUI;

class IDropPanel {
public:
    virtual ~IDropPanel() = default;

    // The progress bar's value, 0..1.
    virtual void StageProgress(float value) = 0;
    virtual void ShowTryAgainUI() = 0;
    // Null when the panel has none.
    virtual AbilityUpUI* abilityUpUI() const = 0;
};

} // namespace Vantor::Main
