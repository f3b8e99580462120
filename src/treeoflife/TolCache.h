#pragma once

#include "treeoflife/TolResourceProgress.h"

#include <map>

/// The grades of the three trade slots; the saved record keeps an index for each, which no trade reads.
NAMED_ENUM(TolTradeGoodsType, OneStar = 1, TwoStar, ThreeStar);

namespace TreeOfLife {

/// The tree's own wallet. Goods and tornado tokens change through `PlayerCurrencyService`.
struct Currencies {
    int Cars = 0;
    DateTime BoostExpires;
    std::map<TolResources, int> Resources;
    int SpeedupCars = 0;
    int TornadoTokens = 0;

    void Map(JsonMapper& m);
};

struct CurrentResourcesProgress {
    /// When the fields were last drawn.
    DateTime Created;
    std::vector<TolResourceProgress> Resources;

    /// The fields that are still growing.
    int ResourcesOnField() const;
    void Map(JsonMapper& m);
};

struct GoodsOrdersCache {
    static constexpr size_t OrderKinds = 6;

    DateTime LastRefresh;
    int GoodsAccumulated = 0;
    std::vector<bool> Claimed = std::vector<bool>(OrderKinds);

    void Map(JsonMapper& m);
};

struct GoldExchangeCache {
    std::vector<int> Amounts;
    DateTime LastRefresh;

    void Map(JsonMapper& m);
};

struct SpecialDealCache {
    bool BoughtOffer = false;
    int64_t GoodsCollected = 0;
    DateTime DealExpires;
    DateTime LastSeenTime;

    TimeSpan TimeLeft() const;
    void Map(JsonMapper& m);
};

struct TradeGoodsCache {
    /// One per `TolTradeGoodsType`.
    std::vector<int> Index;
    /// One row per trade slot; a record that holds fewer reads as empty rows for the rest.
    std::vector<std::vector<int>> RequirementType;

    void Map(JsonMapper& m);
};

struct TutorialCache {
    int StepIndex = 0;
    bool SeenOnce = false;
    bool AssignTask = false;
    bool CollectRewardTask = false;
    bool RefreshGoodsTask = false;
    bool OutroTask = false;

    bool Active() const { return !(AssignTask && CollectRewardTask && RefreshGoodsTask && OutroTask); }
    void Map(JsonMapper& m);
};

struct StealingInfo {
    int Collectors = 0;
    std::string UserId;
    int ResourceIndex = 0;
    TolResources Resource = TolResources::GoldBar;

    void Map(JsonMapper& m);
};

/// The cars that the player keeps on other players' fields.
struct Stealing {
    std::vector<StealingInfo> From;

    int UsedCarCount() const;
    void Map(JsonMapper& m);
};

} // namespace TreeOfLife

/// Everything that the player owns and has done in the tree of life.
struct TolCache {
    TreeOfLife::Currencies Currencies;
    TreeOfLife::CurrentResourcesProgress Progress;
    TreeOfLife::GoodsOrdersCache GoodsOrders;
    TreeOfLife::TradeGoodsCache TradeGoods;
    TreeOfLife::GoldExchangeCache GoldExchange;
    TreeOfLife::SpecialDealCache SpecialDeal;
    TreeOfLife::TutorialCache Tutorial;
    int TradeAttempt = 0;
    /// -1 until it is recorded.
    int TolUnlockedAtSpins = -1;
    TreeOfLife::Stealing Stealing;
    bool TolSeen = false;
    /// The total spins at which the last gift of goods was paid, so that it is paid once; -1 before the first.
    int DeliveryPaidAtSpins = -1;

    static TolCache NewPlayer();
    void Map(JsonMapper& m);
};
