/*
 * Sends the profile's downloads and uploads and turns each answer into the next step. A full
 * answer with data is applied and announced; one without data leads to an upload, whose answer
 * brings on another full load. `_waitForData` holds full loads back while that upload runs, and
 * `RetryFullLoad` is the way back from a full load that failed or could not be used. `SaveStatus`
 * decides whether an upload may leave at all.
 */
#include "core/BuildInfo.h"
#include "core/extensions/RandomExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/SmallRefreshData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "data/profile/ProfileSerializer.h"
#include "data/profile/StartingValues.h"
#include "data/records/MaintenanceParameters.h"
#include "data/records/RuntimeData.h"
#include "data/records/Victim.h"
#include "data/verification/DataVerifier.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "net/AccountOverrideSettings.h"
#include "net/connection/ConnectionDroppedSignal.h"
#include "net/profile/AccountSwitchResets.h"
#include "net/profile/DataLoader.h"
#include "net/requests/Replies.h"
#include "net/requests/Server.h"
#include "net/signals/VictimSignals.h"
#include "net/sync/ProfileDataJson.h"
#include "net/sync/ServerDataApplier.h"
#include "net/sync/ServerProfilePutData.h"
#include "net/telemetry/BeaconHandler.h"
#include "net/telemetry/EventQueue.h"
#include "platform/analytics/ICrashReporting.h"

using ProfileDataPutRequest = UploadRequest<ServerProfilePutData>;

void DataLoader::OnInjected() {
    _server->LoginForbidden.Add(this, &DataLoader::LoginForbidden);
    _server->MaintenanceMet.Add(this, [this](DateTime end) {
        SetMaintenanceStatus(MaintenanceType::ServerMaintenance, end);
        // Only a full answer closes the maintenance window. Whichever profile request met the maintenance, a sync or
        // another's, such as the look-up of a login's account, the full load asks again until the server is back.
        RetryFullLoad();
    });
}

void DataLoader::LoadFromServer(SyncType type) {
    constexpr const char* RequestType = "X-Spinner-RequestType";
    // Full and small syncs read the same address, so this header tells the two requests apart, and
    // each expects its own reply type.
    switch (type) {
    case SyncType::Full:
        if (_waitForData)
            return;
        _applier->ForgetConfigRequest();
        _signal->Fire<LoadingFromServerFull>();
        _server->Send(Api::PlayerProfileUrl, DownloadObjectRequest<ProfileDataJson>()
                                                 .AddHeader(RequestType, "1")
                                                 .OnRequestCompleted(this, &DataLoader::OnFullAnswer)
                                                 .OnRequestError(this, &DataLoader::OnFullError));
        break;
    case SyncType::Small:
        _server->Send(Api::PlayerProfileUrl, DownloadObjectRequest<SmallRefreshData>()
                                                 .AddHeader(RequestType, "2")
                                                 .OnRequestCompleted(this, &DataLoader::OnSmallAnswer)
                                                 .OnRequestError(this, &DataLoader::OnSmallError));
        break;
    case SyncType::TimeOnly:
        _server->Send(Api::ServerTimeUrl, DownloadObjectRequest<ServerTimeRefreshData>()
                                              .OnRequestCompleted(this, &DataLoader::OnTimeAnswer)
                                              .OnRequestError(this, &DataLoader::OnTimeError));
        break;
    }
}

// True means only that the request was handed over. Whether the server stored the profile is known
// later, in `OnUploadAnswer` or `OnUploadError`.
bool DataLoader::SaveToServer(std::string body) {
    if (_accountOverrideSettings->Override || SaveStatus != SaveAvailability::Save)
        return false;
    _server->Send(Api::PlayerProfileUrlPut, ProfileDataPutRequest(std::move(body))
                                                .OnRequestCompleted(this, &DataLoader::OnUploadAnswer)
                                                .OnRequestError(this, &DataLoader::OnUploadError));
    return true;
}

