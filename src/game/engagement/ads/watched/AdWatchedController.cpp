/*
 * Shows what a watched video paid. Open keeps the ad type, OnOpen turns that type's rewards into
 * view data, and the window's group gives each reward to an item view that draws icon and amount.
 */
#include "game/engagement/ads/watched/AdWatchedController.h"

#include "economy/rewards/CurrencyIconView.h"
#include "engine/ui/Label.h"
#include "game/engagement/ads/AdService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(AdWatchedController);
REGISTER_WINDOW_KIND(AdWatched, {.SubPopup = true});
REGISTER_COMPONENT(AdWatchedWindow);
REGISTER_COMPONENT(AdWatchedItemView);
REGISTER_COMPONENT(AdWatchedItemGroup);

void AdWatchedController::Open(const std::any& parameters) {
    // Only a parameter held as std::string matches; with any other type the earlier ad type stays
    // in use. It is stored before the base class opens the window, so OnOpen finds it.
    if (const auto* type = std::any_cast<std::string>(&parameters))
        _adType = *type;
    WiredController::Open(parameters);
}

void AdWatchedController::OnWindowBound() {
    On("CLOSE", &AdWatchedController::Dismiss);
}

void AdWatchedController::OnOpen() {
    AdWatchedViewData state;
    for (const PlayerCurrency& reward : _adService->GetRewards(_adType))
        state.Rewards.push_back({false, reward});
    SetState(state);
}

void AdWatchedWindow::SetState(const ViewData& state) {
    _rewardGroup->SetState(state.Rewards);
}

void AdWatchedItemView::Render() {
    _image->Show(IconAsset::SpecialOfferMain(State.Currency.Type));
    _amount->SetText(Localization::Instance().GetLocalizedText(State.Currency));
}
