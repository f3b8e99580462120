/*
 * Reads the server's offers and answers what follows from them: the time left, the kind of offer
 * and its product. SpecialOfferData::Map reads the tiers through OfferTierData::Map, which turns
 * goods into whole amounts. The kind is worked out from the tiers at each call and not stored.
 */
#include "commerce/offers/SpecialOfferData.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/RandomExtensions.h"
#include "core/time/ServerTime.h"
#include "engine/json/JsonFields.h"
#include "net/Countdown.h"

namespace {

/// The server counts goods in thousandths.
std::vector<PlayerCurrency> ReadOfferGoods(const Json& list) {
    std::vector<PlayerCurrency> goods;
    if (!list.IsArray())
        return goods;
    for (const Json& entry : list.Items()) {
        PlayerCurrency& item = goods.emplace_back(CurrencyType::Coins, 0);
        ReadJson(entry["Type"], item.Type);
        // Whole division drops the remainder: 2500 becomes 2.
        item.Count = FromJson<int64_t>(entry["Amount"]) / 1000;
    }
    return goods;
}

} // namespace

bool OfferDeadline::IsActive() const {
    // At the very moment of ValidUntil the offer is already over.
    return ServerTime::Now() < ValidUntil;
}

TimeSpan OfferDeadline::TimeLeft() const {
    return IsActive() ? ValidUntil - ServerTime::Now() : TimeSpan();
}

std::string OfferDeadline::VisualTimeLeft() const {
    return ShowDuration ? DateTimeExtensions::ToShortTimeString(Countdown::Left(ValidUntil)) : "";
}

JSON_FIELDS(SpecialOfferData::ExtraDatas, IterationCount, IterationDuration)

void OfferTierData::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    MAP_FIELDS(m, ProductId, Theme);
    m("MaxPurchases", MaxCount);
    m("VisualCoef", VisualMultiplier);
    m("MultiplierDisplayType", MultiplierType);
    m("OldPriceCoef", OldPriceMultiplier);
    // Later lookups compare short ids, so the id is shortened once, on reading.
    ProductId = RandomExtensions::TrySmallProductId(ProductId);

    const Json& tier = m.Source();
    Cost = {FromJson<CurrencyType>(tier["Cost"]["Type"]), FromJson<int64_t>(tier["Cost"]["Amount"])};
    Items = ReadOfferGoods(tier["Items"]);
    // Eight items are cut to the first six, while fewer stay as they are; the bonus is not cut.
    Items.resize(std::min(Items.size(), MAX_REGULAR_OFFER_ITEMS));
    Bonus = ReadOfferGoods(tier["BonusItems"]);
}

SpecialOfferData::OfferType SpecialOfferData::Type() const {
    // This comes before the tier count, so a newbie offer with one tier is not Simple and its
    // ProductId() is empty.
    if (Newbie)
        return OfferType::Newbie;
    return Tiers.size() == 1 ? OfferType::Simple : Tiers.size() >= 3 ? OfferType::Tiered : OfferType::None;
}

std::string SpecialOfferData::ProductId() const {
    return Type() == OfferType::Simple ? Tiers.front().ProductId : "";
}

void SpecialOfferData::Map(JsonMapper& m) {
    // Theme is a hash in memory, so it is made from the text and only when reading.
    if (m.IsReading())
        Theme = FromJson<std::string>(m.Source()["Theme"]);
    m("DisplayType", Display);
    MAP_FIELDS(m, Title, Subtitle1, Subtitle2, Subtitle3, Identifier, ValidUntil, ShowDuration, Tiers, ExtraData);
}
