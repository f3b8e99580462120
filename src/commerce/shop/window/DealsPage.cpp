/*
 * Rebuilds the page of deals when its offers may have changed and keeps the countdowns on its
 * cards running in between. Signals merely raise flags, so several of them before an Update cost a
 * single rebuild. The two flags differ in patience: _needsUpdate is acted on at once, while
 * _awaitsClearScreen holds a rebuild back until no popup is up. The lists _activeOffers and _told
 * run in parallel by index.
 */
#include "commerce/shop/window/DealsPage.h"

#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/ShopService.h"
#include "data/SyncSignals.h"
#include "engine/di/SignalBus.h"
#include "net/Countdown.h"
#include "shell/popups/PopupOrchestrator.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiBlueprintType.h"

void DealsPage::Listen() {
    _signal->Subscribe<InAppsInitializedSignal>(this, &DealsPage::Invalidate);
    _signal->Subscribe<SpecialOffersUpdatedSignal>(this, &DealsPage::Invalidate);
    _signal->Subscribe<ServerSyncCompletedSignal>(
        this, [this](const ServerSyncCompletedSignal& sync) { _awaitsClearScreen |= sync.Type != SyncType::TimeOnly; });
    // The result is or-ed in, so a failed purchase does not wipe out a request that is already
    // pending.
    _signal->Subscribe<PurchaseExecutedSignal>(
        this, [this](const PurchaseExecutedSignal& purchase) { _needsUpdate |= purchase.IsSuccess(); });
    _signal->Subscribe<ScreenChangedSignal>(this, [this](const ScreenChangedSignal& screen) {
        _needsUpdate |= screen.Type == UiBlueprintType::PurchaseSuccess;
    });
}

void DealsPage::Update(RegularShopViewData& page) {
    if (_needsUpdate || (_awaitsClearScreen && !_popups->HasAnyPopupUp())) {
        // Both flags are cleared before the build, so a request raised while it runs is kept for
        // the next call.
        _needsUpdate = _awaitsClearScreen = false;
        _activeOffers = _shop->SetSpecialOfferShop(page);
        // Forgetting what was told makes UpdateTimers treat each offer as changed, so the new
        // cards get their texts in this same call.
        _told.clear();
        page.Dirtied.Invoke();
    }
    UpdateTimers(page);
}

void DealsPage::UpdateTimers(const RegularShopViewData& page) {
    // A timer's text is formatted again only once the whole seconds that it shows have changed.
    _told.resize(_activeOffers.size());
    bool retold = false;
    for (size_t at = 0; at < _activeOffers.size(); ++at) {
        const auto& offer = _activeOffers[at];
        // An offer that has run out is noticed here, and the page is rebuilt on the next Update.
        _needsUpdate |= !offer->IsActive();
        // Without a shown duration the time left stays zero, so such an offer is told once and
        // then left alone.
        const TimeSpan left = offer->ShowDuration ? Countdown::Left(offer->ValidUntil) : TimeSpan();
        Told& told = _told[at];
        if (!told.Known || told.Left != left || told.Shown != offer->ShowDuration) {
            told = {.Known = true, .Shown = offer->ShowDuration, .Left = left, .Text = offer->VisualTimeLeft()};
            retold = true;
        }
    }
    // Once the page is built only this writes its cards' timers: they are told again when a text may have changed.
    if (!retold)
        return;
    for (size_t at = 0; at < _activeOffers.size(); ++at) {
        const std::string id = _activeOffers[at]->ProductDbId();
        for (const auto& card : page.SpecialOfferViewDatas)
            if (card->BuyData.ProductDbId == id && !card->TimerData->Disabled &&
                card->TimerData->TimeLeft != _told[at].Text)
                card->TimerData->SetTimeLeft(_told[at].Text);
    }
}
