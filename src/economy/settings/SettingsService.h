#pragma once

#include "engine/di/Inject.h"

#include <vector>

class ConfigManifestService;
class Library;
struct DynamicConfig;
struct CurrenciesSettings;
struct GameSettingsSettings;
struct PlayerCurrency;

/// The authored limits, after the test groups and the server have had their say.
class SettingsService {
public:
    /// Below `Max`, `Amount` more arrive every `IntervalMinutes`.
    struct Refill {
        int Max = 0;
        int IntervalMinutes = 0;
        int Amount = 0;

        bool operator==(const Refill&) const = default;
    };

    Refill GetEnergy() const;
    Refill GetRollsSettings() const;
    /// How the dynamic settings change the rolls' refill. The feature whose block says so files it at startup.
    using RollsTune = void (*)(const DynamicConfig&, Refill&);
    static void TuneRolls(RollsTune tune);
    /// What a completed chapter pays.
    const std::vector<PlayerCurrency>& GetVillageLevelUpBonus() const;

private:
    Inject<CurrenciesSettings> _currencies;
    Inject<GameSettingsSettings> _game;
    Inject<ConfigManifestService> _manifest;
    Inject<Library> _library;
};
