#include "commerce/shop/window/DealsPage.h"

#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/ShopService.h"
#include "data/SyncSignals.h"
#include "engine/di/SignalBus.h"
#include "shell/popups/PopupOrchestrator.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiBlueprintType.h"

void DealsPage::Listen() {
    _signal->Subscribe<InAppsInitializedSignal>(this, &DealsPage::Invalidate);
    _signal->Subscribe<SpecialOffersUpdatedSignal>(this, &DealsPage::Invalidate);
    _signal->Subscribe<ServerSyncCompletedSignal>(
        this, [this](const ServerSyncCompletedSignal& sync) { _awaitsClearScreen |= sync.Type != SyncType::TimeOnly; });
    _signal->Subscribe<PurchaseExecutedSignal>(
        this, [this](const PurchaseExecutedSignal& purchase) { _needsUpdate |= purchase.IsSuccess(); });
    _signal->Subscribe<ScreenChangedSignal>(this, [this](const ScreenChangedSignal& screen) {
        _needsUpdate |= screen.Type == UiBlueprintType::PurchaseSuccess;
    });
}

void DealsPage::Update(RegularShopViewData& page) {
    if (_needsUpdate || (_awaitsClearScreen && !_popups->HasAnyPopupUp())) {
        _needsUpdate = _awaitsClearScreen = false;
        _activeOffers = _shop->SetSpecialOfferShop(page);
        page.Dirtied.Invoke();
    }
    UpdateTimers(page);
}

void DealsPage::UpdateTimers(const RegularShopViewData& page) {
    for (const auto& offer : _activeOffers) {
        _needsUpdate |= !offer->IsActive();
        const std::string id = offer->ProductDbId();
        for (const auto& card : page.SpecialOfferViewDatas)
            if (card->BuyData.ProductDbId == id && !card->TimerData->Disabled)
                card->TimerData->SetTimeLeft(offer->VisualTimeLeft());
    }
}
