/*
 * Enters the shop's offers and the piggy bank's windows in the popup chain. Each entry is a
 * callback that returns true when it opened something. _specialOffersChecked links the sync signal
 * with TryOffers: a sync that brings more than the time makes the special offer due again.
 */
#include "commerce/popups/CommercePopups.h"

#include "commerce/offers/SpecialOfferService.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "core/time/ServerTime.h"
#include "data/SyncSignals.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "shell/popups/PopupChain.h"
#include "ui/windows/UiBlueprintType.h"

REGISTER_SERVICE(CommercePopups);

void CommercePopups::Initialize() {
    _signal->Subscribe<ServerSyncCompletedSignal>(this, [this](const auto& sync) {
        if (sync.Type != SyncType::TimeOnly)
            _specialOffersChecked = false;
    });
    _chain->Add({"offers", PopupStage::Offers, 10, [this] { return TryOffers(); }});
    _chain->Add({"piggy bank", PopupStage::News, 10, [this] { return _piggyBank->ShouldShowAnyPiggyBankPopup(); }});
    _chain->AddReset({50, UiBlueprintType::SpecialOffer, [this] { _offers->Reset(); }});
    _chain->OnReshow([this] { _offers->SilentOfferSkip = false; });
}

bool CommercePopups::TryOffers() {
    if (_configManifestService->InGroup(ConfigManifestService::BOARD_GAME))
        return false;
    const bool boughtJustNow = (ServerTime::Now() - _offers->LastPurchaseTimestamp).TotalMinutes() <= 2;
    // The order matters. Within two minutes of a purchase the flag is not touched, so the special
    // offer stays due for later; otherwise the flag is spent even if no offer opens. The tiered
    // offer below is tried in both cases.
    if (!boughtJustNow && !std::exchange(_specialOffersChecked, true) && _offers->ShowSpecialOffer())
        return true;
    return _offers->ShowTieredOffer();
}
