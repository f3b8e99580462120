// The debug panel's timed-event injection and profile wipe. An injected event rides in every later profile answer as
// if the server had listed it; a wipe deletes the player on the server and then every trace of it on the device.
#include "core/BuildInfo.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/MeUserData.h"
#include "data/saving/PersistentPathTerminator.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/di/SignalBus.h"
#include "engine/host/Lifecycle.h"
#include "engine/json/JsonMapper.h"
#include "engine/system/Preferences.h"
#include "events/core/EventService.h"
#include "events/core/EventSwitch.h"
#include "net/hub/ConnectionService.h"
#include "net/profile/DataLoader.h"
#include "net/requests/IServer.h"
#include "net/requests/RequestModifier.h"
#include "net/telemetry/TelemetryBatches.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "tools/debug/ClearDataResponse.h"
#include "tools/debug/DebugController.h"
#include "tools/debug/DebugEventAddOns.h"
#include "tools/debug/DevelopmentSwitches.h"

#include <algorithm>
#include <cmath>

void ClearDataResponse::Map(JsonMapper& m) {
    m("Success", Success);
    m("Message", Message);
}

void DebugGroupsRequest::Map(JsonMapper& m) {
    m("Groups", Groups);
}

void DebugActivateView::Render() {
    _clearData->SetState(State.ClearData);
    _debugGrid->SetState(State.DebugGridData);
    _event->SetState(State.EventData);
    _villageLevel->SetState(State.VillageData);
    _unitLevel->SetState(State.UnitData);
    _setRollData->SetState(State.SetRollData);
    _setBoardGameLocation->SetState(State.SetBoardGameLocationData);
    _nextSpin->SetState(State.NextSpinData);
    _totalSpins->SetState(State.TotalSpinsData);
    _shield->SetState(State.ShieldData);
    _dailySpin->SetState(State.DailySpinData);
    _unlockPuzzle->SetState(State.UnlockPuzzleData);
    _unlockPuzzleNPieces->SetState(State.UnlockPuzzleNPiecesData);
    _unlockBadge->SetState(State.UnlockBadgeData);
    _setMatchLevel->SetState(State.SetMatchLevel);
    _nextRoll->SetState(State.NextRollData);
    _groups->SetState(State.GroupsData);
}

void DebugController::SubscribeActivatePage() {
    On<DebugEventViewData>("EVENT_START", [this](const DebugEventViewData& data) { StartEvent(data); });
    On("CLEAR_DATA", [this] { ClearData(); });
    On<DebugInputButtonViewData>("SET_AB_GROUPS",
                                 [this](const DebugInputButtonViewData& data) { SetGroups(data.Count); });
    _signal->Subscribe<LoadCompletedSignal>(this, [this](const LoadCompletedSignal&) { OnEventLoaded(); });
}

bool DebugController::StartEvent(const DebugEventViewData& data) {
    const std::optional<double> minutes = ParseDouble(Trim(data.Minutes));
    const std::optional<int> type = ParseInt(Trim(data.Type));
    const std::optional<int> stage = ParseInt(Trim(data.Stage));
    if (!minutes || !std::isfinite(*minutes) || !type || !stage || *type == 0)
        return false;
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    // The rows that a development build kept from an earlier start are planted already: a new one numbers on from them.
    if (const auto events = std::ranges::find(_requests->InterceptDatas, "SpecialEvents", &InterceptData::Key);
        events != _requests->InterceptDatas.end())
        for (const Json& planted : events->Data.Items())
            _eventIdentifier = std::max(_eventIdentifier, planted["Identifier"].TryInt() + 1);
    Json row = Json::Object({{"Identifier", _eventIdentifier++},
                             {"Type", *type},
                             {"StartedAt", now},
                             {"ValidUntil", now + static_cast<int64_t>(std::llround(*minutes * 60))}});
    if (Json addOn; DebugEventAddOnData::GetAddOnJson(*type, addOn))
        row.Set("AdditionalData", std::move(addOn));
    PlantEvent(std::move(row), data.DeleteOthers);
    KeepEventsOn();

    _waitingForLoad = true;
    _deleteOtherEvents = data.DeleteOthers;
    _events->OverrideStage = true;
    _events->NewStage = *stage;
    _dataLoader->LoadFromServer(SyncType::Full);
    return true;
}

