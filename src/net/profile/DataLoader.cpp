/*
 * Decides when the profile is written to the device, uploaded and synced. `Save` and `Sync` share
 * one turn, held in `_refreshing`: a call that finds it taken leaves a pending mark or gives up,
 * and `FinalizeRefresh` passes the turn to a waiting save, then to a waiting sync, before freeing
 * it. Pauses, returns and the `PeriodicSave` loop set this going. A save runs the pipelines first
 * and the profile last, and a profile that fails validation is replaced by the copy stored on the
 * device.
 */
#include "net/profile/DataLoader.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/profile/MeUserData.h"
#include "data/profile/StartingValues.h"
#include "data/saving/PersistentPathTerminator.h"
#include "data/verification/DataVerifier.h"
#include "engine/async/Wait.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "engine/system/IClock.h"
#include "net/AccountOverrideSettings.h"
#include "net/connection/ConnectionDroppedSignal.h"
#include "net/telemetry/BeaconHandler.h"
#include "net/telemetry/EventQueue.h"
#include "platform/analytics/ICrashReporting.h"

// The schedule and the device's side. The requests and their answers are in DataLoaderRequests.cpp.

REGISTER_SERVICE(DataLoader);

void DataLoader::EarlyInitialize() {
    _inPlay = true;
    if (_accountOverrideSettings->Override)
        PersistentPathTerminator::Delete(*_files, *_folder, *_preferences);
    if (!ServerTime::Initialized())
        Sync(SyncType::Full, false);
    _beaconHandler->OnReady.Add(this, &DataLoader::OnBeaconReady);
    // A refusal during loading found no window to tell of it.
    _signal->Subscribe<MainSceneReadySignal>(this, [this] {
        if (SaveStatus == SaveAvailability::BlockSave)
            _signal->Fire<ConnectionDroppedSignal>();
    });
    _periodicSave = PeriodicSave();
}

void DataLoader::OnBeaconReady(bool ready) {
    // Removes itself on the first report, so the user id is set at most once per subscription.
    _beaconHandler->OnReady.Remove(this);
    if (!ready)
        return;
    if (const auto me = _library->Get<MeUserData>(); me && !me->UserId().empty())
        _crashReporting->SetUserId(me->UserId());
    else
        Log::Error("User Id was null... :/");
}

void DataLoader::OnApplicationPausing(bool pausing, std::optional<TimeSpan> delta) {
    // Cancelled on a return as well as on a pause, so that starting the loop below cannot leave
    // two running.
    _periodicSave.Cancel();
    if (pausing) {
        // A false flag skips the upload for one pause: this pause saves on the device alone, and
        // the exchange sets the flag back for the next.
        if (std::exchange(SyncOnNextPause, true))
            SaveGame();
        else
            SaveLocal();
        return;
    }
    if (_inPlay)
        _periodicSave = PeriodicSave();
    // The exchange stands first so that the flag is restored even when no time away is given.
    if (std::exchange(SyncOnNextResume, true) && delta)
        SyncAfter(*delta);
}

void DataLoader::SyncAfter(TimeSpan away) {
    // An absence of 45 seconds syncs the time only, one of 120 seconds makes a small sync, and one
    // of exactly 300 already makes a full one.
    if (away >= TimeSpan::FromSeconds(300)) {
        _signal->Fire<LongLostFocus>();
        Sync(SyncType::Full, true);
    } else {
        _signal->Fire<UpdateActiveTournamentPointsSignal>();
        Sync(away < TimeSpan::FromSeconds(60) ? SyncType::TimeOnly : SyncType::Small, true);
    }
}

void DataLoader::Sync(SyncType type, bool rescheduleIfBusy) {
    if (TryTakeTurn())
        SyncUnsafe(type);
    else if (rescheduleIfBusy)
        _pendingSyncType = type;
}

void DataLoader::Save(bool rescheduleIfBusy) {
    if (TryTakeTurn())
        SaveInTurn();
    else if (rescheduleIfBusy)
        _savePending = true;
}

