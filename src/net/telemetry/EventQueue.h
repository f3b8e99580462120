#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/json/Json.h"
#include "engine/system/DateTime.h"

class AsyncProcessor;
class BeaconHandler;
class Library;
class SignalBus;
class TelemetryBatches;
struct AccountOverrideSettings;
struct TelemetryJournal;

/// The game's telemetry. Events are stamped with the player's state, mirrored to analytics, and uploaded in batches.
class EventQueue final : public Owner, public IInitializable, public ITickable {
public:
    /// From any thread. Before the profile has loaded, an event reaches only analytics.
    /// A record of EventQueueEvents.h goes in as `EventQueueEvents::Text(record)`.
    void Enqueue(std::string_view key, Json data = {});
    /// Does nothing while a batch is in flight.
    void SendAll();
    /// Adds the whole seconds since `TimeOfLastGameplayUpdate` to the statistics; nothing while that is unset.
    void UpdatePlayTime();

    void Initialize() override;
    void Tick() override;

    DateTime TimeOfLastGameplayUpdate;

private:
    Async<> SendPeriodically();
    void ResolveFirebaseEvents(std::string_view key, const Json& data);
    void ReportUnsentEvents();
    void StartDailyPing();

    Inject<TelemetryBatches> _batches;
    Inject<AsyncProcessor> _async;
    Inject<Library> _data;
    Inject<SignalBus> _signals;
    Inject<BeaconHandler> _beaconHandler;
    Inject<AccountOverrideSettings> _accountOverrideSettings;
    InjectOptional<TelemetryJournal> _journal;

    /// How many events the last run left unconfirmed, until that has been reported.
    size_t _unsentCount = 0;
    bool _dailyPingStarted = false;
    int64_t _lastDauEventSent = 0;
};
