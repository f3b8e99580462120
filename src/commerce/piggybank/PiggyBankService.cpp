/*
 * Fills the bank from spin signals, decides when its windows open, and empties it after a
 * purchase. Amount, stage and purchase count are kept in the shared EventState, and the limits are
 * read afresh from the add-on in each call. Filling raises _showPiggy when a stage is reached, and
 * the popup check later consumes it. IsPiggyBankActive is the gate for filling, popups, reset and
 * telemetry, so all of them stop once the purchase limit is reached.
 */
#include "commerce/piggybank/PiggyBankService.h"

#include "commerce/piggybank/PiggyBankSignals.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/core/ShopEventAddOns.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"
#include "shell/history/PopupHistoryService.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

class PiggyBankEventController;
class PiggyBankHypeController;

REGISTER_SERVICE(PiggyBankService, IPiggyBankState);

void PiggyBankService::Initialize() {
    _signals->Subscribe<ProgressPiggyBankSignal>(this, &PiggyBankService::ProgressPiggyBank);
}

const PiggyBankAddOnData* PiggyBankService::AddOn() const {
    return _eventService->GetAdditionalDataTyped<PiggyBankAddOnData>(TlEventType::PiggyBank);
}

bool PiggyBankService::IsPiggyBankActive(std::shared_ptr<EventState>& state) {
    if (!_eventService->IsPiggyBankEventActive(state) || !state)
        return false;
    const PiggyBankAddOnData* addOn = AddOn();
    // SubData counts the purchases made. With a limit of 3 the bank is active at 0, 1 and 2, and
    // closed at 3.
    return addOn && state->SubData < addOn->PurchaseLimit;
}

int PiggyBankService::GetPiggyBankProgress() {
    std::shared_ptr<EventState> state;
    return IsPiggyBankActive(state) ? state->Progress : 0;
}

CurrencyType PiggyBankService::GetPiggyBankType() const {
    const PiggyBankAddOnData* addOn = AddOn();
    return addOn ? addOn->Type : CurrencyType::None;
}

bool PiggyBankService::IsTryingToBuyPiggyBank(const std::string& productId) {
    const PiggyBankAddOnData* addOn = AddOn();
    // BuyingPiggyBank must be set as well, so a matching product id alone does not count as
    // breaking the bank.
    return IsPiggyBankActive() && addOn && BuyingPiggyBank && productId == addOn->ProductId;
}

void PiggyBankService::ProgressPiggyBank(const ProgressPiggyBankSignal& signal) {
    std::shared_ptr<EventState> state;
    // Leaving here keeps _additionalAmount, so stored loot survives a Pyramid spin and waits for
    // the next filling.
    if (signal.SpinnerType == SpinnerType::Pyramid || !IsPiggyBankActive(state))
        return;
    const PiggyBankAddOnData* addOn = AddOn();
    if (!addOn)
        return;
    int64_t amount = 0;
    // The add-on's currency picks the source: coins won, or spins spent for an energy bank. Coins
    // of -1 stand for the amount stored through SetAdditionalAmount. Any other currency leaves the
    // amount at 0, and nothing is filled.
    if (addOn->Type == CurrencyType::Coins)
        amount = signal.Coins == -1 ? static_cast<int32_t>(_additionalAmount) : signal.Coins;
    else if (addOn->Type == CurrencyType::Energy)
        amount = signal.Spins;
    // Cleared even when this filling did not use it, so old loot cannot be added to a later spin.
    _additionalAmount = 0;
    if (amount == 0)
        return;

    // A large win times a large multiplier would overflow 32 bits; the bank's own fields stay 32-bit.
    const int64_t added = amount * addOn->Multiplier;
    // Takes the stage and progress from before the change, while the state pointer lets listeners
    // read the new progress. It must be built before the next line writes Progress.
    const EventProgressedSignal progressed{state->Stage, state->Progress, state};
    // With a maximum of 200, progress 90 and 50 coins times 3, the sum of 240 is stored as 200,
    // while the signal below reports the full 150. The inner max keeps the upper bound from
    // falling below 0, which clamp requires.
    state->Progress = static_cast<int>(std::clamp<int64_t>(state->Progress + added, 0, std::max(addOn->MaxAmount, 0)));
    _signals->Fire(PiggyBankProgressedSignal{static_cast<int>(std::clamp<int64_t>(added, INT32_MIN, INT32_MAX))});
    _signals->Fire(progressed);
    // The stage makes each level ask for the window once: 0 is below the threshold, 1 has reached
    // it and 2 is full.
    if (state->Progress >= addOn->Threshold && state->Stage == 0) {
        _showPiggy = true;
        state->Stage = 1;
    }
    // Stands after the threshold check, so one large filling can go from stage 0 through 1 to 2 in
    // the same call.
    if (state->Progress >= addOn->MaxAmount && state->Stage == 1) {
        _showPiggy = true;
        state->Stage = 2;
    }
}

bool PiggyBankService::ShouldShowAnyPiggyBankPopup() {
    if (!IsPiggyBankActive())
        return false;
    // The hype window goes first. If _showPiggy is raised too, it stays raised, and a later call
    // opens the bank window.
    if (_historyService->GetNewlyCreated(PopupHistoryTarget::TlEventActive(TlEventType::PiggyBank)).second) {
        _eventService->IncreaseEventSeenCount(TlEventType::PiggyBank);
        _orchestrator->Open<PiggyBankHypeController>();
        _eventService->HasShownEventPopup.push_back(TlEventType::PiggyBank);
        return true;
    }
    if (std::exchange(_showPiggy, false)) {
        _orchestrator->Open<PiggyBankEventController>();
        return true;
    }
    return false;
}

void PiggyBankService::ResetPiggyBank() {
    std::shared_ptr<EventState> state;
    if (!IsPiggyBankActive(state))
        return;
    // Must come before the count and the reset. With a limit of 3 and two purchases made, counting
    // first would close the bank and the telemetry call would return without a record; the record
    // also needs the progress that is about to be cleared.
    SendPiggyTelemetry("piggy_bank_purchase");
    ++state->SubData;
    const EventProgressedSignal progressed{state->Stage, state->Progress, state};
    state->Progress = 0;
    // Back to 0, so that the next filling can announce the threshold and the full bank again.
    state->Stage = 0;
    _signals->Fire(progressed);
}

bool PiggyBankService::NeedToClosePiggyBankPopup() {
    if (!IsPiggyBankActive())
        return true;
    auto& shown = _eventService->HasShownEventPopup;
    // The list is shared with ShouldShowAnyPiggyBankPopup. Once either method has entered the
    // event, this report is not sent.
    if (std::ranges::find(shown, TlEventType::PiggyBank) == shown.end()) {
        SendPiggyTelemetry("piggy_bank_event");
        shown.push_back(TlEventType::PiggyBank);
    }
    return false;
}

void PiggyBankService::SendPiggyTelemetry(const std::string& key) {
    std::shared_ptr<EventState> state;
    const PiggyBankAddOnData* addOn = AddOn();
    if (!IsPiggyBankActive(state) || !addOn)
        return;
    const EventQueueEvents::PiggyBankEvent record{
        .DatabaseId = state->Identifier,
        .ProductId = addOn->ProductId,
        .TimeLeft = DateTimeExtensions::ToShortTimeString(state->EndsIn - ServerTime::Now()),
        .CurrentProgress = state->Progress,
        .Threshold = addOn->Threshold,
        .MaxAmount = addOn->MaxAmount,
        .PurchasedAmount = state->SubData,
        .MaxPurchases = addOn->PurchaseLimit};
    _eventQueue->Enqueue(key, EventQueueEvents::Text(record));
}