void DataLoader::SyncUnsafe(SyncType type) {
    // Cleared before the load, so that `FinalizeRefresh` does not run the same request again.
    // `type` is a copy and outlives the reset. The caller must already hold the turn.
    _pendingSyncType.reset();
    LoadFromServer(type);
}

void DataLoader::SaveUnsafe() {
    _savePending = false;
    SaveGame();
}

bool DataLoader::TryTakeTurn() {
    if (std::exchange(_refreshing, true))
        return false;
    // `SaveIfDue` measures the age of the turn from here.
    _lastRefreshingSet = ServerTime::Now();
    return true;
}

void DataLoader::SaveInTurn() {
    // Cleared first, or `FinalizeRefresh` would come straight back here when nothing is uploaded.
    _savePending = false;
    // Without an upload no answer will come to end the turn.
    if (SaveAndUpload() != SaveOutcome::Uploading)
        FinalizeRefresh();
}

void DataLoader::FinalizeRefresh() {
    // The turn stays taken while it passes to waiting work, so no other caller can slip in
    // between.
    if (_savePending)
        SaveInTurn();
    else if (_pendingSyncType)
        SyncUnsafe(*_pendingSyncType);
    else
        _refreshing = false;
}

Async<> DataLoader::PeriodicSave() {
    ResetPeriodicSaveTime();
    // The loop ends by itself once focus is gone; `OnApplicationPausing` starts a new one on the
    // return.
    while (_device->HasFocus()) {
        if (SaveStatus == SaveAvailability::Save)
            SaveIfDue();
        co_await Delay(1);
    }
}

void DataLoader::ResetPeriodicSaveTime() {
    _nextPeriodicSaveTimeServer = _deviceClock->UtcNow() + AutoSaveIntervalServer;
    _nextPeriodicSaveTimeLocal = _deviceClock->UtcNow() + AutoSaveIntervalLocal;
}

void DataLoader::SaveIfDue() {
    constexpr TimeSpan LongestTurn = TimeSpan::FromSeconds(5);
    // Frees a turn whose answer has not come: one taken 6 seconds ago is given up, one of exactly
    // 5 is kept. It stands before the `SyncPeriodically` test, so it works with periodic saves
    // switched off too.
    if (ServerTime::Now() - _lastRefreshingSet > LongestTurn)
        _refreshing = false;
    if (!SyncPeriodically)
        return;

    if (const DateTime now = _deviceClock->UtcNow(); now > _nextPeriodicSaveTimeServer) {
        // Moved on before the save is tried, so if the turn is taken this upload is skipped until
        // the next interval.
        _nextPeriodicSaveTimeServer = now + AutoSaveIntervalServer;
        Save(false);
    } else if (now > _nextPeriodicSaveTimeLocal) {
        _nextPeriodicSaveTimeLocal = now + AutoSaveIntervalLocal;
        SaveLocal();
    }
}

bool DataLoader::SaveAndSyncGame() {
    _refreshOnSave = true;
    _signal->Fire<SaveAndSyncSignal>();
    return SaveGame();
}

bool DataLoader::SaveGameAndFireSignal() {
    _fireOnResponse = true;
    return SaveGame();
}

bool DataLoader::SaveInOneWrite(const std::function<void()>& changes) {
    // While this is set, `SaveLocal` writes nothing and reports success, and `SaveAndUpload` just
    // notes that an upload was wanted. Two uploads and a local save asked for within `changes`
    // thus end as a single `SaveGame`; with no upload asked for, one local save follows.
    _savesHeld = true;
    Faults::Guard(changes);
    _savesHeld = false;
    return std::exchange(_uploadHeld, false) ? SaveGame() : static_cast<bool>(SaveLocal().Status);
}

DataLoader::SaveOutcome DataLoader::SaveAndUpload() {
    if (_forgotten)
        return SaveOutcome::Failed;
    if (_savesHeld) {
        _uploadHeld = true;
        return SaveOutcome::DeviceOnly;
    }
    auto [status, json] = SaveLocal();
    if (status)
        return SaveToServer(std::move(json)) ? SaveOutcome::Uploading : SaveOutcome::DeviceOnly;

    ReportSaveError(status);
    // After mere trouble with the disk, the profile in memory is the best there is.
    if (!status.ValidationStatus.Errors.empty())
        LoadStableCopy();
    return SaveOutcome::Failed;
}

