/*
 * Selects which offers can be shown or sold and keeps the player's progress in each. The offers
 * come from the library, while bought counts, activations and deadlines live in OfferCache
 * entries, one for each tier, which GetCachedOffer finds or creates. Most lookups go through
 * Select, which filters by kind, by the caller's test, by known products and by the building
 * event. Entries whose offer was withdrawn are removed after a load, and Tick watches the rest for
 * expiry; both report through OfferExpiredSignal.
 */
#include "commerce/offers/SpecialOfferService.h"

#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/shop/CommerceService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/LocalCache.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/history/PopupHistoryService.h"

#include <algorithm>

REGISTER_SERVICE(SpecialOfferService, IOfferHistory);

namespace {

// GetActiveOffers leaves these displays out. PyramidOffer is not among them, so such an offer is
// in the general list as well as in GetActivePyramidOffers.
bool HasPlaceOfItsOwn(const SpecialOfferData& offer) {
    using enum SpecialOfferData::DisplayType;
    constexpr std::array Places{OutOfSpinsOffer, OutOfSpinsFallbackOffer, GemsShop,  TeamTokenShop,
                                OutOfTeamTokens, OutOfSpinTokens,         OutOfRolls};
    return std::ranges::count(Places, offer.Display) > 0;
}

SpecialOfferService::Offer FirstToEnd(const SpecialOfferService::Offers& offers) {
    // Of offers that end at the same moment the earlier in the list wins.
    const auto first = std::ranges::min_element(offers, {}, [](const auto& offer) { return offer->ValidUntil; });
    return first == offers.end() ? nullptr : *first;
}

/// Null, after an error, for a tier that the offer lacks.
SpecialOfferService::CacheEntry NewCacheEntry(const SpecialOfferData& offer, int index) {
    if (index < 0 || index >= std::ssize(offer.Tiers)) {
        Log::Error("Can't find a tier for index : {}", index);
        return nullptr;
    }
    auto entry = std::make_shared<OfferCacheData>();
    // Copies just the base part, which is the deadline and whether it is shown.
    static_cast<OfferDeadline&>(*entry) = offer;
    entry->ProductId = offer.Tiers[index].ProductId;
    entry->OfferType = offer.Type();
    entry->Identifier = offer.Identifier;
    entry->TierIndex = index;
    entry->Newbie = offer.Newbie;
    entry->ActivationCount = offer.ExtraData.IterationCount;
    return entry;
}

// These five fields together name an entry. The deadline and the counters are left out, so an
// entry is still found after they change. The tuple holds references and must not outlive the
// entry.
auto IdentityOfEntry(const OfferCacheData& entry) {
    return std::tie(entry.OfferType, entry.TierIndex, entry.ProductId, entry.Newbie, entry.Identifier);
}

} // namespace

void SpecialOfferService::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, &SpecialOfferService::OnLoadCompleted);
}

void SpecialOfferService::OnLoadCompleted() {
    const auto offers = _library->GetAll<SpecialOfferData>();
    const auto isWithdrawn = [&](const CacheEntry& entry) {
        return !offers.Find([&](const SpecialOfferData& offer) {
            // A tiered offer has an empty ProductId() while its entries hold the product of their
            // own tier, so comparing products would remove them all. For these the identifier
            // alone decides.
            const bool bothTiered = entry->OfferType == Kind::Tiered && offer.Type() == Kind::Tiered;
            return offer.Identifier == entry->Identifier && (bothTiered || offer.ProductId() == entry->ProductId);
        });
    };
    if (std::erase_if(Cache(), isWithdrawn) > 0)
        _signal->Fire<OfferExpiredSignal>();
}

void SpecialOfferService::Tick() {
    constexpr int FramesBetweenChecks = 60;
    if (++_framesSinceCheck < FramesBetweenChecks)
        return;
    _framesSinceCheck = 0;
    CheckExpiry();
}

