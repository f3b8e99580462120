/*
 * Runs the purchase multiplier wheel from the purchase handed to Open until the window is
 * dismissed. A successful multiplier purchase leads to OnSpinPressed, which takes the next row of
 * the result table, deposits the extra goods and sets the state to Ready. OnUpdate passes that
 * state and the target angle to the window, and the wheel's own reports then move the state on
 * through WheelSpinStateUpdate. Collecting plays the effects for goods that are already deposited,
 * then clears the purchase.
 */
#include "game/spinner/wheels/PurchaseMultiplierController.h"

#include "commerce/multiplier/PurchaseMultiplierResult.h"
#include "commerce/shop/CommerceService.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/PurchaseMultiplierSpin.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Format.h"
#include "net/profile/DataLoader.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(PurchaseMultiplierController);
// Neither Back nor a tap outside closes this window, which leaves the close button, and OnUpdate
// disables that in every state but Idle.
REGISTER_WINDOW_KIND(PurchaseMultiplier, {.BackCloses = false, .TapOutsideCloses = false});
REGISTER_SERVICE(PurchaseMultiplierControllerSettings);

void PurchaseMultiplierController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, and the window is then dismissed without being opened.
    const auto* purchase = std::any_cast<IAPTransactionDetails>(&parameters);
    if (!purchase)
        return Dismiss();
    // Stored before the base class opens the window, because the product, the price and the
    // amounts shown are all derived from it.
    _lastPurchase = *purchase;
    WiredController::Open(parameters);
}

void PurchaseMultiplierController::OnWindowBound() {
    _wheelComponent = std::make_unique<PurchaseWheelViewComponent>();
    _wheelComponent->OnSpinPressed = [this] { OnSpinPressed(); };
    _wheelComponent->OnCollectPressed = [this] { OnCollect(); };
    _wheelComponent->OnWheelStateUpdated = [this](const WheelSpinEventData& data) {
        WheelSpinStateUpdate(data.WheelState);
    };
    _wheelComponent->OnBuyPressed = [this] { OnBuyPressed(); };
    _wheelComponent->Subscribe(Window->EventDispatcher());
    On("CLOSE", [this] { Dismiss(); });
    _signal->Subscribe<PurchaseMultiplierSignal>(this, &PurchaseMultiplierController::PurchaseMultiplierSuccess);
}

void PurchaseMultiplierController::UnbindWindow() {
    _signal->Unsubscribe<PurchaseMultiplierSignal>(this);
    WiredController::UnbindWindow();
}

void PurchaseMultiplierController::OnUpdate() {
    // Without a component there is nothing to fill, and with an index of 0 the window keeps the
    // state it was last given.
    if (!_wheelComponent || _lastPurchase.AdditionalData.Index == 0)
        return;
    using enum WheelSpinState;
    PurchaseWheelViewComponent::Data& view = _wheelComponent->ViewData;
    const WheelSpinState state = _wheelState;
    // The sectors are rebuilt in the order of the multipliers. That order matters, since a row's
    // ResultIndex picks both the multiplier and the wheel's angle.
    view.SectorData.clear();
    for (const int multiplier : _wofSettings->Multipliers)
        view.SectorData.push_back(
            {RewardToString(multiplier), false, _settings->FieldTextColor, _settings->FieldTextOutline});
    view.CloseButtonData.Disabled = state != Idle;
    view.DailyData = {.WheelAngle = _wheelAngle, .WheelState = state, .GoldenSpin = false};
    // max_element returns the end iterator for an empty list, which must not be dereferenced, so
    // the hint then names 0.
    const auto largest = std::ranges::max_element(_wofSettings->Multipliers);
    view.BeforeSpinData = {.Disabled = (_canCollect && state == Done) || state != Idle,
                           .Hint1 = Localize("WouldYouLikeToMultiplyNextPurchase"),
                           .Hint2 = Localize("WinX", largest == _wofSettings->Multipliers.end() ? 0 : *largest)};
    view.BuyButtonData.Disabled = state != Idle;
    view.BuyPriceData = {
        .Text = _commerceService->GetLocalizedCost(GetMultiplyingProductId()).value_or(Localize("Loading"))};
    // The win is stored in _reward before the wheel turns, so the texts that would reveal it stay
    // blank until the state is Done, Show or Collect.
    const bool shown = state == Done || state == Show || state == Collect;
    view.AfterSpinData = {.Disabled = !(_canCollect && state == Done),
                          .LastAmount = GetAmountString(false, false),
                          .Multiply =
                              shown ? Format("{} {}", NumberExtensions::PrettyString(_reward), Localize("Times")) : "",
                          .Result = shown ? GetAmountString(false, true) : ""};
    view.CollectButtonData.Disabled = !(_canCollect && state == Done);
    view.ConfettiData.Play = state == Done;
    SetState(view);
}

// Returns from inside the loop, so only the first currency of the purchase is named, and a
// purchase without currencies gives an empty text. With 500 coins and a win of 3 the multiplied
// text is made from 1500.
std::string PurchaseMultiplierController::GetAmountString(bool, bool multiplied) const {
    for (const PlayerCurrency& good : _lastPurchase.Received.Currencies)
        return "+ " + Localization::Instance().GetLocalizedText(multiplied ? good * _reward : good);
    return {};
}

