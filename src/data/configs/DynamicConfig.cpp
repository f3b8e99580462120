#include "data/configs/DynamicConfig.h"

#include "engine/json/JsonFields.h"

namespace {

std::map<std::string, DynamicConfig::Block, std::less<>>& Registered() {
    static std::map<std::string, DynamicConfig::Block, std::less<>> blocks;
    return blocks;
}

} // namespace

JSON_FIELDS(FreeGiftConfig, DailyGiftRewards)
JSON_FIELDS(LimitedAdsConfig, LimitedAdsPeriodLenghtMinutes, LimitedAdsPerPeriod)
JSON_FIELDS(AltTaskCostConfig, ID, Cost, Tickets)
JSON_FIELDS(AdRewards, AdType, Rewards)
JSON_FIELDS(AdLimitData, SlicedAdsRegular, SlicedAdsBuyer, BuyerCap, RegularCap, SlicedBuyerCap, SlicedRegularCap,
            CooldownInMinRegular, CooldownInMinBuyer)
JSON_FIELDS(BingoEventReward, Chapter, Coins)
JSON_FIELDS(AttackRaidValue, Chapter, AttackVictory, AttackShielded, RaidMax, RaidMin)
JSON_FIELDS(SpinnerDataValue, Chapter, LC1, LC2, LC3, SC1, SC2, SC3)
JSON_FIELDS(SuperInviteDynamicRewards, FirstFriend, SecondFriend)
JSON_FIELDS(CurrencyAdjustCoef, Chapter, Coef)
JSON_FIELDS(OutOfSpinsSelectConfig, Select)
JSON_FIELDS(BetSizeConfig, BetAutoSelectConfig, OutOfSpinsBetSize, OutOfSpinsSelect)
JSON_FIELDS(BoardGameBets, Unlock, Select)
JSON_FIELDS(BoardGameConfig, RollRefillTime, RollRefillMax, BetSettings)

void DynamicConfig::Register(std::string_view key, Block block) {
    Registered().insert_or_assign(std::string(key), std::move(block));
}

DynamicConfig::DynamicConfig() {
    for (const auto& [key, block] : Registered())
        _blocks.emplace(key, block.Make());
}

std::any& DynamicConfig::BlockValue(std::string_view key, const std::function<std::any()>& make) {
    auto found = _blocks.find(key);
    if (found == _blocks.end())
        found = _blocks.emplace(std::string(key), make()).first;
    return found->second;
}

void DynamicConfig::Map(JsonMapper& m) {
    MAP_FIELDS(m, EnableExtensiveLogging, CoinReducerAmount, DailyGiftConfig, LimitedAdsConfig, AltTaskCosts,
               TeamGiftRewards, AdRewards, AdLimitData, BingoRewards, AttackRaidValues, SpinnerValues, StartCoins,
               LargeVictimCoef, DoubleAttackCoef, AltBonusBarSpins, InviteRewards, CoinsCoefIncome, CoinsCoefOffers,
               CoinsCoefFestival, CoinsCoefTourney, BetSizeConfig, MaxBatchPaid, MaxBatchFree, OffensiveSpinsEnabled,
               DisableSpinBetChange, MultipleTaskCost, DisableStory, BoardGameConfig, EventUnlockConfig);
    for (const auto& [key, block] : Registered())
        block.Map(m, key, BlockValue(key, block.Make));
    if (m.IsReading())
        Repair();
}

void DynamicConfig::Repair() {
    for (AltTaskCostConfig& task : AltTaskCosts) {
        if (task.Cost.Type != CurrencyType::BuildToken)
            task.Cost = PlayerCurrency::BuildToken(1);
    }
    if (CoinReducerAmount == 0)
        CoinReducerAmount = DefaultCoinReducerAmount;
    for (const auto& [key, block] : Registered())
        block.Repair(BlockValue(key, block.Make));
}