// Expired marks an entry as reported, so each one raises the signal only once, and several that
// end together share one signal. The entry itself stays, and with it the bought count.
void SpecialOfferService::CheckExpiry() {
    bool anyExpired = false;
    for (const CacheEntry& entry : Cache())
        if (!entry->IsActive() && !entry->Expired)
            anyExpired = entry->Expired = true;
    if (anyExpired)
        _signal->Fire<OfferExpiredSignal>();
}

SpecialOfferService::Offers
SpecialOfferService::Select(Kind kind, const std::function<bool(const SpecialOfferData&)>& matches) const {
    // The result shares the library's offers and does not copy them. The building event filter
    // comes last because it changes the offer, and only offers that pass the other tests should be
    // changed.
    Offers selected;
    for (const Offer& offer : _library->GetAll<SpecialOfferData>())
        if (offer->Type() == kind && matches(*offer) && SellsKnownProducts(*offer) &&
            FilterBuildingEventCurrency(*offer))
            selected.push_back(offer);
    return selected;
}

bool SpecialOfferService::SellsKnownProducts(const SpecialOfferData& offer) const {
    return std::ranges::all_of(offer.Tiers, [&](const OfferTierData& tier) {
        // A tier without a product is free or paid with currency, which only a tiered offer may
        // have. One unknown product hides the whole offer.
        return tier.ProductId.empty() ? offer.Type() == Kind::Tiered
                                      : _commerce->GetCommerceTarget(tier.ProductId).has_value();
    });
}

// Outside the building event this removes toolboxes from the library's own offer, and they do not
// return when the event starts; only a new list brings them back. A tier with coins and a toolbox
// keeps the coins, while a tier of toolboxes alone drops the whole offer for good.
bool SpecialOfferService::FilterBuildingEventCurrency(SpecialOfferData& offer) const {
    if (_events->IsEventActive(TlEventType::Building))
        return !offer.Dropped;
    for (OfferTierData& tier : offer.Tiers)
        if (!offer.Dropped && std::erase_if(tier.Items, std::mem_fn(&PlayerCurrency::IsToolbox)) > 0)
            offer.Dropped = tier.Items.empty();
    return !offer.Dropped;
}

SpecialOfferService::Offers SpecialOfferService::GetActiveOffers() const {
    // Offers that have reached their limit are still included, so callers that sell must ask
    // IsWithinLimit.
    return Select(Kind::Simple, [](const auto& offer) { return offer.IsActive() && !HasPlaceOfItsOwn(offer); });
}

SpecialOfferService::Offers SpecialOfferService::GetActivePopupOffers() {
    return Select(Kind::Simple,
                  [this](const auto& offer) { return offer.IsActive() && offer.IsPopup() && IsWithinLimit(offer); });
}

SpecialOfferService::Offers SpecialOfferService::GetActivePyramidOffers() const {
    return Select(Kind::Simple,
                  [](const auto& offer) { return offer.IsActive() && offer.Display == Display::PyramidOffer; });
}

SpecialOfferService::Offers SpecialOfferService::GetActiveTieredOffers() const {
    return Select(Kind::Tiered, &SpecialOfferData::IsActive);
}

SpecialOfferService::Offer SpecialOfferService::GetActiveSimpleOffer() const {
    return FirstToEnd(Select(Kind::Simple, &SpecialOfferData::IsActive));
}

SpecialOfferService::Offer SpecialOfferService::GetActiveSimpleOffer(std::string_view productId, bool simpleId) const {
    return FirstToEnd(Select(Kind::Simple, [&](const auto& offer) {
        // With simpleId the caller passes the code that GetIapCode makes of a product id,
        // otherwise the id itself.
        return offer.IsActive() &&
               (simpleId ? CommerceService::GetIapCode(offer.ProductId()) : offer.ProductId()) == productId;
    }));
}

