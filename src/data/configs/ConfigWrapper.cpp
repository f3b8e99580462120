/*
 * Maps the server's configuration to and from JSON and decides when it counts as empty. Most
 * records need only a list of their members; `EventUnlockConfig` is mapped by hand, because its
 * member differs from the JSON in name and type. `Config::IsEmpty` combines the blocks' own tests
 * with comparisons against a default `Config`.
 */
#include "data/configs/ConfigWrapper.h"

#include "engine/json/JsonFields.h"

namespace ConfigWrapper {

// A member is mapped only if its line here names it, so a new one must be added in both places.
JSON_FIELDS(Store, Id, ProductId, Type, Amount)
JSON_FIELDS(Multipliers, SpinnerEnergy, SpinnerCoins, Attack, Raid, ProgressEventCoins, ProgressEventSpins)
JSON_FIELDS(Modifiers, Store, Multipliers)
JSON_FIELDS(EnergyConfig, MaxEnergy, EnergyRefillAmount, EnergyRefillRate, VillageCompleteEnergyAmount)
JSON_FIELDS(DynamicSpinListEnergyConfig, MinPurchases, Default, Configs)
JSON_FIELDS(DynamicSpinListEnergyConfig::EnergyConfig, Minutes, Spins, VillageLevel)
JSON_FIELDS(DynamicSpinListStep, VillageLevel, Coef)
JSON_FIELDS(DynamicSpinListConfig, Type, Coins, Steps)
JSON_FIELDS(SpinListConfig, EnergyConfigs, Configs, EventConfigs)
JSON_FIELDS(UpgradeCostConfig, VillageLevel, Coef)
JSON_FIELDS(UpgradeCostsConfig, DefaultCoef, CoefByLevel)
JSON_FIELDS(BonusSpins, Coef1, Coef2, Coef3, Coef4)
JSON_FIELDS(BonusSpinsPacks, Coef1, Coef2, Coef3, Coef4, Coef5, Coef6)
JSON_FIELDS(BetUnlockConfig, Value, Spins, UnlockAbove)
JSON_FIELDS(AdsDefaultData, Type, Currencies)
JSON_FIELDS(AdsRewardData, VillageLevel, Currencies)
JSON_FIELDS(AdsData, Type, Rewards)
JSON_FIELDS(SurfacingSettings, Type, Value, CooldownInMinutes)
JSON_FIELDS(InterstitialConfig, MinSpins, TimeOutInSeconds)
JSON_FIELDS(AdsConfigNew, MinSpinsRequired, Default, AdsData, SurfacingSettings, InterstitialConfig)
JSON_FIELDS(RestoreUnitConfig, MinUnits, MinCost, MaxCost, ProductId)
JSON_FIELDS(PyramidQuestConfig, MissionConfig, CurrencyPacks)
JSON_FIELDS(CurrencyPack, ProductId, Subtarget, ProductType, Currencies)
JSON_FIELDS(CurrencyConfig, CurrencyPacks)
JSON_FIELDS(TeamsConfig, SpinRequestCooldownInMinutes, MaxPleadEnergyAmount, DonationEnergyGain)
JSON_FIELDS(Config, Modifiers, EnergyConfig, SpinListConfig, UpgradeCostsConfig, BonusSpins, BonusSpinsPacks,
            BetUnlockConfig, BetAutoSelectConfig, TournamentBonusConfig, AdsExtendedConfig, RestoreUnitConfig,
            PyramidQuestConfig, CurrencyConfig, TeamsConfig)
JSON_FIELDS(ConfigData, Config, Identifier, Status)
JSON_FIELDS(ClientConfigRequest, AbTestGroups, CurrentConfigId)
JSON_FIELDS(ServerResult, Success, Message, Result)

void EventUnlockConfig::Map(JsonMapper& m) {
    // The JSON holds text and the member a hash, so the mapping goes through a local string. It
    // starts with the present value, which is what a write puts out.
    std::string type = TypeStringHash.Value();
    m("Type", type);
    m("Spins", Spins);
    // Only a read can have changed the text, so a write leaves the hash alone.
    if (m.IsReading())
        TypeStringHash = type;
}

bool AdsConfigNew::IsEmpty() const {
    // One value off its default is enough to make the block count, such as a `MinSpins` of 1 in
    // the interstitial part.
    return MinSpinsRequired == 0 && Default.empty() && AdsData.empty() && SurfacingSettings.empty() &&
           InterstitialConfig == ConfigWrapper::InterstitialConfig();
}

bool Config::IsEmpty() const {
    const Config empty;
    // `EnergyConfig`, `CurrencyConfig`, `RestoreUnitConfig`, the two bet lists and
    // `TournamentBonusConfig` are not looked at. Of the multipliers only `SpinnerCoins` counts:
    // with `Attack` at 2 and all else at its default, the result is still true.
    return Modifiers.Store.empty() && Modifiers.Multipliers.SpinnerCoins == 0 && SpinListConfig.IsEmpty() &&
           UpgradeCostsConfig.IsEmpty() && BonusSpins == empty.BonusSpins && BonusSpinsPacks == empty.BonusSpinsPacks &&
           AdsExtendedConfig.IsEmpty() && PyramidQuestConfig.IsEmpty() && TeamsConfig == empty.TeamsConfig;
}

} // namespace ConfigWrapper