void DebugController::PlantEvent(Json row, bool deleteOthers) {
    std::vector<InterceptData>& planted = _requests->InterceptDatas;
    if (deleteOthers) {
        planted.clear();
        planted.push_back({"SpecialEvents", Json::Array({std::move(row)})});
        return;
    }
    const auto events = std::ranges::find(planted, "SpecialEvents", &InterceptData::Key);
    if (events == planted.end()) {
        planted.push_back({"SpecialEvents", Json::Array({std::move(row)})});
        return;
    }
    // The latest row of the same type gives way; an element without a readable type never matches.
    std::span<Json> rows = events->Data.Items();
    const int type = row["Type"].TryInt();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->operator[]("Type").AsInt() == type) {
            *it = std::move(row);
            return;
        }
    }
    events->Data.Add(std::move(row));
}

void DebugController::KeepEventsOn() {
    if (!_build->IsDevelopment)
        return;
    _eventSwitch->TimedEventsActive = true;
    DevelopmentSwitches switches{.TimedEvents = true};
    if (const auto events = std::ranges::find(_requests->InterceptDatas, "SpecialEvents", &InterceptData::Key);
        events != _requests->InterceptDatas.end())
        switches.SpecialEvents = events->Data;
    switches.Write(*_files, *_folder);
    if (_ownServer)
        _ownServer->List(switches.SpecialEvents);
}

void DebugController::OnEventLoaded() {
    if (!std::exchange(_waitingForLoad, false))
        return;
    _events->ForceRemoveEvents(_deleteOtherEvents);
    _dataLoader->Save(true);
}

void DebugController::SetGroups(const std::string& names) {
    DebugGroupsRequest request;
    std::string words = names;
    std::ranges::replace_if(words, [](char c) { return c == ',' || c == ';'; }, ' ');
    for (const std::string_view name : Split(words, ' '))
        if (!name.empty())
            request.Groups.emplace_back(name);
    _server->Send(Api::DebugGroups, UploadAndDownloadObjectRequest<ClearDataResponse>(request).OnRequestCompleted(
                                        this, &DebugController::OnGroupsSet));
}

void DebugController::OnGroupsSet(const ClearDataResponse& answer) {
    if (!answer.Success)
        return Log::Warning("SET AB GROUPS FAILED :: {}", answer.Message);
    Log::Info("AB groups set :: {}", answer.Message);
    // The groups' own tables are chosen as the game loads: they follow from the next start on.
    _dataLoader->LoadFromServer(SyncType::Full);
}

void DebugController::ClearData() {
    // The device's identifiers are its login, so the log names the player by the public id alone.
    Log::Info("Clearing: {}", _library->Get<MeUserData>()->UserId());
    // The loaded profile must not be uploaded again.
    _dataLoader->SyncPeriodically = false;
    _dataLoader->DisableNextSyncOnPause();
    _dataLoader->DisableNextSyncOnResume();
    std::shared_ptr<TeamCacheData> team;
    if (!_teams->GetTeamCache(team) || !team->IsInTeam() || !_teams->HasTeam())
        return DisconnectAndDelete();
    // Without the hub the leave would wait for it with the saves off, and play until then would be lost.
    if (!_connection->HasConnection()) {
        Log::Warning("CLEAR DATA FAILED :: the team cannot be left while the hub is not connected");
        return ResumeSaving();
    }
    _teamCalls->LeaveTeam([this](const std::optional<SimpleServerResponseObject>&) { DisconnectAndDelete(); });
}

void DebugController::DisconnectAndDelete() {
    _connection->Disconnect([this] {
        _server->Send(Api::ClearData, DownloadObjectRequest<ClearDataResponse>()
                                          .OnRequestCompleted(this, &DebugController::OnDataCleared)
                                          .OnRequestError(this, &DebugController::OnClearFailed));
    });
}

void DebugController::OnDataCleared(const ClearDataResponse& answer) {
    if (!answer.Success) {
        Log::Warning("CLEAR DATA FAILED :: {}", answer.Message);
        ResumeSaving();
        return;
    }
    Log::Info("CLEAR DATA SUCCESS :: {}", answer.Message);
    // The game saves as it quits: it must not write the player back into the emptied folder.
    _dataLoader->ForgetThePlayer();
    _telemetry->ForgetThePlayer();
    PersistentPathTerminator::Delete(*_files, *_folder, *_preferences);
    _preferences->DeleteAll();
    _lifecycle->Quit();
}

void DebugController::OnClearFailed() {
    // Heard on each failed attempt. Should a later one succeed, the game quits before it saves again.
    ResumeSaving();
}

void DebugController::ResumeSaving() {
    // The player is still there, so the device goes on saving it.
    _dataLoader->SyncPeriodically = true;
    _dataLoader->SyncOnNextPause = true;
    _dataLoader->SyncOnNextResume = true;
}
