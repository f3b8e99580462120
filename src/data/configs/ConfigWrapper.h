/*
 * Holds the server's configuration as plain records, together with the request for it and the
 * answer around it. `ServerResult` wraps a `ConfigData`, which in turn wraps the `Config` with its
 * identifier and status. The blocks start at defaults, and `Config::IsEmpty` measures against
 * these, so changing a default also changes what counts as empty. Several members bear the name of
 * their type, and the word `struct` before such a type keeps the two apart.
 */
#pragma once

#include "core/collections/StringHash.h"
#include "data/configs/PyramidMissionConfig.h"
#include "data/currency/RewardConfigData.h"
#include "data/kinds/ProductType.h"
#include "data/records/EventSpinConfig.h"
#include "engine/base/Enum.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class JsonMapper;

namespace ConfigWrapper {

struct Store {
    int Id = 0;
    int ProductId = 0;
    CurrencyType Type = CurrencyType::None;
    int64_t Amount = 0;

    void Map(JsonMapper& m);
};

// The factors start at 0, not 1. `Config::IsEmpty` takes a `SpinnerCoins` of 0 as not set and
// ignores the other five.
struct Multipliers {
    double SpinnerEnergy = 0;
    double SpinnerCoins = 0;
    double Attack = 0;
    double Raid = 0;
    double ProgressEventCoins = 0;
    double ProgressEventSpins = 0;

    bool operator==(const Multipliers&) const = default;
    void Map(JsonMapper& m);
};

struct Modifiers {
    // `struct` is needed because the member hides the type's name inside this record.
    std::vector<struct Store> Store;
    struct Multipliers Multipliers;

    void Map(JsonMapper& m);
};

// Does not count for `Config::IsEmpty`: a configuration with nothing but this block is still
// empty.
struct EnergyConfig {
    int MaxEnergy = 0;
    int EnergyRefillAmount = 0;
    int EnergyRefillRate = 0;
    int VillageCompleteEnergyAmount = 0;

    bool operator==(const EnergyConfig&) const = default;
    void Map(JsonMapper& m);
};

struct DynamicSpinListEnergyConfig {
    // Unrelated to the outer `EnergyConfig`, which it hides: within this record the plain name
    // means this one.
    struct EnergyConfig {
        int64_t Minutes = 0;
        int64_t Spins = 0;
        int VillageLevel = 0;

        void Map(JsonMapper& m);
    };

    int MinPurchases = 0;
    EnergyConfig Default;
    std::vector<EnergyConfig> Configs;

    void Map(JsonMapper& m);
};

struct DynamicSpinListStep {
    int VillageLevel = 0;
    double Coef = 0;

    void Map(JsonMapper& m);
};

struct DynamicSpinListConfig {
    std::string Type;
    int64_t Coins = 0;
    std::vector<DynamicSpinListStep> Steps;

    void Map(JsonMapper& m);
};

struct SpinListConfig {
    std::vector<DynamicSpinListEnergyConfig> EnergyConfigs;
    // Optional, so that a list without rows can be told from no list at all.
    std::optional<std::vector<DynamicSpinListConfig>> Configs;
    std::vector<EventSpinConfig> EventConfigs;

    // `Configs` counts as soon as it is present, even with no rows, whereas the other two lists
    // must hold something.
    bool IsEmpty() const { return EnergyConfigs.empty() && !Configs && EventConfigs.empty(); }
    void Map(JsonMapper& m);
};

struct UpgradeCostConfig {
    int VillageLevel = 0;
    double Coef = 0;

    void Map(JsonMapper& m);
};

struct UpgradeCostsConfig {
    double DefaultCoef = 0;
    std::optional<std::vector<UpgradeCostConfig>> CoefByLevel;

    // A coefficient of 0 together with no list is empty; a list that is present but has no rows is
    // not.
    bool IsEmpty() const { return DefaultCoef == 0 && !CoefByLevel; }
    void Map(JsonMapper& m);
};

struct BonusSpins {
    double Coef1 = 0;
    double Coef2 = 0;
    double Coef3 = 0;
    double Coef4 = 0;

    // Lets `Config::IsEmpty` compare the block with a default one, so a single coefficient other
    // than 0 makes it count.
    bool operator==(const BonusSpins&) const = default;
    void Map(JsonMapper& m);
};

struct BonusSpinsPacks {
    double Coef1 = 0;
    double Coef2 = 0;
    double Coef3 = 0;
    double Coef4 = 0;
    double Coef5 = 0;
    double Coef6 = 0;

    bool operator==(const BonusSpinsPacks&) const = default;
    void Map(JsonMapper& m);
};

struct BetUnlockConfig {
    int Value = 0;
    int64_t Spins = 0;
    int UnlockAbove = 0;

    void Map(JsonMapper& m);
};

// Currencies for a type regardless of the village level, unlike `AdsData`, whose rewards each
// carry a level.
struct AdsDefaultData {
    std::string Type;
    std::vector<PlayerCurrency> Currencies;

