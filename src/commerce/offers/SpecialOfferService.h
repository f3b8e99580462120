#pragma once

#include "commerce/offers/OfferCache.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "shell/history/HistorySources.h"

class CommerceService;
class EventQueue;
class Library;
class PlayerCurrencyService;
class PopupHistoryService;
class SignalBus;

struct SpecialOfferPurchase {
    /// Unix seconds.
    int64_t Timestamp = 0;
    std::string ProductId;
};

/// Says which of the server's offers are on sale, and keeps the profile's record of them in step. It opens no window.
///
/// A lookup gives null, or an empty list, when nothing qualifies. None finds an offer without tiers, or one that
/// sells a product which the game's tables lack.
class SpecialOfferService final : public Owner, public IInitializable, public ITickable, public IOfferHistory {
public:
    using Offer = std::shared_ptr<SpecialOfferData>;
    using Offers = std::vector<Offer>;
    using CacheEntry = std::shared_ptr<OfferCacheData>;

    void Initialize() override;
    void Tick() override;

    /// The simple offers of shop and popups, sold out or not.
    Offers GetActiveOffers() const;
    /// Those of the popup that are not sold out.
    Offers GetActivePopupOffers();
    Offers GetActivePyramidOffers() const;
    Offers GetActiveTieredOffers() const;
    /// The one that ends first.
    Offer GetActiveSimpleOffer() const;
    Offer GetActiveSimpleOffer(std::string_view productId, bool simpleId) const;
    /// The offer that a buy button or an order names, even if its time has run out since.
    Offer GetOfferByDbId(std::string_view productDbId) const;
    Offer GetBestValueActiveOffer(bool badgeOfferOnly);
    Offer GetBestValueActiveOfferByCurrency(CurrencyType type);
    Offer GetShortestTieredOffer() const;
    bool IsShortestTieredOffer(const std::string& productDbId) const override;
    bool WasStartPackSeen() const override { return StartPackSeen; }
    Offer GetTieredOffer(int identifier) const;

    // The "out of" offers go by their activations, not by their own end.
    Offer GetActiveOutOfSpinsOffer();
    Offer GetOutOfChipsOffer() { return GetOutOfOffer(Display::OutOfTeamTokens); }
    Offer GetOutOfSpinTokensOffer() { return GetOutOfOffer(Display::OutOfSpinTokens); }
    Offer GetOutOfRollsOffer() { return GetOutOfOffer(Display::OutOfRolls); }
    Offers GetActiveOutOfSpinsFallbackOffers();
    bool IsBoardGameSpecialOfferAvailable() { return GetOutOfRollsOffer() != nullptr; }

    /// The first tier can still be bought.
    bool IsWithinLimit(const SpecialOfferData& offer);
    /// True as soon as one offer is sold out.
    bool AllOffersBought();
    bool IsSpecialOfferContentLocked() const;

    /// Makes the entry if there is none. A tier that does not exist is an error, and gives null.
    CacheEntry GetCachedOffer(const SpecialOfferData& offer, int index);
    int GetOfferBoughtAmount(const SpecialOfferData& offer, int index);
    void IncreaseOfferBoughtAmount(const SpecialOfferData& offer, int index);
    void ClearOfferCache();

    /// Grants a tier that is free or paid with currency, and describes its goods for telemetry. Nothing when the
    /// player cannot pay.
    std::optional<std::string> TryGiveTierOffer(const SpecialOfferData& offer, OfferTierData tier, int tierIndex);
    /// "Coins:500; Energy:3; "
    static std::string DescribeItems(const std::vector<PlayerCurrency>& items);
    /// Every offer's goods pass through here before they are shown, ordered or granted.
    static std::vector<PlayerCurrency> GetAdjustedCoinAmount(std::vector<PlayerCurrency> items) { return items; }

    void TryAddOffersToSeen(const Offers& offers);
    void ClearSpecialOfferInfoBubbles();
    void Reset() { HasShownTieredOffer = HasShownNewbieOffer = false; }
    /// The price that the store gave last time.
    std::optional<std::string> TryGetPriceFromHistory(std::string_view productId) const;
    /// 12 for "SpecialOfferBG12"; 0 without a number.
    static int GetOfferBackgroundNumber(std::string_view background);

    /// `validFor` is in hours.
    static SpecialOfferData CreateLocalSpecialOfferData(bool newbie, std::string theme, std::string title,
                                                        std::string subtitle1, int id, int validFor, int available,
                                                        double multiplier, double oldMultiplier,
                                                        std::vector<PlayerCurrency> itemList,
                                                        std::vector<PlayerCurrency> bonusList = {});
    void CreateNewbieCachedOffer(const SpecialOfferData& offer, int index);
    /// Gives the offer the end of its first showing. False if it has not been shown.
    bool CheckCacheForNewbieOffer(SpecialOfferData& offer) const;

    // No offer comes up by itself, and none has a badge.
    bool ShowSpecialOffer() const { return false; }
    bool ShowTieredOffer() const { return false; }
    bool ShowPyramidOffer() const { return false; }
    bool IsSpecialActive() const { return false; }
    bool IsTieredOfferActive() const { return false; }
    /// The time that is left.
    std::optional<TimeSpan> IsPyramidOfferActive() const { return std::nullopt; }
    /// When it ends.
    std::optional<DateTime> IsNewbieOfferActive() const { return std::nullopt; }
    /// The best offer, and whether it is to be shown.
    std::pair<Offer, bool> CheckIfHaveOutOfPopupOffer() { return {GetBestValueActiveOffer(false), false}; }
    CacheEntry CreateOutOfSpinsOfferCache(const SpecialOfferData& offer) const { return nullptr; }

    /// A purchase is noted twice: when it starts and when it completes.
    std::vector<SpecialOfferPurchase> SessionPurchases;
    bool HasShownTieredOffer = false;
    bool HasShownNewbieOffer = false;
    /// An offer was seen for the first time in this run.
    bool StartPackSeen = false;
    /// When the player last collected a purchase.
    DateTime LastPurchaseTimestamp;
    bool SilentOfferSkip = false;

private:
    using Display = SpecialOfferData::DisplayType;
    using Kind = SpecialOfferData::OfferType;

    /// The offers of a kind that can be sold and that `matches`, in the server's order.
    Offers Select(Kind kind, const std::function<bool(const SpecialOfferData&)>& matches) const;
    bool SellsKnownProducts(const SpecialOfferData& offer) const;
    /// False for an offer that the removal of its toolboxes leaves with an empty tier.
    bool FilterBuildingEventCurrency(SpecialOfferData& offer) const;
    Offer GetOutOfOffer(Display display);
    Offer BestValueOf(const Offers& offers);
    std::vector<CacheEntry>& Cache() const;
    void OnLoadCompleted();
    void CheckExpiry();

    Inject<Library> _library;
    Inject<class EventService> _events;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signal;
    Inject<PlayerCurrencyService> _currency;
    Inject<PopupHistoryService> _popupHistory;
    Inject<CommerceService> _commerce;

    int _framesSinceCheck = 0;
};
