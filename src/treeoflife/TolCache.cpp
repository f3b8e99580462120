/*
 * Maps the saved state of the tree to and from JSON and builds the state of a new player. Each Map
 * serves both directions, so a key is written once and cannot differ between saving and loading.
 * Where a loaded list may be too short, the code after the mapping repairs it, and TolCache::Map
 * calls the parts in turn.
 */
#include "treeoflife/TolCache.h"

#include "core/time/ServerTime.h"
#include "data/profile/ProfileParts.h"
#include "engine/json/JsonMapper.h"

namespace TreeOfLife {

void Currencies::Map(JsonMapper& m) {
    // The wallet is saved as a plain list of counts in enum order, without names. Reordering
    // TolResources or inserting a value in the middle would give old saves the wrong goods.
    const std::vector<TolResources> goods = EnumValues<TolResources>();
    std::vector<int> counts;
    if (!m.IsReading())
        for (const TolResources good : goods)
            counts.push_back(Resources.contains(good) ? Resources.at(good) : 0);

    m("Cars", Cars);
    m("BoostExpire", BoostExpires);
    m("Resources", counts);
    m("SpeedupCars", SpeedupCars);
    m("TornadoTokens", TornadoTokens);

    // The shorter length wins: with four saved counts the first four goods are set and the rest
    // keep what they had. Surplus counts are ignored.
    if (m.IsReading())
        for (size_t i = 0; i < std::min(counts.size(), goods.size()); ++i)
            Resources[goods[i]] = counts[i];
}

int CurrentResourcesProgress::ResourcesOnField() const {
    return static_cast<int>(std::ranges::count_if(Resources, [](const TolResourceProgress& field) {
        return field.Active && field.Amount > 0 && field.Progress < TolResourceProgress::Full;
    }));
}

void CurrentResourcesProgress::Map(JsonMapper& m) {
    m("Created", Created);
    m("Resources", Resources);
}

void GoodsOrdersCache::Map(JsonMapper& m) {
    m("LastRefresh", LastRefresh);
    m("GoodsAccumulated", GoodsAccumulated);
    m("Claimed", Claimed);
    // Grows a short list to six with unclaimed entries and never cuts a longer one.
    if (m.IsReading())
        Claimed.resize(std::max(Claimed.size(), OrderKinds));
}

void GoldExchangeCache::Map(JsonMapper& m) {
    m("Amounts", Amounts);
    m("LastRefresh", LastRefresh);
}

TimeSpan SpecialDealCache::TimeLeft() const {
    // A deal that has ended gives zero, never a negative time.
    return std::max(DealExpires - ServerTime::Now(), TimeSpan());
}

void SpecialDealCache::Map(JsonMapper& m) {
    m("BoughtOffer", BoughtOffer);
    m("GoodsCollected", GoodsCollected);
    m("DealExpires", DealExpires);
    m("LastSeen", LastSeenTime);
}

void TradeGoodsCache::Map(JsonMapper& m) {
    m("Index", Index);
    m("Requirements", RequirementType);
}

void TutorialCache::Map(JsonMapper& m) {
    m("StepIndex", StepIndex);
    m("SeenOnce", SeenOnce);
    m("AssignTask", AssignTask);
    m("CollectRewardTask", CollectRewardTask);
    m("RefreshGoodsTask", RefreshGoodsTask);
    m("OutroTask", OutroTask);
}

void StealingInfo::Map(JsonMapper& m) {
    m("Collectors", Collectors);
    m("UserId", UserId);
    m("ResourceIndex", ResourceIndex);
    m("Resource", Resource);
}

int Stealing::UsedCarCount() const {
    int cars = 0;
    for (const StealingInfo& field : From)
        cars += field.Collectors;
    return cars;
}

void Stealing::Map(JsonMapper& m) {
    m("From", From);
}

} // namespace TreeOfLife

TolCache TolCache::NewPlayer() {
    constexpr int Fields = 5;
    // Five cars, a zero index for each trade grade, and one requirement row for each of the three
    // slots.
    TolCache cache{.Currencies{.Cars = 5},
                   .TradeGoods{std::vector<int>(EnumValues<TolTradeGoodsType>().size()), {{1}, {0}, {0}}}};
    for (const TolResources good : EnumValues<TolResources>())
        cache.Currencies.Resources[good] = good == TolResources::GoldBar ? 5 : 0;
    // The first field starts just below Full, so it still counts as growing and needs a car for
    // the last bit.
    cache.Progress.Resources.emplace_back(0, TolResources::Watermelon, 1, 99.9305f);
    // With an amount of 0 the constructor makes these four fields inactive and already collected,
    // and it ignores the Pear.
    for (int index = 1; index < Fields; ++index)
        cache.Progress.Resources.emplace_back(index, TolResources::Pear, 0, 0);
    return cache;
}

void TolCache::Map(JsonMapper& m) {
    m("Currencies", Currencies);
    m("Progress", Progress);
    m("GoodsOrders", GoodsOrders);
    m("GoldExchange", GoldExchange);
    m("SpecialDeal", SpecialDeal);
    m("TradeGoods", TradeGoods);
    m("Tutorial", Tutorial);
    m("Stealing", Stealing);
    m("TradeAttempt", TradeAttempt);
    m("TolUnlockedAtSpins", TolUnlockedAtSpins);
    m("TolSeen", TolSeen);
    m("DeliveryPaidAtSpins", DeliveryPaidAtSpins);
    // A trade slot without a row would trade for nothing; an empty row is drawn on its first read.
    auto& rows = TradeGoods.RequirementType;
    if (m.IsReading())
        rows.resize(std::max(rows.size(), EnumValues<TolTradeGoodsType>().size()));
}

REGISTER_PROFILE_PART(10, ProfileParts::Record<TolCache>("TolCache", &TolCache::NewPlayer));
