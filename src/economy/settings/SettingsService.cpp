/*
 * Serves refill rules for energy and rolls and the chapter bonus out of the injected settings.
 * Rolls start from authored values and may then be adjusted by a registered function.
 */
#include "economy/settings/SettingsService.h"

#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(SettingsService);

namespace {

// A static inside a function is set up on first use, so a tune may be registered even during
// static initialization. It is shared by all instances of the service.
SettingsService::RollsTune& RollsTuning() {
    static SettingsService::RollsTune tune = nullptr;
    return tune;
}

} // namespace

SettingsService::Refill SettingsService::GetEnergy() const {
    return {_currencies->MaxEnergy, _currencies->EnergyUpdateIntervalMinutes, _currencies->EnergyUpdateAmount};
}

SettingsService::Refill SettingsService::GetRollsSettings() const {
    const CurrenciesSettings& authored = *_currencies;
    Refill rolls =
        _manifest->InGroup(ConfigManifestService::BOARD_GAME)
            ? Refill{authored.MaxAltRolls, authored.RollsAltUpdateIntervalMinutes, authored.RollsUpdateAltAmount}
            : Refill{authored.MaxRolls, authored.RollsUpdateIntervalMinutes, authored.RollsUpdateAmount};

    // The tune runs last, on top of whichever set was chosen, and just when both a dynamic config
    // and a function exist.
    if (const auto dynamic = _library->Get<DynamicConfig>(); dynamic && RollsTuning())
        RollsTuning()(*dynamic, rolls);
    return rolls;
}

// Replaces the earlier function; null switches tuning off.
void SettingsService::TuneRolls(RollsTune tune) {
    RollsTuning() = tune;
}

// The reference points into the settings object, so it must not outlive it.
const std::vector<PlayerCurrency>& SettingsService::GetVillageLevelUpBonus() const {
    return _game->ChapterCompleteRewards;
}