// Bypasses Select, so the offer found may have ended or hold an unknown product. Callers have to
// check that themselves.
SpecialOfferService::Offer SpecialOfferService::GetOfferByDbId(std::string_view productDbId) const {
    return _library->GetAll<SpecialOfferData>().Find([&](const SpecialOfferData& offer) {
        return offer.Type() != Kind::None && offer.ProductDbId() == productDbId;
    });
}

SpecialOfferService::Offer SpecialOfferService::GetBestValueActiveOffer(bool badgeOfferOnly) {
    return BestValueOf(badgeOfferOnly ? GetActivePopupOffers() : GetActiveOffers());
}

SpecialOfferService::Offer SpecialOfferService::GetBestValueActiveOfferByCurrency(CurrencyType type) {
    Offers offers = GetActiveOffers();
    std::erase_if(offers, [&](const Offer& offer) {
        // Only the regular goods count here, not the bonus. Select yields Simple offers, so the
        // first tier exists.
        return std::ranges::count(offer->Tiers.front().Items, type, &PlayerCurrency::Type) == 0;
    });
    return BestValueOf(offers);
}

SpecialOfferService::Offer SpecialOfferService::BestValueOf(const Offers& offers) {
    // No offer counts as 0, so one whose multiplier is 0 or less is never chosen. Among equals the
    // first stays: of 2, 5 and 5 it is the first 5.
    const auto valueOf = [](const Offer& offer) { return offer ? offer->Tiers.front().VisualMultiplier : 0; };
    Offer best;
    for (const Offer& offer : offers)
        if (IsWithinLimit(*offer) && valueOf(offer) > valueOf(best))
            best = offer;
    return best;
}

SpecialOfferService::Offer SpecialOfferService::GetShortestTieredOffer() const {
    return FirstToEnd(GetActiveTieredOffers());
}

SpecialOfferService::Offer SpecialOfferService::GetTieredOffer(int identifier) const {
    const Offers offers = GetActiveTieredOffers();
    const auto found = std::ranges::find(offers, identifier, &SpecialOfferData::Identifier);
    return found == offers.end() ? nullptr : *found;
}

// With an IterationCount of 3, an entry that still has 3 activations is untouched, and its
// deadline is cleared. It remains available because HasActivations accepts either activations left
// or a running deadline.
SpecialOfferService::Offer SpecialOfferService::GetActiveOutOfSpinsOffer() {
    // Its time does not run until an activation has been spent.
    for (const Offer& offer :
         Select(Kind::Simple, [](const auto& offer) { return offer.Display == Display::OutOfSpinsOffer; }))
        if (const CacheEntry entry = GetCachedOffer(*offer, 0);
            entry->ActivationCount == offer->ExtraData.IterationCount)
            entry->ValidUntil = {};
    return GetOutOfOffer(Display::OutOfSpinsOffer);
}

// The offer's own deadline is not asked here; the cached entry decides. Looking creates the entry
// if there was none, with the full number of activations. Simple offers have exactly one tier, so
// index 0 cannot give null.
SpecialOfferService::Offer SpecialOfferService::GetOutOfOffer(Display display) {
    const Offers offers = Select(Kind::Simple, [&](const auto& offer) {
        return offer.Display == display && GetCachedOffer(offer, 0)->HasActivations() && IsWithinLimit(offer);
    });
    return offers.empty() ? nullptr : offers.front();
}

SpecialOfferService::Offers SpecialOfferService::GetActiveOutOfSpinsFallbackOffers() {
    return Select(Kind::Simple, [this](const auto& offer) {
        // The entry's deadline counts, which is the one copied when the entry was created.
        return offer.Display == Display::OutOfSpinsFallbackOffer && GetCachedOffer(offer, 0)->IsActive() &&
               IsWithinLimit(offer);
    });
}

// A MaxCount of 3 allows purchases while 0, 1 or 2 have been made; 0 sets no limit. An offer
// without tiers cannot be bought at all.
bool SpecialOfferService::IsWithinLimit(const SpecialOfferData& offer) {
    if (offer.Tiers.empty())
        return false;
    const int bought = GetOfferBoughtAmount(offer, 0);
    const int limit = offer.Tiers.front().MaxCount;
    return limit < 1 || bought < limit;
}

