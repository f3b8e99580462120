/*
 * Fills one window with either a special offer or the regular purchase row and the wait for free
 * energy. InitState chooses between them, on opening and again once in-app purchases are ready,
 * and OnUpdate then keeps the matching timer running. `_state` holds both halves, with the unused
 * one disabled. `_closeAndCheckPopups` decides whether OnClose hands control back to the slot
 * machine.
 */
#include "game/engagement/outof/spins/OutOfSpinsController.h"

#include "commerce/offers/OfferAutomation.h"
#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "game/engagement/outof/OutOfControllerHelper.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/ISlotMachine.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(OutOfSpinsController);
REGISTER_WINDOW_KIND(OutOfSpins, {.PopupRank = 3, .BackCloses = false, .TapOutsideCloses = false});

void OutOfSpinsController::Open(const std::any& parameters) {
    const auto* action = std::any_cast<::GameAction>(&parameters);
    if (!action)
        return ClosePopup();
    // Stored before the base class opens, since OnOpen leads to SetAsRegularView, which looks up
    // the rows for this action.
    GameAction = *action;
    WiredController::Open(parameters);
}

void OutOfSpinsController::OnWindowBound() {
    On(OutOfSpinsRegularView::EventBuySpinsButton, &OutOfSpinsController::BuySpins);
    On(SpecialOfferBuyView::EventBuy, &OutOfSpinsController::OnBuyPressed);
    On("CLOSE", &OutOfSpinsController::ClosePopup);
    // The price and its loading state come from the purchase service, so an open popup is filled
    // again when that service reports ready.
    _signal->Subscribe<InAppsInitializedSignal>(this, [this] {
        if (IsOpen())
            InitState();
    });
    // After a successful purchase OnClose leaves the slot machine alone.
    _signal->Subscribe<PurchaseExecutedSignal>(this, [this](const PurchaseExecutedSignal& result) {
        if (result.IsSuccess())
            _closeAndCheckPopups = false;
    });
}

void OutOfSpinsController::OnOpen() {
    const auto stats = _data->Get<GameStats>();
    // A count of 1 gives false, so the first time out of spins closes without a follow-up; 2 or
    // more gives true, and missing stats give false.
    _closeAndCheckPopups = stats && stats->TotalTimesOutOfSpins > 1;
    InitState();
}

void OutOfSpinsController::InitState() {
    const auto [offer, show] = _specialOfferService->CheckIfHaveOutOfPopupOffer();
    _hasActiveOffer = show && offer;
    if (_hasActiveOffer) {
        _offerView.SendEvent(*offer);
        SetAsSpecialOfferView(*offer);
    } else {
        SetAsRegularView();
    }
    // Filling the regular view may have closed the popup, so this looks again before pushing the
    // state.
    if (IsOpen())
        SetState(_state);
}

void OutOfSpinsController::SetAsSpecialOfferView(const SpecialOfferData& offer) {
    auto view = _offerView.Build(offer, {.OutOfTitleKey = "YouAreOutOfSpins"});
    // An offer that cannot be built falls back to the regular row; clearing the flag also moves
    // OnUpdate to the energy timer.
    if (!view) {
        _hasActiveOffer = false;
        return SetAsRegularView();
    }
    _state.RegularData.Disabled = true;
    _state.OfferData = {std::move(*view)};
}

void OutOfSpinsController::SetAsRegularView() {
    _state.OfferData.SpecialOfferData.Disabled = true;
    _state.OfferData.Disabled = true;
    _state.RegularData.Disabled = false;
    std::vector<OutOfItemViewData> rows;
    if (!_outOfControllerHelper->GetOfferItems(GameAction, 2, rows) || rows.empty()) {
        // The row goes while the popup closes, so that it never shows without a reward or a price.
        _state.RegularData.Disabled = true;
        return ClosePopup();
    }
    // Only the first row is offered; its target comes back to BuySpins with the button's event.
    const OutOfItemViewData& first = rows.front();
    _state.RegularData.Target = first.Target;
    _state.RegularData.RewardData = first.RewardData;
    // While prices cannot be shown the text is "-"; when they can but the row has none, the text
    // is empty.
    _state.RegularData.PriceGroupViewState = {
        .Price = _inAppPurchaseService->CanShowPrice() ? first.PriceData.IapPrice.value_or("") : "-",
        .IsLoading = _inAppPurchaseService->IsLoading(),
        .Currency = first.PriceData.Currency};
}

void OutOfSpinsController::OnUpdate() {
    const auto [offer, show] = _specialOfferService->CheckIfHaveOutOfPopupOffer();
    if (_hasActiveOffer && offer) {
        SpecialOfferTimerViewData& timer = *_state.OfferData.SpecialOfferData.TimerData;
        timer.Disabled = offer->Display == SpecialOfferData::DisplayType::ShopSpecial;
        timer.SetTimeLeft(offer->VisualTimeLeft());
    } else {
        // Without currencies the wait reads as zero.
        const auto currencies = _data->Get<Currencies>();
        _state.RegularData.TimerData = {
            currencies ? currencies->TimeTillNextEnergy(_settings->EnergyUpdateIntervalMinutes) : TimeSpan{},
            _settings->EnergyUpdateAmount};
    }
    SetState(_state);
}

void OutOfSpinsController::BuySpins(const OutOfSpinsRegularViewData& regular) {
    _events->Enqueue("purchase-button", "out-of-spins");
    _outOfControllerHelper->Buy(regular.Target, GameAction);
    ClosePopup();
}

void OutOfSpinsController::OnBuyPressed() {
    // Looked up again at the press, so an offer that has ended or is no longer to be shown is not
    // bought.
    if (const auto [offer, show] = _specialOfferService->CheckIfHaveOutOfPopupOffer(); show && offer)
        _offerView.Buy(*offer, "special-offer-from-spins", CurrencyOperationContext::Auto());
}

void OutOfSpinsController::ClosePopup() {
    _orchestrator->CloseController(this);
}

void OutOfSpinsController::OnClose() {
    // The slot machine is an optional service, so it may be absent.
    if (ISlotMachine* slotMachine = _slotMachine.Get(); slotMachine && _closeAndCheckPopups)
        slotMachine->TryShowOutOfSpinsFlow(true);
}

std::unique_ptr<IAutomationAction> OutOfSpinsController::Automate(IAutomationStrategy& strategy) {
    return Window ? Window->GetAction(OfferAutomation::Choose(strategy, SpecialOfferData::OfferType::Simple)) : nullptr;
}
