/*
 * Moves the profile between the device and memory and announces each stage by signal. A sync is
 * answered on the device one frame after the request: a full one makes sure that a profile exists,
 * while a time-only one just updates the clock and reports completion. Loading and saving both run
 * the pipelines before the profile itself.
 */
#include "data/DataLoader.h"

#include "app/LifecycleSignals.h"
#include "data/DefaultSaveValues.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/profile/ProfileSerializer.h"
#include "data/verification/DataVerifier.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "game/economy/Currencies.h"
#include "net/ServerTime.h"

REGISTER_SERVICE(DataLoader);

void DataLoader::OnFirstFrame() {
    _signal->Fire(LoadCompletedSignal{LoadingType::Cache});
}

void DataLoader::OnApplicationPausing(bool pausing, std::optional<TimeSpan> delta) {
    if (pausing)
        SaveGame();
    else
        LoadFromServer(SyncType::TimeOnly);
}

void DataLoader::LoadLocal() {
    for (ISaveLoadPipeline* pipeline : _pipelines)
        pipeline->Load();
    _profileData->SetValue(_saves->LoadPlayerData().PlayerData.ProfileData);
    _verifier->DataLoaded(LoadingType::Cache);
}

void DataLoader::LoadFromServer(SyncType type) {
    AnswerWithoutServer(type);
}

// TODO(app): ask the server
Async<> DataLoader::AnswerWithoutServer(SyncType type) {
    co_await NextFrame();
    ServerTime::Update(ServerTime::Now());
    if (type == SyncType::Full) {
        // This assigns as well as tests: an empty box marks a new player, whose profile is then
        // built from an empty object. A later full sync finds that profile and clears the mark.
        if ((_newPlayer = !_profileData->Value()))
            _profileData->SetValue(ProfileSerializer::Deserialize(Json::Object()));
        // The exchange returns the old flag, so just the first full sync counts as
        // `ServerFirstLoad`.
        const auto load =
            std::exchange(_firstLoadCompleted, true) ? LoadingType::ServerRefresh : LoadingType::ServerFirstLoad;
        // The verifier comes before the signal, so listeners run after it has dealt with the data.
        _verifier->DataLoaded(load);
        _signal->Fire(LoadCompletedSignal{load});
    }
    _signal->Fire(ServerSyncCompletedSignal{type});
}

PlayerDataSaveService::Saved DataLoader::SaveLocal() {
    for (ISaveLoadPipeline* pipeline : _pipelines)
        pipeline->Save();
    return _saves->SaveProfileLocal({_profileData->Value()});
}

// Needs a profile that is already set, since the box's value is dereferenced unchecked. It
// overwrites these four balances, leaves the others alone, and ends the new player state.
bool DataLoader::ApplyDefaultSaveValues() {
    const DefaultSaveValues values = *_library->Get<DefaultSaveValues>();
    Currencies& wallet = *_profileData->Value()->Currencies;
    wallet.SuperUndo = values.SuperUndo;
    wallet.Undo = values.Undo;
    wallet.Magnifier = values.Magnifier;
    wallet.WildCard = values.WildCard;
    _newPlayer = false;
    return SaveGame();
}