bool SpecialOfferService::AllOffersBought() {
    return std::ranges::any_of(GetActiveOffers(), [this](const Offer& offer) { return !IsWithinLimit(*offer); });
}

// Unlocks at the second time out of spins or at 40 spins, whichever comes first: once out with 39
// spins is still locked.
bool SpecialOfferService::IsSpecialOfferContentLocked() const {
    const auto stats = _library->Get<GameStats>();
    return stats->TotalTimesOutOfSpins <= 1 && stats->TotalSpins < 40;
}

// Gives the profile's own list, which can be changed even from const methods. A loop over it must
// not call GetCachedOffer, which may append and so invalidate the loop's iterators.
std::vector<SpecialOfferService::CacheEntry>& SpecialOfferService::Cache() const {
    return _library->Get<OfferCache>()->OfferCacheDatas;
}

// The fresh entry serves as the search key and is stored only when no equal one exists. The
// pointer is shared with the profile, so changes made through it are kept there. An existing entry
// is returned as it is, with its old deadline and counters.
SpecialOfferService::CacheEntry SpecialOfferService::GetCachedOffer(const SpecialOfferData& offer, int index) {
    CacheEntry fresh = NewCacheEntry(offer, index);
    if (!fresh)
        return nullptr;
    for (const CacheEntry& entry : Cache())
        if (IdentityOfEntry(*entry) == IdentityOfEntry(*fresh))
            return entry;
    return Cache().emplace_back(std::move(fresh));
}

// Even asking for the count adds an entry for an offer not met before.
int SpecialOfferService::GetOfferBoughtAmount(const SpecialOfferData& offer, int index) {
    const CacheEntry entry = GetCachedOffer(offer, index);
    return entry ? entry->AmountBought : 0;
}

void SpecialOfferService::IncreaseOfferBoughtAmount(const SpecialOfferData& offer, int index) {
    if (const CacheEntry entry = GetCachedOffer(offer, index))
        ++entry->AmountBought;
}

void SpecialOfferService::ClearOfferCache() {
    Cache().clear();
}

std::optional<std::string> SpecialOfferService::TryGiveTierOffer(const SpecialOfferData& offer, OfferTierData tier,
                                                                 int tierIndex) {
    // The check comes before any change, so a player who cannot pay loses nothing and the count
    // stays as it was.
    if (!tier.Cost.IsEmpty() && !_currency->CanWithdraw(tier.Cost))
        return std::nullopt;
    const auto context = CurrencyOperationContext::FreeTieredOffer();
    const std::vector<PlayerCurrency> items = GetAdjustedCoinAmount(tier.Items);
    IncreaseOfferBoughtAmount(offer, tierIndex);
    _currency->TryWithdraw({context, tier.Cost});
    for (const PlayerCurrency& item : items) {
        _currency->TryDeposit(item, context);
        // Shield minutes also advance an achievement, by the number of minutes given.
        if (item.Type == CurrencyType::ShieldMinutes)
            _signal->Fire(IncrementAchievementSignal{AchievementType::Shields, item.Count});
    }
    return DescribeItems(items);
}

// Each item ends in "; ", the last one too, and no items give an empty text.
std::string SpecialOfferService::DescribeItems(const std::vector<PlayerCurrency>& items) {
    std::string text;
    for (const PlayerCurrency& item : items)
        text += Format("{}:{}; ", ToString(item.Type), item.Count);
    return text;
}

void SpecialOfferService::TryAddOffersToSeen(const Offers& offers) {
    for (const Offer& offer : offers) {
        if (offer->Tiers.empty() || GetOfferBoughtAmount(*offer, 0) >= offer->Tiers.front().MaxCount)
            continue;
        const auto [entry, isNew] =
            _popupHistory->GetNewlyCreated(PopupHistoryTarget::SpecialOfferSeen(offer->ProductId()));
        // The history is keyed by product, so an offer seen before, or a second one with the same
        // product, sends no further event.
        if (!isNew)
            continue;
        _eventQueue->Enqueue("special-offer-started", offer->ProductId());
        entry->Information.LastSeen = ServerTime::Now();
        StartPackSeen = true;
    }
}

