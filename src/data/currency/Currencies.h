#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/system/DateTime.h"

#include <cstdint>
#include <optional>
#include <vector>

class JsonMapper;

struct CurrenciesSettings {
    std::vector<int> DefaultShieldTokens;
    int EnergyUpdateIntervalMinutes = 20;
    int EnergyUpdateAmount = 1;
    int MaxEnergy = 5;
    std::vector<int> SpinBetValues = {1, 2, 3, 5, 10, 30};
    int RollsUpdateIntervalMinutes = 240;
    int RollsUpdateAmount = 1;
    int MaxRolls = 6;
    // For players whose main game is the board game.
    int RollsAltUpdateIntervalMinutes = 40;
    int RollsUpdateAltAmount = 5;
    int MaxAltRolls = 50;
};

/// The player's wallet. Balances change only through `PlayerCurrencyService`.
struct Currencies {
    using Settings = CurrenciesSettings;

    int64_t Coins = 0;
    int BuildTokens = 0;
    int Tickets = 0;
    int64_t TeamTokens = 0;
    int64_t Bucks = 0;
    bool BucksUnlocked = false;
    int64_t SpinToken = 0;
    int Rolls = 6;
    /// The clock of the rolls refill. Like that of the lives, it refills nothing until it is set.
    DateTime RollsLastUpdate;
    /// Lives.
    int Energy = 0;
    /// The clock of the lives refill.
    DateTime LastUpdate;
    /// Not saved: counted again on every load.
    int ChaptersCompleted = 0;
    int SuperUndo = 0;
    int Undo = 0;
    int Magnifier = 0;
    int WildCard = 0;
    int64_t CoinDisplayValue = 0;   ///< Not saved.
    bool CoinDisplayFrozen = false; ///< Not saved.
    int64_t Fame = 0;
    /// VIP experience.
    int64_t Experience = 0;
    int64_t PlayerExperience = 0;
    DateTime UnlimitedLivesExpire;
    std::vector<int> ShieldTokens;
    int SpinBetIndex = 0;
    int GoldenPieces = 0;
    /// `UnlimitedLivesExpire` in Unix seconds.
    int64_t SuperShieldExpire = 0;
    /// Gems.
    int64_t HardCurrency = 0;

    void ChapterCompleted() { ++ChaptersCompleted; }

    /// Extends unlimited lives, from now if they have run out.
    void AddShieldMinutes(int minutes);
    bool UnlimitedLivesActive() const;

    /// What the refill has earned. It moves its clock on, and leaves it to the caller to deposit the amount.
    std::optional<PlayerCurrency> GetEnergyToUpdate(int maxEnergy, int intervalMinutes, int amount);
    std::optional<PlayerCurrency> GetRollsToUpdate(int maxRolls, int intervalMinutes, int amount);

    /// No date while the refill's clock is not set.
    DateTime TimeOfNextEnergy(int intervalMinutes) const;
    DateTime TimeOfNextRolls(int intervalMinutes) const;
    /// Negative once the refill is due.
    TimeSpan TimeTillNextEnergy(int intervalMinutes) const;
    TimeSpan TimeTillNextRolls(int intervalMinutes) const;

    void Map(JsonMapper& m);
};