void DataLoader::OnFullAnswer(const ProfileDataJson& response) {
    if (_beaconHandler->Initialized())
        _crashReporting->SetUserId(response.UserId);
    _signal->Fire(LoadFromServerReceived{true});
    // Only `ReadyForSave` is lifted here. Under `BlockSave` an ordinary full answer leaves uploads
    // blocked.
    if (SaveStatus == SaveAvailability::ReadyForSave)
        SaveStatus = SaveAvailability::Save;

    if (response.NoData) {
        // If an upload is already under way, its outcome decides what follows, and a second empty
        // answer starts nothing. Otherwise false means that no upload left, so no answer would
        // come to continue the load, and the retry has to.
        if (!_waitForData && !(TeachesOwnServer() ? UploadSavedProfile() : StartNewPlayer()))
            RetryFullLoad();
        return;
    }
    // A failure returns before `_firstLoadCompleted` is set, so the next usable answer still
    // counts as the first load and still has its version checked.
    if (!_applier->InitializeFull(response, _firstLoadCompleted)) {
        Log::Error("save-load-error Neither the server nor the device has a profile");
        _eventQueue->Enqueue("save-load-error", "NoProfile");
        RetryFullLoad();
        return;
    }

    // This must be read before `_firstLoadCompleted` is set below. Otherwise the first answer
    // would pass for a refresh, and `OnLoadCompleted` would skip the version check.
    const LoadingType type = _firstLoadCompleted ? LoadingType::ServerRefresh : LoadingType::ServerFirstLoad;
    _verifier->DataLoaded(type);
    // No loading scene is there to do it when the server forgets a player in mid-game.
    if (_inPlay && CanDoProfileDataAbChanges())
        ApplyDefaultSaveValues();
    OnLoadCompleted(type);
    _firstLoadCompleted = true;

    FinalizeRefresh();
    OnSyncCompleted(SyncType::Full);
    _applier->ApplyConfig();
    // Fired last, so that its listeners run after both the profile and the config have been
    // applied.
    _signal->Fire(FullSyncAppliedSignal{});
}

void DataLoader::OnFullError(const RequestError& error) {
    error.LogUnhandled();
    RetryFullLoad();
}

// Allows one waiting retry at a time: a caller that arrives during the delay finds the flag set
// and leaves, so several failures together lead to one request. The flag is cleared before the
// load, so that a failure of that load can start the next wait.
Async<> DataLoader::RetryFullLoad() {
    if (std::exchange(_retryingFullLoad, true))
        co_return;
    co_await Delay(2);
    _retryingFullLoad = false;
    LoadFromServer(SyncType::Full);
}

/// The game's own server has forgotten the player, as when its database was deleted or damaged, while the device's
/// save has been played: that save stays in play.
bool DataLoader::TeachesOwnServer() const {
    return _build->OwnServer && _profileData->Value() && !_startingValues->AreOwed();
}

/// The answer to the upload asks for the full load again, which then keeps the profile on the device.
bool DataLoader::UploadSavedProfile() {
    return UploadForFullLoad(SaveLocal());
}

/// Makes a profile and uploads it. The answer to that asks for the full load again.
bool DataLoader::StartNewPlayer() {
    // A profile that still waits for its starting values has never been played, and needs no backup.
    if (!_startingValues->AreOwed()) {
        // In play, the profile in memory may be ahead of the saved one, so it is saved before the
        // copy is set aside.
        if (_inPlay)
            SaveLocal();
        // Leaving here keeps the played profile in memory, as nothing has replaced it yet. The
        // caller then tries the full load again.
        if (!_playerDataSaveService->SetStableCopyAside())
            return false;
    }
    // Once the starting values are owed, a repeat of this method skips the block above, so the
    // blank profile made below is not backed up as if it had been played.
    _startingValues->Owe();
    CreateDefaultSave();
    // The server has nothing that an earlier refusal could protect.
    return UploadForFullLoad(_playerDataSaveService->ForceSaveProfile({_profileData->Value()}));
}

bool DataLoader::UploadForFullLoad(PlayerDataSaveService::Saved saved) {
    if (!saved.Status) {
        ReportSaveError(saved.Status);
        return false;
    }
    // Has to come before `SaveToServer`, which refuses every upload unless the status is `Save`.
    SaveStatus = SaveAvailability::Save;
    _pendingSyncType = SyncType::Full;
    // Taken from the result and not simply set to true: if the upload was refused, no answer would
    // ever clear the flag, and full loads would stay shut out.
    _waitForData = SaveToServer(std::move(saved.Json));
    return _waitForData;
}

void DataLoader::CreateDefaultSave() {
    _profileData->SetValue(ProfileSerializer::Deserialize(Json::Object()));
    _verifier->DataLoaded(LoadingType::Cache);
}

void DataLoader::OnSmallAnswer(const SmallRefreshData& response) {
    _applier->ApplySmall(response);
    FinalizeRefresh();
    OnSyncCompleted(SyncType::Small);
    _signal->Fire<SpecialOffersUpdatedSignal>();
}

void DataLoader::OnSmallError(const RequestError& error) {
    error.LogUnhandled();
    // Only a small sync reports its failure by this signal. A failed full load is retried without
    // it, and a failed time sync just ends.
    _signal->Fire(LoadFromServerReceived{false});
    // Only a full answer closes the maintenance window, and nothing else would ask for one.
    if (_server->InMaintenance())
        RetryFullLoad();
    FinalizeRefresh();
}

void DataLoader::OnTimeAnswer(const ServerTimeRefreshData& response) {
    // The clock is set first, so that listeners to the sync signal already see the new server
    // time.
    ServerTime::Update(response.ServerTime);
    FinalizeRefresh();
    OnSyncCompleted(SyncType::TimeOnly);
}