void SpecialOfferService::ClearSpecialOfferInfoBubbles() {
    for (const Offer& offer : GetActiveOffers())
        _popupHistory->ChangeShowInfo(PopupHistoryTarget::SpecialOfferSeen(offer->ProductId()), PopupShowInfo::Hide);
}

// The id has to equal the stored one exactly, as no shortening is done here.
std::optional<std::string> SpecialOfferService::TryGetPriceFromHistory(std::string_view productId) const {
    const auto cache = _library->Get<LocalCache>();
    if (!cache)
        return std::nullopt;
    const auto& products = cache->StoreProductHistory.Products;
    const auto found = std::ranges::find(products, productId, &StoreProduct::ProductID);
    return found == products.end() ? std::nullopt : std::optional(found->localizedPriceString);
}

int SpecialOfferService::GetOfferBackgroundNumber(std::string_view background) {
    // Only the length of the prefix is used, not its letters. "SpecialOfferBG7" gives 7, and the
    // bare prefix or a rest that is no number gives 0.
    constexpr size_t PrefixLength = std::string_view("SpecialOfferBG").size();
    return background.size() > PrefixLength ? ParseInt(background.substr(PrefixLength)).value_or(0) : 0;
}

SpecialOfferData SpecialOfferService::CreateLocalSpecialOfferData(bool newbie, std::string theme, std::string title,
                                                                  std::string subtitle1, int id, int validFor,
                                                                  int available, double multiplier,
                                                                  double oldMultiplier,
                                                                  std::vector<PlayerCurrency> itemList,
                                                                  std::vector<PlayerCurrency> bonusList) {
    SpecialOfferData offer;
    offer.Newbie = newbie;
    // Theme is copied here because the tier below takes the string itself by moving it.
    offer.Theme = theme;
    offer.Title = std::move(title);
    offer.Subtitle1 = std::move(subtitle1);
    offer.Identifier = id;
    offer.ValidUntil = ServerTime::Now() + TimeSpan::FromHours(validFor);
    offer.ShowDuration = false;
    // No activations, so an entry cached from this offer is available only while its deadline
    // runs.
    offer.ExtraData = {0, 0};
    offer.Tiers.push_back({.ProductId = "offer31",
                           .Theme = std::move(theme),
                           .MaxCount = available,
                           .VisualMultiplier = multiplier,
                           .OldPriceMultiplier = oldMultiplier,
                           .Items = std::move(itemList),
                           .Bonus = std::move(bonusList)});
    return offer;
}

void SpecialOfferService::CreateNewbieCachedOffer(const SpecialOfferData& offer, int index) {
    if (const CacheEntry entry = NewCacheEntry(offer, index)) {
        // NewCacheEntry takes the flag from the offer, so it is set again here for an offer that
        // was not marked. The entry's OfferType still follows the offer as passed.
        entry->Newbie = true;
        entry->ActivationCount = 0;
        Cache().push_back(entry);
    }
}

bool SpecialOfferService::CheckCacheForNewbieOffer(SpecialOfferData& offer) const {
    const auto entry = std::ranges::find_if(Cache(), &OfferCacheData::Newbie);
    if (entry == Cache().end())
        return false;
    // An offer made anew on the device counts its hours from now. Taking over the saved deadline
    // keeps the first end instead of starting the time again.
    offer.ValidUntil = (*entry)->ValidUntil;
    return true;
}

bool SpecialOfferService::IsShortestTieredOffer(const std::string& productDbId) const {
    const auto offer = GetShortestTieredOffer();
    return offer && offer->ProductDbId() == productDbId;
}
