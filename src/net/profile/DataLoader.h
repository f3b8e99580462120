#pragma once

#include "data/LoadingType.h"
#include "data/SyncSignals.h"
#include "data/repositories/Box.h"
#include "data/saving/PlayerDataSaveService.h"
#include "engine/async/Async.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"

#include <optional>
#include <set>

class BeaconHandler;
class DataVerifier;
class EventQueue;
class IClock;
class ICrashReporting;
class IFileSystem;
class ISaveLoadPipeline;
class Json;
class Library;
class Lifecycle;
class PersistentFolder;
class Preferences;
class Server;
class ServerDataApplier;
class SignalBus;
class StartingValues;
enum class MaintenanceType;
struct AccountOverrideSettings;
struct BuildInfo;
struct ProfileDataJson;
struct RequestError;
struct RuntimeData;
struct ServerProfilePutData;
struct ServerTimeRefreshData;
struct SmallRefreshData;

/// Whether uploads are allowed. A refused login blocks them; after the player's reload they resume with the next
/// full answer.
NAMED_ENUM(SaveAvailability, Save = 0, BlockSave, ReadyForSave);

/// Owns the life of the profile: it loads it from the device and the server, saves and uploads it on a schedule and
/// on every pause, and syncs when the player returns.
class DataLoader final : public Owner, public IEarlyInitializable, public IOnFirstFrame {
public:
    using LoadingType = ::LoadingType;
    using SyncType = ::SyncType;
    using SaveAvailability = ::SaveAvailability;

    static constexpr TimeSpan AutoSaveIntervalServer = TimeSpan::FromSeconds(120);
    static constexpr TimeSpan AutoSaveIntervalLocal = TimeSpan::FromSeconds(20);

    void OnInjected();
    void EarlyInitialize() override;
    void OnFirstFrame() override { OnLoadCompleted(LoadingType::Cache); }
    /// `delta` is the time away, on coming back.
    void OnApplicationPausing(bool pausing, std::optional<TimeSpan> delta);
    void DisableNextSyncOnPause() { SyncOnNextPause = false; }
    /// The player's saves were deleted on purpose: from now until the game quits, nothing is written back.
    void ForgetThePlayer() { _forgotten = true; }
    void DisableNextSyncOnResume() { SyncOnNextResume = false; }

    // These two take turns. What is asked for meanwhile is dropped, or else waits: one save, then the latest sync.
    void Sync(SyncType type, bool rescheduleIfBusy);
    void Save(bool rescheduleIfBusy);
    // These two skip the turn.
    void SyncUnsafe(SyncType type);
    void SaveUnsafe();

    void LoadLocal();
    void LoadFromServer(SyncType type);

    /// Saves on the device, then uploads. A profile that has lost progress is replaced by the last good save.
    bool SaveGame() { return SaveAndUpload() != SaveOutcome::Failed; }
    /// `SaveGame`, and a full load once the upload is stored.
    bool SaveAndSyncGame();
    /// `SaveGame`, and `ProfilePutDataCompleted` once the upload is stored.
    bool SaveGameAndFireSignal();
    PlayerDataSaveService::Saved SaveLocal();
    /// Makes changes that must reach the device all together or not at all: whatever save is asked for during them
    /// waits for the one at their end. False if that one fails.
    bool SaveInOneWrite(const std::function<void()>& changes);

    /// The server has refused the login, so nothing is uploaded until the player reloads.
    void LoginForbidden();
    /// `maintenanceLength` is when the service is expected back.
    void SetMaintenanceStatus(MaintenanceType type, DateTime maintenanceLength);

    std::optional<PlayerData> GetCurrentPlayerData() const;
    static bool CanApplyPlayerData(const PlayerData& playerData) { return playerData.ProfileData != nullptr; }
    void ApplyPlayerData(const PlayerData& playerData) { _profileData->SetValue(playerData.ProfileData); }
    bool TryApplyPlayerData(const PlayerData& playerData);

    /// The profile is new, and still waits for `ApplyDefaultSaveValues`.
    bool CanDoProfileDataAbChanges() const;
    bool ApplyDefaultSaveValues();
    /// Adopts another account's profile, with the full answer that brought it.
    bool SwitchToDifferentAccount(std::string currentUserId, const PlayerData& playerData,
                                  const ProfileDataJson& response);

