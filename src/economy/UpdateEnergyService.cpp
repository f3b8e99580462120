/*
 * Deposits the energy that has fallen due, whether a tick, the return from a pause or another
 * service asks for it. All of them go through one refresh, which does nothing without a wallet or
 * when nothing is due.
 */
#include "economy/UpdateEnergyService.h"

#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"

REGISTER_SERVICE(UpdateEnergyService);

void UpdateEnergyService::Initialize() {
    _signal->Subscribe<ApplicationPausingSignal>(this, [this](const ApplicationPausingSignal& signal) {
        if (!signal.Pausing)
            RefreshTotalEnergy();
    });
}

void UpdateEnergyService::RefreshTotalEnergy() {
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return;
    const SettingsService::Refill refill = _settingsService->GetEnergy();
    const auto earned = wallet->GetEnergyToUpdate(refill.Max, refill.IntervalMinutes, refill.Amount);
    if (!earned)
        return;
    _playerCurrencyService->TryDeposit(*earned, CurrencyOperationContext::TimedEnergyIncrement());
    const int64_t lives = _playerCurrencyService->GetCount(CurrencyType::Energy);
    // The exchange stores the new total while comparing it with the old one, so a refresh that
    // leaves the total as it was queues no event.
    if (std::exchange(_lastEnergyReportedTelemetry, lives) != lives)
        _eventQueue->Enqueue("EnergyRefresh", earned->Count);
}
