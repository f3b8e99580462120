#pragma once

#include "commerce/offers/OfferCounter.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/offers/views/SpecialOfferView.h"
#include "economy/CurrencyOperationContext.h"

class EventQueue;
class Library;

/// How one "out of" popup shows a server's offer; the popups differ only in these.
struct OutOfOfferStyle {
    /// The heading over the offer; empty where the offer's own title, subtitles and layout are shown.
    std::string OutOfTitleKey;
    /// The bought count and the time left are read from the offer's saved entry, and sold out keeps the old price.
    bool FromCacheEntry = false;
    /// The theme's background and layout, else the offer's theme and the plain layout.
    bool ThemeVisuals = true;
    /// Goods in a layout from number 1 on are written short, as it has less room.
    bool FollowLayout = true;
    /// Goods shown with their icons, chests aside.
    SpecialOfferCurrencySubTarget SubTarget = SpecialOfferCurrencySubTarget::Main;
};

/// Turns an offer into the record of the shared offer view, and buys it. A member of each popup that shows one.
class OutOfOffer {
public:
    /// Nothing while the store has no price for the offer's product.
    std::optional<SpecialOfferViewData> Build(const SpecialOfferData& offer, const OutOfOfferStyle& style) const;
    std::optional<std::string> GetOldPrice(const SpecialOfferData& offer) const { return _counter.GetOldPrice(offer); }

    /// Orders the offer's goods and asks the store for its product.
    void Buy(const SpecialOfferData& offer, const std::string& telemetry, const CurrencyOperationContext& context) {
        Buy(offer.ProductId(), &offer, offer.ProductDbId(), telemetry, context);
    }
    /// Without an offer only the product is asked for. `productDbId` names the offer in the order.
    void Buy(const std::string& productId, const SpecialOfferData* offer, const std::string& productDbId,
             const std::string& telemetry, const CurrencyOperationContext& context);
    /// The telemetry of an offer shown.
    void SendEvent(const SpecialOfferData& offer);

private:
    Inject<CommerceService> _commerce;
    Inject<EventQueue> _eventQueue;
    Inject<InAppPurchaseService> _inApps;
    Inject<Library> _library;
    Inject<SpecialOfferService> _offers;
    Inject<SpecialOfferSettings> _settings;
    OfferCounter _counter;
};
