/*
 * Answers whether the tree's timed deal or its store offer is running, and how long it has left.
 * The deal's state and the count of collected goods sit in TolCache, the thresholds in
 * TolSpecialDealData, and the offer in this service. Nothing is cached from TolCache, so each
 * question fetches it afresh and copes with its absence.
 */
#include "treeoflife/windows/specialdeal/TolSpecialDealService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/windows/specialdeal/TolSpecialOfferData.h"

REGISTER_SERVICE(TolSpecialDealService);
REGISTER_SERVICE(TolSpecialDealData);

TimeSpan TolSpecialOfferData::TimeLeft() const {
    const TimeSpan left = ValidUntil - ServerTime::Now();
    // Never negative: an offer that ended five minutes ago has zero time left, not minus five
    // minutes.
    return left < TimeSpan() ? TimeSpan() : left;
}

bool TolSpecialOfferData::IsActive() const {
    return ServerTime::Now() < ValidUntil;
}

TolSpecialOfferData TolSpecialOfferData::Read(const Json& json) {
    TolSpecialOfferData offer;
    offer.ProductId = json["ProductId"].ToPlainText();
    offer.Title = json["Title"].ToPlainText();
    offer.Subtitle = json["Subtitle"].ToPlainText();
    if (const Json* until = json.Find("ValidUntil"))
        offer.ValidUntil = DateTime::FromUnixTimestamp(until->TryLong());
    if (const Json& items = json["OrderedItems"]; items.IsArray()) {
        for (const Json& item : items.Items())
            offer.OrderedItems.emplace_back(static_cast<CurrencyType>(item["Type"].TryInt(1)), item["Amount"].TryInt());
    }
    return offer;
}

void TolSpecialDealService::Initialize() {
    // Updates after each completed load as well as right now, so the offer does not depend on
    // which comes first.
    _signalBus->Subscribe<LoadCompletedSignal>(this, [this] { UpdateOffer(); });
    UpdateOffer();
}

// No store holds an offer, so the library answers none.
void TolSpecialDealService::UpdateOffer() {
    Offer = nullptr;
}

std::shared_ptr<TolCache> TolSpecialDealService::Cache() const {
    return _data->Get<TolCache>();
}

bool TolSpecialDealService::IsSpecialDealActive() const {
    const auto tree = Cache();
    // The comparison is strict, so the deal is over at the very moment of its expiry; a purchase
    // ends it earlier.
    return tree && tree->SpecialDeal.DealExpires > ServerTime::Now() && !tree->SpecialDeal.BoughtOffer;
}

TimeSpan TolSpecialDealService::TimeLeft() const {
    const auto tree = Cache();
    return tree ? tree->SpecialDeal.TimeLeft() : TimeSpan();
}

void TolSpecialDealService::IncreaseGoods() {
    if (const auto tree = Cache())
        ++tree->SpecialDeal.GoodsCollected;
}

std::shared_ptr<const TolSpecialOfferData> TolSpecialDealService::GetActiveSpecialOffer() const {
    return IsSpecialOfferActive() ? Offer : nullptr;
}

// True also guarantees that Offer is set, which GetActiveSpecialTimeLeft relies on when it
// dereferences it. With a threshold of 10, nine goods are too few and the tenth suffices.
bool TolSpecialDealService::IsSpecialOfferActive() const {
    const auto tree = Cache();
    return tree && tree->SpecialDeal.GoodsCollected >= _dealData->ActivateAfterGoods && Offer && Offer->IsActive();
}

TimeSpan TolSpecialDealService::GetActiveSpecialTimeLeft() const {
    return IsSpecialOfferActive() ? Offer->TimeLeft() : TimeLeft();
}

void TolSpecialDealService::TryToShowSpecialOffers() {
    const auto tree = Cache();
    if (!tree)
        return;
    [[maybe_unused]] const bool due =
        ServerTime::Now() > tree->SpecialDeal.LastSeenTime + TimeSpan::FromSeconds(_dealData->ShowTimeoutSeconds);
}
