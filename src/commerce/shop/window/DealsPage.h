#pragma once

#include "commerce/offers/SpecialOfferService.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"

#include <string>
#include <vector>

class PopupOrchestrator;
class ShopService;
struct RegularShopViewData;

/// Keeps a page of deals true to the offers. It is rebuilt when they may have changed; in between only its timers run.
class DealsPage : public Owner {
public:
    void Listen();
    void Invalidate() { _needsUpdate = true; }
    /// For every frame in which the page's window is updated.
    void Update(RegularShopViewData& page);

private:
    void UpdateTimers(const RegularShopViewData& page);

    Inject<PopupOrchestrator> _popups;
    Inject<ShopService> _shop;
    Inject<SignalBus> _signal;

    /// What the timers of each of `_activeOffers` were last told, and the time left that the text tells.
    struct Told {
        bool Known = false;
        bool Shown = false;
        TimeSpan Left;
        std::string Text;
    };

    SpecialOfferService::Offers _activeOffers;
    std::vector<Told> _told;
    bool _needsUpdate = true;
    /// A sync came while a popup was up, and the cards may be those of offers that are gone.
    bool _awaitsClearScreen = false;
};
