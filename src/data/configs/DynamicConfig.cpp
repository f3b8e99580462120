#include "data/configs/DynamicConfig.h"

#include "engine/json/JsonFields.h"
#include "game/altbuilding/config/AltChapterConfig.h"

namespace {

template <class Row>
void TakeOverrideIds(std::vector<Row>& rows) {
    for (Row& row : rows)
        row.ID = row.OverrideID;
}

} // namespace

JSON_FIELDS(FreeGiftConfig, DailyGiftRewards)
JSON_FIELDS(DailyMissionsConfig, StaticMissions)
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
JSON_FIELDS(PairtileDifficultyConfig, WinStreakRequirement, WinStreakIncrease, LossDecrease)
JSON_FIELDS(PairtileDifficultyData, Difficulty, Level)
JSON_FIELDS(PairtileLevelEntry, Id, DifficultyVisual, Data)

void DynamicConfig::Map(JsonMapper& m) {
    MAP_FIELDS(m, EnableExtensiveLogging, CoinReducerAmount, DailyGiftConfig, TradeItemsConfig, BucksItemsConfig,
               TradeDataConfig, DailyMissionConfig, LimitedAdsConfig, AltTaskBonusRewardDatas, AltTaskCosts,
               TeamGiftRewards, TokenWheelConfig, AdRewards, AdLimitData, BingoRewards, AttackRaidValues, SpinnerValues,
               StartCoins, LargeVictimCoef, DoubleAttackCoef, AltBonusBarSpins, InviteRewards, CoinsCoefIncome,
               CoinsCoefOffers, CoinsCoefFestival, CoinsCoefTourney, BetSizeConfig, MaxBatchPaid, MaxBatchFree,
               OffensiveSpinsEnabled, DisableSpinBetChange, MultipleTaskCost, HomeNextFlow, DisableOutOfSpaceTutorial,
               DisableMatchTutorial, DisableBombTutorial, DisableMagnetTutorial, DisableHiddenObjectTutorial,
               DisableCurtainsTutorial, DisableFrameTutorial, DisableStory, StartInHome, ShowSurvey, BoardGameIncome,
               BoardGameConfig, EventUnlockConfig, PairtileLevelDatas, PairtileDifficultyConfig, GameLevelConfig);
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
    UpdateTradeDataConfig();
    UpdateDailyMissionConfig();
    UpdateBoardGameIncomeConfig();
}

void DynamicConfig::UpdateTradeDataConfig() {
    TakeOverrideIds(TradeDataConfig);
    std::erase_if(TradeDataConfig, [](const TradeData& row) { return row.Purchase.Type == CustomPurchaseType::None; });
}

void DynamicConfig::UpdateDailyMissionConfig() {
    TakeOverrideIds(DailyMissionConfig.StaticMissions);
}

void DynamicConfig::UpdateBoardGameIncomeConfig() {
    if (!BoardGameIncome)
        return;
    TakeOverrideIds(BoardGameIncome->ItemPackDatas);
    TakeOverrideIds(BoardGameIncome->BoardGameCardConfig);
}
