/*
 * Takes events from any thread, from signals and from its own timers, and passes them to the
 * journal, analytics and the upload batches, as far as the state of loading allows. Batches leave
 * every five seconds, on a pause and on request. The load signal releases the report on the last
 * run's unsent events and starts the ping, which `Tick` repeats every four hours. Play time is
 * added up separately, from the public time field.
 */
#include "net/telemetry/EventQueue.h"

#include "core/Saturating.h"
#include "core/threading/AsyncProcessor.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/AccountOverrideSettings.h"
#include "net/telemetry/BeaconHandler.h"
#include "net/telemetry/TelemetryBatches.h"
#include "net/telemetry/TelemetryJournal.h"
#include "net/telemetry/TelemetrySignals.h"

#include <algorithm>
#include <thread>

REGISTER_SERVICE(EventQueue);

namespace {

constexpr float SecondsBetweenBatches = 5;
constexpr int64_t SecondsBetweenDailyPings = 4 * 60 * 60;
constexpr size_t LongestAnalyticsValue = 100;

// Set during static initialisation, so the thread that runs it must be the one `MoveToMainThread`
// leads back to; otherwise `Enqueue` would hand an event on again and again.
const std::thread::id MainThreadId = std::this_thread::get_id();

std::shared_ptr<GameStats> LoadedStats(const Library& data) {
    const auto profile = data.Get<ProfileData>();
    return profile ? profile->GameStats : nullptr;
}

} // namespace

void EventQueue::Initialize() {
    _signals->Subscribe<LoadCompletedSignal>(this, [this] {
        ReportUnsentEvents();
        StartDailyPing();
    });
    _signals->Subscribe<ApplicationPausingSignal>(this, [this](const ApplicationPausingSignal& signal) {
        if (signal.Pausing)
            SendAll();
    });
    _signals->Subscribe<LogTelemetrySignal>(
        this, [this](const LogTelemetrySignal& signal) { Enqueue(signal.EventName, signal.Data); });
    _signals->Subscribe<SendEventQueueSignal>(this, &EventQueue::SendAll);

    // Taken before the periodic sending starts, so the count covers the last run and not this
    // one's batches.
    _unsentCount = _batches->RecoverUnsent();
    SendPeriodically();
}

void EventQueue::Enqueue(std::string_view key, Json data) {
    if (std::this_thread::get_id() != MainThreadId) {
        // The lambda owns its key and data, as the caller's view may be gone by the time it runs.
        _async->MoveToMainThread([this, key = std::string(key), data = std::move(data)] { Enqueue(key, data); });
        return;
    }
    if (_accountOverrideSettings->Override)
        return;
    if (_journal)
        _journal->Entries.push_back({std::string(key), data});

    const auto profile = _data->Get<ProfileData>();
    const bool loaded = profile && profile->Currencies && profile->Upgrades && profile->GameStats;
    // The analytics text needs a server time, while a batch entry needs the loaded profile; with
    // neither, the event goes no further than the journal.
    if (loaded || ServerTime::Initialized())
        ResolveFirebaseEvents(key, data);
    if (loaded)
        _batches->Add(TelemetryGameEvent::Stamped(std::string(key), std::move(data), *profile));
}

void EventQueue::ResolveFirebaseEvents(std::string_view key, const Json& data) {
    const std::string text =
        Json::Object({{"timestamp", ServerTime::Now().ToUnixTimestamp()}, {"data", data}}).ToText();
    // Firebase event names allow letters, digits and underscores but no hyphens, so "dau-update"
    // is logged as "dau_update".
    if (const auto& analytics = _beaconHandler->AnalyticsHandler)
        analytics->Log(Strings::Replace(key, "-", "_"), text.substr(0, LongestAnalyticsValue));
}

void EventQueue::SendAll() {
    _batches->Send();
}

Async<> EventQueue::SendPeriodically() {
    while (true) {
        co_await Delay(SecondsBetweenBatches);
        SendAll();
    }
}

/// Waits for a profile, without which the report could not be queued.
void EventQueue::ReportUnsentEvents() {
    if (const size_t count = std::exchange(_unsentCount, 0))
        Enqueue("failed-telemetry", Format("Was unable to send telemetry events: {}", count));
}

void EventQueue::StartDailyPing() {
    // A profile whose last check is older than the last ping sent is ignored, so loading it cannot
    // bring the next ping forward.
    if (const auto stats = LoadedStats(*_data); stats && stats->LastDauCheckUp >= _lastDauEventSent) {
        _lastDauEventSent = stats->LastDauCheckUp;
        _dailyPingStarted = true;
    }
}

void EventQueue::Tick() {
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    // 14,400 seconds must have passed: after a ping at 100,000 the next is due at 114,400, not at
    // 114,399.
    if (!_dailyPingStarted || now - SecondsBetweenDailyPings < _lastDauEventSent)
        return;
    if (const auto stats = LoadedStats(*_data)) {
        stats->LastDauCheckUp = _lastDauEventSent = now;
        Enqueue("dau-update");
    }
}

void EventQueue::UpdatePlayTime() {
    const auto stats = LoadedStats(*_data);
    const int64_t seconds = (ServerTime::Now() - TimeOfLastGameplayUpdate).Ticks() / TimeSpan::TicksPerSecond;
    // Under a second the old time stays, so short intervals add up: of three calls 0.4 s apart,
    // the third counts one second.
    if (!stats || TimeOfLastGameplayUpdate == DateTime() || seconds < 1)
        return;
    stats->TotalPlaySeconds = Saturating::Add(stats->TotalPlaySeconds, seconds);
    stats->CurrentLocationPlayTimeSeconds = Saturating::Narrow<int>(stats->CurrentLocationPlayTimeSeconds + seconds);
    TimeOfLastGameplayUpdate = ServerTime::Now();
}
