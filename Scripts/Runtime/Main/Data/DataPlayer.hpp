#pragma once
// DataPlayer: the drop tuning asset (initial drop speed, its gain per Speed level, the Speed and GetCoin maxima),
// loaded from the asset catalog on first use; the Power maximum is the body count of the level's player template.

#include "Scripts/Custom/Core/BaseCatalogDataAsset.hpp"

#include "engine/core/FieldVisitor.hpp"

#include <cstdint>
#include <memory>

namespace Vantor::Main {

class DataPlayer : public BaseCatalogDataAsset<DataPlayer> {
public:
    // The cached asset, loaded while there is none alive; null when the catalog has none.
    static std::shared_ptr<DataPlayer> GetData() { return instance(); }

    float initialDropSpeed() const noexcept { return _initialDropSpeed; }
    float levelUpDropSpeed() const noexcept { return _levelUpDropSpeed; }
    std::int32_t maxSpeedLevel() const noexcept { return _maxSpeedLevel; }
    std::int32_t maxGetCoinLevel() const noexcept { return _maxGetCoinLevel; }
    // Body entries of the level controller's player template; 0 while no level controller or template exists.
    std::int32_t maxPowerLevel() const;

    ENGINE_FIELDS(BaseCatalogDataAsset<DataPlayer>, _initialDropSpeed, _levelUpDropSpeed, _maxSpeedLevel,
                  _maxGetCoinLevel)

    // Largest values the game plays with; anything beyond (or not a number) is brought back with a warning.
    static constexpr float MaxInitialDropSpeed = 100.f;
    static constexpr float MaxLevelUpDropSpeed = 20.f;
    static constexpr std::int32_t MaxAbilityLevel = 100;

    // Out-of-range tuning is clamped, each field with a warning that names it.
    void OnAfterLoad() override;

private:
    float _initialDropSpeed = 10.f;
    float _levelUpDropSpeed = 2.f;
    std::int32_t _maxSpeedLevel = 10;
    std::int32_t _maxGetCoinLevel = 10;
};

} // namespace Vantor::Main
