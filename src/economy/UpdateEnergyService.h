/*
 * Declares a service that checks for due energy on each tick, and that remembers the last reported
 * total between checks.
 */
#pragma once

#include "engine/di/Service.h"

#include <cstdint>

class EventQueue;
class Library;
class PlayerCurrencyService;
class SettingsService;
class SignalBus;

/// Grants the lives that time has earned.
class UpdateEnergyService : public Owner, public IInitializable, public ITickable {
public:
    void Initialize() override;
    void Tick() override { RefreshTotalEnergy(); }
    void RefreshTotalEnergy();

private:
    Inject<Library> _data;
    Inject<SignalBus> _signal;
    Inject<EventQueue> _eventQueue;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<SettingsService> _settingsService;
    // Starts at -1 so that the first total is reported even if it is 0.
    int64_t _lastEnergyReportedTelemetry = -1;
};