    void Map(JsonMapper& m);
};

struct AdsRewardData {
    int VillageLevel = 0;
    std::vector<PlayerCurrency> Currencies;

    void Map(JsonMapper& m);
};

struct AdsData {
    std::string Type;
    std::vector<AdsRewardData> Rewards;

    void Map(JsonMapper& m);
};

struct SurfacingSettings {
    std::string Type;
    int Value = 0;
    int CooldownInMinutes = 0;

    void Map(JsonMapper& m);
};

struct InterstitialConfig {
    int64_t MinSpins = 0;
    int64_t TimeOutInSeconds = 0;

    // `AdsConfigNew::IsEmpty` compares with a default object through this.
    bool operator==(const InterstitialConfig&) const = default;
    void Map(JsonMapper& m);
};

struct AdsConfigNew {
    int MinSpinsRequired = 0;
    std::vector<AdsDefaultData> Default;
    std::vector<struct AdsData> AdsData;
    std::vector<struct SurfacingSettings> SurfacingSettings;
    struct InterstitialConfig InterstitialConfig;

    bool IsEmpty() const;
    void Map(JsonMapper& m);
};

struct RestoreUnitConfig {
    int MinUnits = 0;
    int MinCost = 0;
    int MaxCost = 0;
    int ProductId = 0;

    void Map(JsonMapper& m);
};

struct PyramidQuestConfig {
    std::optional<std::vector<PyramidMissionConfig>> MissionConfig;
    // Plain numbers, unlike the member of the same name in `CurrencyConfig`, which holds whole
    // records.
    std::optional<std::vector<int>> CurrencyPacks;

    // Presence decides, not content: an empty `MissionConfig` list already makes the block count.
    bool IsEmpty() const { return !MissionConfig && !CurrencyPacks; }
    void Map(JsonMapper& m);
};

struct CurrencyPack {
    int ProductId = 0;
    int Subtarget = 0;
    ::ProductType ProductType = ::ProductType::None;
    std::vector<PlayerCurrency> Currencies;

    void Map(JsonMapper& m);
};

struct CurrencyConfig {
    // `Config::IsEmpty` does not look at this list, whether present or not.
    std::optional<std::vector<CurrencyPack>> CurrencyPacks;

    void Map(JsonMapper& m);
};

struct TeamsConfig {
    int SpinRequestCooldownInMinutes = 0;
    int MaxPleadEnergyAmount = 0;
    int DonationEnergyGain = 0;

    // Used by `Config::IsEmpty`; a new member joins the comparison by itself, since it is
    // defaulted.
    bool operator==(const TeamsConfig&) const = default;
    void Map(JsonMapper& m);
};

// Not a part of `Config`: `DynamicConfig` keeps the list of these.
struct EventUnlockConfig {
    // Read from and written to the JSON key "Type" as text.
    StringHash TypeStringHash;
    int64_t Spins = 0;

    void Map(JsonMapper& m);
};

/// The server's configuration for the player's test groups. Read it through `ConfigService`.
struct Config {
    struct Modifiers Modifiers;
    struct EnergyConfig EnergyConfig;
    struct SpinListConfig SpinListConfig;
    struct UpgradeCostsConfig UpgradeCostsConfig;
    struct BonusSpins BonusSpins;
    struct BonusSpinsPacks BonusSpinsPacks;
    std::vector<struct BetUnlockConfig> BetUnlockConfig;
    // Shares its record type with the list above, but is mapped under a key of its own.
    std::vector<struct BetUnlockConfig> BetAutoSelectConfig;
    std::vector<RewardConfigData> TournamentBonusConfig;
    // The one block whose member and key differ from the type's name.
    AdsConfigNew AdsExtendedConfig;
    std::vector<struct RestoreUnitConfig> RestoreUnitConfig;
    struct PyramidQuestConfig PyramidQuestConfig;
    struct CurrencyConfig CurrencyConfig;
    struct TeamsConfig TeamsConfig;

    /// Whether the device must ask as if it held none. Only some of the blocks count.
    bool IsEmpty() const;
    void Map(JsonMapper& m);
};

// The numbers are given explicitly, so reordering the names does not change them.
NAMED_ENUM(ClientConfigStatus, NotFound = 0, Unchanged = 1, Changed = 2);

/// The configuration as it is answered, and as it is kept on the device.
struct ConfigData {
    struct Config Config;
    std::string Identifier;
    ClientConfigStatus Status = ClientConfigStatus::NotFound;

    void Map(JsonMapper& m);
};

struct ClientConfigRequest {
    std::vector<std::string> AbTestGroups;
    std::string CurrentConfigId;

    void Map(JsonMapper& m);
};

// A fresh object reads as a failure: `Success` is false and `Result` has the status `NotFound`.
struct ServerResult {
    bool Success = false;
    std::string Message;
    ConfigData Result;

    void Map(JsonMapper& m);
};

} // namespace ConfigWrapper