CommerceTarget PurchaseMultiplierController::GetMultiplyingProductId() const {
    return CommerceTarget::IapMultiply(_lastPurchase.AdditionalData.Index);
}

// Only starts the purchase. The spin follows when PurchaseMultiplierSignal reports success, so a
// failed one leaves the wheel as it was.
void PurchaseMultiplierController::OnBuyPressed() {
    _commerceService->TryPurchase(
        {GetMultiplyingProductId(), CurrencyOperationContext::IapMultiplication(_lastPurchase.ProductId())});
}

void PurchaseMultiplierController::PurchaseMultiplierSuccess(const PurchaseMultiplierSignal& signal) {
    if (signal.Success)
        OnSpinPressed();
}

// Gives the row for the stored index without advancing it, so OnCollect finds the same row that
// OnSpinPressed settled on. Null when there is no spin record.
std::shared_ptr<PurchaseMultiplierResult> PurchaseMultiplierController::CurrentRow() const {
    const auto spin = _data->Get<PurchaseMultiplierSpin>();
    return spin ? _data->GetRepeated<PurchaseMultiplierResult>(spin->RewardIndex) : nullptr;
}

void PurchaseMultiplierController::OnSpinPressed() {
    const auto spin = _data->Get<PurchaseMultiplierSpin>();
    if (!spin)
        return;
    // Has to precede the lookup, because CurrentRow reads this index.
    ++spin->RewardIndex;
    const auto row = CurrentRow();
    const auto& multipliers = _wofSettings->Multipliers;
    // The table and the sectors are delivered together; a row beyond the sectors is a fault of that data.
    if (!row || row->ResultIndex < 0 || row->ResultIndex >= std::ssize(multipliers))
        return;
    const int multiplier = multipliers[row->ResultIndex];
    // The goods are deposited before the wheel moves, so the turn only shows a result that is
    // already settled.
    AddPrize(multiplier);
    _wheelState = WheelSpinState::Ready;
    _canCollect = true;
    // The angle follows from the sector's position: if a sector spans 45 degrees, index 3 gives
    // 135.
    _wheelAngle = _wofSettings->DegreesPerSector() * static_cast<float>(row->ResultIndex);
    _reward = multiplier;
}

// The purchase itself has already given the goods once, so only the rest is added. For 500 coins
// and a multiplier of 3, 1000 are deposited, which makes 1500 in all. One save follows the whole
// loop.
void PurchaseMultiplierController::AddPrize(int multiplier) {
    for (const PlayerCurrency& good : _lastPurchase.Received.Currencies)
        _playerCurrencyService->TryDeposit(good * (multiplier - 1),
                                           CurrencyOperationContext::IapMultiplication(_lastPurchase.ProductId()));
    _dataLoader->Save(true);
}

void PurchaseMultiplierController::WheelSpinStateUpdate(WheelSpinState state) {
    _wheelState = state;
    switch (state) {
    case WheelSpinState::Spinning: _audioController->PlaySound("SlotSpin"); break;
    case WheelSpinState::Done:
        _audioController->StopSound("SlotSpin");
        _audioController->PlaySound("SlotStops");
        break;
    case WheelSpinState::Collect:
        if (_lastPurchase.Received.GetCount(CurrencyType::Coins) >= 1)
            _audioController->PlaySound("CollectReward");
        break;
    // Finish is not kept as a state: it falls back to Idle at once, so that the wheel is ready for
    // another opening.
    case WheelSpinState::Finish:
        _canCollect = false;
        _wheelState = WheelSpinState::Idle;
        Dismiss();
        break;
    default: break;
    }
}

void PurchaseMultiplierController::OnCollect() {
    // Called directly for the sound that goes with collecting; the state itself is back at Idle
    // before this method returns.
    WheelSpinStateUpdate(WheelSpinState::Collect);
    if (_lastPurchase.Received.GetCount(CurrencyType::Coins) > 0)
        _signal->Fire(StartCoinAnimationSignal{});
    if (const int64_t energy = _lastPurchase.Received.GetCount(CurrencyType::Energy); energy > 0) {
        const auto row = CurrentRow();
        const auto& multipliers = _wofSettings->Multipliers;
        // Repeats the bounds check of OnSpinPressed and falls back to 1, which leaves the energy
        // unmultiplied.
        const int result = row && row->ResultIndex >= 0 && row->ResultIndex < std::ssize(multipliers)
                               ? multipliers[row->ResultIndex]
                               : 1;
        // The callback holds copies of energy and result because _lastPurchase is cleared below
        // and may be empty by the time it runs. Unlike AddPrize it uses the full multiplier: 10
        // energy at 3 schedules 30.
        _orchestrator->GoToSection(
            2, SectionChangeType::Click, UiBlueprintType::PurchaseMultiplier,
            [this, energy, result] { _currenciesEvents->ScheduleSpinEnergyPrize(static_cast<int>(energy * result)); });
    }
    _lastPurchase = {};
    _canCollect = false;
    _wheelState = WheelSpinState::Idle;
    Dismiss();
}

void PurchaseMultiplierController::OnClose() {
    _currencyTweens->FreezeCoins(false);
}