    /// Saves and syncs during a player's first spins only.
    bool TryForceRaidFullSync();
    static bool TryForceFullSync() { return false; }
    static bool ShouldForceSync() { return false; }
    /// Notes the present spin count; false if it was noted before.
    bool RegisterSync();
    /// Whether a count from `minSpins` up to, but not including, `maxSpins` was noted.
    bool Synced(int minSpins, int maxSpins) const;
    /// The push token in a profile's JSON, or "None".
    static std::string GetPushNotificationToken(const Json& profile);

    SaveAvailability SaveStatus = SaveAvailability::Save;
    bool SyncPeriodically = true;
    bool SyncOnNextPause = true;
    bool SyncOnNextResume = true;

private:
    enum class SaveOutcome { Failed, DeviceOnly, Uploading };

    bool TryTakeTurn();
    void SaveInTurn();
    void FinalizeRefresh();
    Async<> PeriodicSave();
    void ResetPeriodicSaveTime();
    void SaveIfDue();
    void SyncAfter(TimeSpan away);

    SaveOutcome SaveAndUpload();
    bool SaveToServer(std::string body);
    /// Uploads a profile that was saved on the device, and asks for the full load again after; false if the save
    /// failed or the upload did not start.
    bool UploadForFullLoad(PlayerDataSaveService::Saved saved);
    void LoadStableCopy();
    void ReportSaveError(const LocalSaveStatus& status);

    void OnFullAnswer(const ProfileDataJson& response);
    void OnFullError(const RequestError& error);
    void OnSmallAnswer(const SmallRefreshData& response);
    void OnSmallError(const RequestError& error);
    void OnTimeAnswer(const ServerTimeRefreshData& response);
    void OnTimeError(const RequestError& error);
    void OnUploadAnswer(const ServerProfilePutData& result);
    void OnUploadError(const RequestError& error);
    Async<> RetryFullLoad();
    bool TeachesOwnServer() const;
    bool UploadSavedProfile();
    bool StartNewPlayer();
    void CreateDefaultSave();
    bool IsVersionAccepted();
    void OnLoadCompleted(LoadingType type);
    void OnSyncCompleted(SyncType type);
    void OnBeaconReady(bool ready);

    InjectAll<ISaveLoadPipeline> _pipelines;
    Inject<DataVerifier> _verifier;
    Inject<ServerDataApplier> _applier;
    Inject<StartingValues> _startingValues;
    Inject<PlayerDataSaveService> _playerDataSaveService;
    Inject<Box<ProfileData>> _profileData;
    Inject<Library> _library;
    Inject<Server> _server;
    Inject<SignalBus> _signal;
    Inject<EventQueue> _eventQueue;
    Inject<BeaconHandler> _beaconHandler;
    Inject<ICrashReporting> _crashReporting;
    Inject<RuntimeData> _runtimeData;
    Inject<AccountOverrideSettings> _accountOverrideSettings;
    Inject<BuildInfo> _build;
    Inject<Lifecycle> _device;
    Inject<IClock> _deviceClock;
    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    Inject<Preferences> _preferences;

    bool _refreshing = false;
    DateTime _lastRefreshingSet;
    bool _savePending = false;
    std::optional<SyncType> _pendingSyncType;

    Async<> _periodicSave;
    DateTime _nextPeriodicSaveTimeServer = DateTime::MaxValue();
    DateTime _nextPeriodicSaveTimeLocal = DateTime::MaxValue();

    bool _savesHeld = false;

    bool _forgotten = false;
    /// An upload was asked for while saves were held.
    bool _uploadHeld = false;

    bool _refreshOnSave = false;
    bool _fireOnResponse = false;
    /// A new player's first upload is under way, and full loads wait for it.
    bool _waitForData = false;
    bool _retryingFullLoad = false;
    bool _firstLoadCompleted = false;
    bool _updateRequired = false;
    /// The main scene exists.
    bool _inPlay = false;
    std::set<int> _syncSpinMap;
};
