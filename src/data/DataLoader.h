#pragma once

#include "data/LoadingType.h"
#include "data/SyncSignals.h"
#include "data/repositories/Box.h"
#include "data/saving/PlayerDataSaveService.h"
#include "engine/async/Async.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"

#include <optional>

class DataVerifier;
class ISaveLoadPipeline;
class Library;
class SignalBus;

/// Whether uploads are allowed. A refused login blocks them; after the player's reload they resume with the next
/// full answer.
NAMED_ENUM(SaveAvailability, Save = 0, BlockSave, ReadyForSave);

/// Owns the life of the profile: it loads it from the device and the server, saves and uploads it on a schedule and
/// on every pause, and syncs when the player returns.
class DataLoader final : public Owner, public IOnFirstFrame {
public:
    using LoadingType = ::LoadingType;
    using SyncType = ::SyncType;
    using SaveAvailability = ::SaveAvailability;

    void OnFirstFrame() override;
    void OnApplicationPausing(bool pausing, std::optional<TimeSpan> delta);

    void Sync(SyncType type, bool rescheduleIfBusy) { LoadFromServer(type); }
    void Save(bool rescheduleIfBusy) { SaveGame(); }
    void LoadFromServer(SyncType type);
    void LoadLocal();

    bool SaveGame() { return SaveLocal().Status.Success; }
    bool SaveAndSyncGame() { return SaveGame(); }
    bool SaveGameAndFireSignal() { return SaveGame(); }
    PlayerDataSaveService::Saved SaveLocal();

    void DisableNextSyncOnResume() { SyncOnNextResume = false; }
    void LoginForbidden() { SaveStatus = SaveAvailability::BlockSave; }
    // TODO(app): SetMaintenanceStatus(MaintenanceType type, DateTime maintenanceLength)

    bool CanDoProfileDataAbChanges() const { return _newPlayer; }
    bool ApplyDefaultSaveValues();

    SaveAvailability SaveStatus = SaveAvailability::Save;
    bool SyncOnNextResume = true;

private:
    Async<> AnswerWithoutServer(SyncType type);

    InjectAll<ISaveLoadPipeline> _pipelines;
    Inject<DataVerifier> _verifier;
    Inject<SignalBus> _signal;
    Inject<Library> _library;
    Inject<PlayerDataSaveService> _saves;
    Inject<Box<ProfileData>> _profileData;
    bool _newPlayer = false;
    bool _firstLoadCompleted = false;
};