void DataLoader::ReportSaveError(const LocalSaveStatus& status) {
    Log::Error("PLAYER_SAVE_ERROR {}", status.ToString());
    _eventQueue->Enqueue("save-validation-error", status.ToString());
}

PlayerDataSaveService::Saved DataLoader::SaveLocal() {
    if (_savesHeld)
        return {.Status = {.Success = true}};
    const auto profile = _profileData->Value();
    if (!profile || _forgotten)
        return {.Status = {.PlayerSaveUnavailable = true}};

    profile->GameStats->LastPlayTime = ServerTime::Now();
    // Until the server time is known, the profile keeps its earlier timestamp.
    if (ServerTime::Initialized())
        profile->DataTimestamp = ServerTime::Now();
    for (ISaveLoadPipeline* pipeline : _pipelines) {
        // Caught for each pipeline, so that one failure stops neither the others nor the profile's
        // own save.
        try {
            pipeline->Save();
        } catch (const std::exception& error) {
            Log::Error("Failed to save local json : {} ({})", pipeline->ToString(), error.what());
        }
    }

    auto saved = _playerDataSaveService->SaveProfileLocal({profile});
    if (saved.Status)
        _startingValues->OnProfileSaved();
    return saved;
}

void DataLoader::LoadLocal() {
    for (ISaveLoadPipeline* pipeline : _pipelines) {
        try {
            pipeline->Load();
        } catch (const std::exception& error) {
            Log::Error("Failed to load local json : {} ({})", pipeline->ToString(), error.what());
        }
    }
    LoadStableCopy();
    _verifier->DataLoaded(LoadingType::Cache);
}

void DataLoader::LoadStableCopy() {
    const auto [result, playerData] = _playerDataSaveService->LoadPlayerData();
    // On failure the profile in memory stays as it was. A `FileLoadError` passes without a report.
    if (result) {
        ApplyPlayerData(playerData);
    } else if (result.SaveLoadError != SaveLoadError::FileLoadError) {
        Log::Error("save-load-error {}", result.ToString());
        _eventQueue->Enqueue("save-load-error", result.ToString());
    }
}

std::optional<PlayerData> DataLoader::GetCurrentPlayerData() const {
    const PlayerData playerData{_profileData->Value()};
    return CanApplyPlayerData(playerData) ? std::optional(playerData) : std::nullopt;
}

bool DataLoader::TryApplyPlayerData(const PlayerData& playerData) {
    if (!CanApplyPlayerData(playerData))
        return false;
    ApplyPlayerData(playerData);
    return true;
}

bool DataLoader::CanDoProfileDataAbChanges() const {
    return _startingValues->AreOwed();
}

bool DataLoader::ApplyDefaultSaveValues() {
    Log::Info("CHANGING DEFAULT");
    if (!_startingValues->Apply())
        return false;
    SaveLocal();
    return true;
}

bool DataLoader::TryForceRaidFullSync() {
    constexpr int LastEarlySpin = 59;
    const auto stats = _library->Get<GameStats>();
    // A player with 59 spins still gets the sync, one with 60 does not. The result tells that the
    // save was asked for, not that it succeeded.
    if (!stats || stats->TotalSpins > LastEarlySpin)
        return false;
    SaveAndSyncGame();
    return true;
}

bool DataLoader::RegisterSync() {
    const auto stats = _library->Get<GameStats>();
    // True the first time a given spin count is registered; a repeat at the same count gives
    // false, as do missing stats.
    return stats && _syncSpinMap.insert(stats->TotalSpins).second;
}

bool DataLoader::Synced(int minSpins, int maxSpins) const {
    // The upper bound is excluded: with syncs at 10 and 40 spins, `Synced(20, 40)` finds 40 and is
    // false, while `Synced(20, 41)` is true.
    const auto first = _syncSpinMap.lower_bound(minSpins);
    return first != _syncSpinMap.end() && *first < maxSpins;
}

std::string DataLoader::GetPushNotificationToken(const Json& profile) {
    return profile["NotificationRegistrationData"]["Token"].TryString("None");
}