void DataLoader::OnTimeError(const RequestError& error) {
    error.LogUnhandled();
    FinalizeRefresh();
}

void DataLoader::OnUploadAnswer(const ServerProfilePutData& result) {
    // Cleared before anything below asks for a full load, since `LoadFromServer` returns at once
    // for a full sync while it is set.
    _waitForData = false;
    _runtimeData->EntitledToFirebaseReward = result.NewUserCreated;
    if (result.NewUserCreated) {
        if (!result.AbTestGroups.empty())
            _eventQueue->Enqueue("ab-new-user", result.AbTestGroups.front());
        if (const auto me = _library->Get<MeUserData>())
            me->SetUserId(result.UserId);
        LoadFromServer(SyncType::Full);
    }
    // The exchange makes the wish good for one upload. `OnUploadError` leaves this flag and
    // `_fireOnResponse` alone, so a failed upload does not pass for a stored one.
    if (std::exchange(_refreshOnSave, false)) {
        _signal->Fire<SpecialOffersRefreshFromServer>();
        LoadFromServer(SyncType::Full);
    }
    if (std::exchange(_fireOnResponse, false))
        _signal->Fire<ProfilePutDataCompleted>();
    FinalizeRefresh();
}

void DataLoader::OnUploadError(const RequestError& error) {
    error.LogUnhandled();
    // Without this a failed first upload would keep every later full load from being sent.
    _waitForData = false;
    FinalizeRefresh();
}

// The version is checked on the first server load only, but its result also silences the refreshes
// after it. The load from the cache comes through because `_updateRequired` starts as false.
void DataLoader::OnLoadCompleted(LoadingType type) {
    if (type == LoadingType::ServerFirstLoad)
        _updateRequired = !IsVersionAccepted();
    if (!_updateRequired)
        _signal->Fire(LoadCompletedSignal{type});
}

/// Shows the update notice if it is not.
bool DataLoader::IsVersionAccepted() {
    const int minimum = _server->MinApplicationVersion();
    const std::optional<int> installed = RandomExtensions::TryParseVersionNumber(_build->Version);
    // A version that cannot be parsed is accepted. With a minimum of 40, an installed 40 passes
    // and 39 is refused.
    if (!installed || *installed >= minimum)
        return true;
    _eventQueue->Enqueue("server-update-version", minimum);
    SetMaintenanceStatus(MaintenanceType::GameUpdate, {});
    Log::Error("Old version, update game : {} || {} || {}", *installed, minimum, _library->Get<MeUserData>()->UserId());
    return false;
}

void DataLoader::OnSyncCompleted(SyncType type) {
    _signal->Fire(ServerSyncCompletedSignal{type});
    // The targets are prepared from the victim of every sync; a listener that fails must not stop the sync.
    try {
        // Both signals share one victim. An exception from the first skips the second and ends in
        // the catch below.
        const std::shared_ptr<Victim> victim = _library->Get<Victim>();
        _signal->Fire(AttackVictimChangedSignal{victim});
        _signal->Fire(RaidVictimChangedSignal{victim});
    } catch (const std::exception& error) {
        Log::Error("victim-asset-exception: {}", error.what());
        _eventQueue->Enqueue("victim-asset-exception", error.what());
    }
}

void DataLoader::LoginForbidden() {
    // From here `SaveToServer` returns false, so profiles stop reaching the server.
    SaveStatus = SaveAvailability::BlockSave;
    _signal->Fire<ConnectionDroppedSignal>();
}

void DataLoader::SetMaintenanceStatus(MaintenanceType type, DateTime maintenanceLength) {
    _signal->Fire(MaintenanceRequiredSignal{{type, maintenanceLength}});
}

// `playerData` must hold a profile, as `CanApplyPlayerData` tests, because it is used here
// unchecked. `currentUserId` is the account being left and serves only the success event, as in
// "17->42".
bool DataLoader::SwitchToDifferentAccount(std::string currentUserId, const PlayerData& playerData,
                                          const ProfileDataJson& response) {
    // Set before the profile is applied and saved, so that both carry the adopted account's id.
    playerData.ProfileData->UserData->SetUserId(response.UserId);
    ApplyPlayerData(playerData);
    _startingValues->Waive();
    _applier->LoadServerState(response);
    AccountSwitchResets::RunAll(*_library);

    auto [status, json] = _playerDataSaveService->ForceSaveProfile(playerData);
    // The adopted profile is already in memory at this point. A failed save therefore does not
    // bring the old one back; it only prevents the upload and makes the result false.
    if (!status) {
        SaveLocal();
        _eventQueue->Enqueue("switch-account-error", status.ToString());
        return false;
    }
    // The result is ignored: the switch counts as done once the device has the profile, even if
    // uploads are blocked.
    SaveToServer(std::move(json));
    _eventQueue->Enqueue("switch-account-success", currentUserId + "->" + response.UserId);
    return true;
}
