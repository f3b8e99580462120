/*
 * Decides when the player is asked for a rating. A rise in village level makes it compare the
 * tickets with the thresholds; a newly passed one raises `NeedToShow` after a short delay, and the
 * next `TryShowRateUs` opens the window and lowers the flag.
 */
#include "tools/prompts/RateUsService.h"

#include "core/BuildInfo.h"
#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/PromptRecords.h"
#include "data/signals/BuildingSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "platform/browser/IBrowser.h"
#include "ui/windows/UiOrchestrator.h"

class RateUsController;

REGISTER_SERVICE(RateUsServiceSettings);
REGISTER_SERVICE(RateUsService);

void RateUsService::Initialize() {
    _signal->Subscribe<LoggedInGameSignal>(this, [this] { _loggedIn = true; });
    _signal->Subscribe<VillageLevelIncreasedSignal>(this, &RateUsService::CountThresholds);
}

bool RateUsService::TryShowRateUs() {
    // Reads and clears the flag in one step, so one raised flag opens the window once.
    if (!std::exchange(NeedToShow, false))
        return false;
    _ui->Open<RateUsController>();
    return true;
}

bool RateUsService::LastTry() const {
    const auto record = _data->Get<RateUsData>();
    // With thresholds {50, 100, 150}, `Current` has to be 3.
    return !record->Rated && record->Current == std::ssize(_settings->ShowAfterTickets);
}

void RateUsService::PressedRate() {
    _browser->OpenURL(_build->StorePage);
    // Records the press itself; whether a rating was left on the store page is not known here.
    _data->Get<RateUsData>()->Rated = true;
}

void RateUsService::CountThresholds() {
    // Level signals that arrive before the login are ignored and not made up for later.
    if (!_loggedIn)
        return;
    const auto record = _data->Get<RateUsData>();
    if (!record->Rated &&
        UseUpThresholds(_settings->ShowAfterTickets, _data->Get<Currencies>()->Tickets, record->Current))
        _async->Delay(TimeSpan::FromSeconds(0.5), this, [this] { NeedToShow = true; });
}
