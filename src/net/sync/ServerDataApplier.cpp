/*
 * Turns a server answer into the state the game plays with. A full answer first fills the holders
 * and caches; then the device's and the server's profiles compete, and the winner is given the
 * answer's groups, audiences and user id. Registered sync steps change that profile before it is
 * put in play and saved, and others run afterwards. A small answer refreshes the audiences and
 * selected caches. Both `ApplyConfig` overloads share one flag, so a single request goes out until
 * that flag is reset.
 */
#include "net/sync/ServerDataApplier.h"

#include "core/Saturating.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/SmallRefreshData.h"
#include "data/configs/DynamicConfig.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/pipelines/ISaveLoadPipeline.h"
#include "data/profile/MeUserData.h"
#include "data/profile/ProfileSerializer.h"
#include "data/profile/StartingValues.h"
#include "data/records/DeepLink.h"
#include "data/records/PuzzleGroupHolder.h"
#include "data/records/SpinSequenceIdHolder.h"
#include "data/saving/PlayerDataSaveService.h"
#include "data/verification/DataVerifier.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "net/config/ConfigService.h"
#include "net/sync/IServerCurrencyEdits.h"
#include "net/sync/ProfileDataJson.h"
#include "net/sync/ProfileMerge.h"
#include "net/sync/SyncSteps.h"
#include "net/telemetry/EventQueue.h"
#include "platform/ads/IAdsMediation.h"

REGISTER_SERVICE(ServerDataApplier);

namespace {

// A missing copy and an unreadable one both come back as null, so a broken server profile leaves
// the device's own in place instead of failing the whole answer.
std::shared_ptr<ProfileData> TryReadServerCopy(const Json& copy) {
    try {
        return copy.IsNull() ? nullptr : ProfileSerializer::Deserialize(copy);
    } catch (const std::exception& error) {
        Log::Error("The server's profile cannot be read: {}", error.what());
        return nullptr;
    }
}

using SyncPhase = std::function<void(const SyncContext&)> SyncStep::*;

/// One phase of every registered step, in their order.
void RunSteps(SyncPhase phase, Container& services, const ProfileDataJson& response, ProfileData& profile) {
    const auto& steps = SyncSteps::All();
    // The index ties a step to its entry in `StepReads`, so the reads must have been made in this
    // same sorted order, with no step registered since.
    for (size_t i = 0; i < steps.size(); ++i) {
        const SyncStep& step = steps[i];
        if (!(step.*phase))
            continue;
        // The context passed below holds references, `read` among them, that end with this pass of
        // the loop, so a step must not keep it for later.
        const Json& value = response.Answer[step.Key];
        // An answer that was made rather than read has not been through the steps' readers.
        const auto read = i < response.StepReads.size() ? response.StepReads[i]
                          : step.Read                   ? step.Read(value)
                                                        : nullptr;
        (step.*phase)({services, response, value, profile, read});
    }
}

} // namespace

bool ServerDataApplier::InitializeFull(const ProfileDataJson& response, bool isRefresh) {
    // Runs before the profile is chosen, so holders and caches are refreshed even when no profile
    // turns up and the result is false.
    LoadServerState(response);
    const auto profile = ChooseProfile(response.Answer[ProfileDataJson::KeyProfileData]);
    if (!profile)
        return false;

    // A copy, since the answer is const and the checks below may append to the list.
    std::vector<std::string> groups = response.AbGroups;
    ValidateSpecificTestGroups("card_dealer", "card", groups);
    ValidateSpecificTestGroups("board_game", "board", groups);
    profile->GameStats->TestGroups = groups;
    profile->UserData->AudienceTypes = response.AudienceTypes;
    profile->UserData->SetUserId(response.UserId);
    ApplyConfig(groups);
    // These steps change the profile before it is published and saved, so their results are in
    // both; the `AfterSave` steps come too late for this save.
    RunSteps(&SyncStep::IntoProfile, *_services, response, *profile);

    _profileData->SetValue(profile);
    if (!profile->Currencies || !profile->Upgrades)
        _verifier->DataLoaded(LoadingType::Cache);
    _playerDataSaveService->ForceSaveProfile({profile});
    RunSteps(&SyncStep::AfterSave, *_services, response, *profile);
    if (isRefresh)
        _signal->Fire<InitializeFullSignal>();
    _adsMediation->SetUserId(response.UserId);
    ApplyDataEdits(response, *profile);
    return true;
}

void ServerDataApplier::ApplySmall(const SmallRefreshData& response) {
    // Beside the keys that the features' steps mark. The currency edits reach their cache here, and the wallet only
    // with a full answer.
    static constexpr std::string_view SmallAnswerKeys[] = {"DataEdits", "WantedList"};
    if (const auto profile = _profileData->Value())
        profile->UserData->AudienceTypes = response.AudienceTypes;
    for (ICachingPipeline* cache : _caches)
        if (std::ranges::count(SmallAnswerKeys, cache->BackupKey()) > 0 || SyncSteps::InSmallAnswer(cache->BackupKey()))
            LoadCache(*cache, response.Answer);
}

void ServerDataApplier::LoadServerState(const ProfileDataJson& response) {
    _deepLink->Link = response.DeepLink;
    _spinSequenceHolder->SpinSequenceIndex = response.SpinSequenceIndex;
    _puzzleGroupHolder->PuzzleGroup = response.PuzzleGroup;
    for (ICachingPipeline* cache : _caches)
        LoadCache(*cache, response.Answer);
}

void ServerDataApplier::ApplyConfig(const std::vector<std::string>& abGroups) {
    const auto me = _library->Get<MeUserData>();
    // Returning for want of a user id leaves the flag unset, so a later call can still make the
    // request.
    if (_fetchedConfig || !me || me->UserId().empty())
        return;
    const std::string& stored = _library->Get<GameStats>()->ConfigDataIdentifier;
    const auto held = _configService->GetConfig();
    // The stored identifier is sent only along with a usable config on the device; if either is
    // missing, "-1" goes out in its place.
    const bool hasConfig = held && !held->Config.IsEmpty() && !stored.empty();
    _configService->FetchFromServer(abGroups, hasConfig ? stored : "-1");
    _fetchedConfig = true;
}

void ServerDataApplier::ApplyConfig() {
    if (const auto stats = _library->Get<GameStats>(); stats && !stats->TestGroups.empty())
        ApplyConfig(stats->TestGroups);
}

// With `testGroup` "card_dealer" and `target` "card", the list {"card_blue"} becomes {"card_blue",
// "card_dealer"}. A list that already has "card_dealer" is left alone, so a second call adds
// nothing.
void ServerDataApplier::ValidateSpecificTestGroups(std::string_view testGroup, std::string_view target,
                                                   std::vector<std::string>& abGroups) {
    const auto containsTarget = [target](const std::string& group) { return group.find(target) != group.npos; };
    if (std::ranges::count(abGroups, testGroup) == 0 && std::ranges::any_of(abGroups, containsTarget))
        abGroups.emplace_back(testGroup);
}

/// The profile in play, unless it has lost progress since the stable copy was written.
std::shared_ptr<ProfileData> ServerDataApplier::LocalCandidate() {
    const PlayerData inPlay{_profileData->Value()};
    if (inPlay.ProfileData) {
        // The profile in play gives way only when the check reports `loaded` with no `status`; any
        // other outcome keeps it.
        const auto [loaded, status] = _playerDataSaveService->CheckAgainstStable(inPlay);
        if (!loaded || status)
            return inPlay.ProfileData;
    }
    return _playerDataSaveService->LoadPlayerData().PlayerData.ProfileData;
}

std::shared_ptr<ProfileData> ServerDataApplier::ChooseProfile(const Json& serverCopy) {
    auto local = LocalCandidate();
    auto server = TryReadServerCopy(serverCopy);
    // The merge rule is asked only when both profiles exist. With one of them missing the other
    // wins, and with neither the result is null.
    if (!server || (local && ProfileMerge::KeepsLocal(*local, *server)))
        return local;
    Log::Info("USING SERVER SAVE");
    Log::Info("The server's copy was saved at {}", server->DataTimestamp.ToUnixTimestamp());
    // A new player's first upload is the only one without a time stamp.
    if (server->DataTimestamp > DateTime::UnixEpoch())
        _startingValues->Waive();
    return server;
}

void ServerDataApplier::ApplyDataEdits(const ProfileDataJson& response, ProfileData& profile) {
    // The last verification time goes in and moves on to now only if the call returns true;
    // otherwise the next answer is applied with the same old time.
    if (!_dataEdits->ApplyCurrencyEdits(response.Answer["DataEdits"], profile.GameStats->LastTimeRemoteDataVerified))
        return;
    profile.GameStats->LastTimeRemoteDataVerified = ServerTime::Now();
}

void ServerDataApplier::LoadCache(ICachingPipeline& cache, const Json& answer) {
    // One malformed section must not cost the rest of the answer: the loading screen would wait for ever.
    try {
        cache.LoadFromJsonData(answer[cache.BackupKey()]);
        TrySendTelemetryForData(cache.BackupKey());
    } catch (const JsonError& error) {
        const std::string text = Format("{} {}", cache.BackupKey(), error.what());
        Log::Error("Failed to deserialize {}", text);
        _eventQueue->Enqueue("server-json-error", text);
    }
}

void ServerDataApplier::TrySendTelemetryForData(std::string_view backupKey) {
    // Called for each cache that loads, but only the key "DynamicConfig" looks up a config; for
    // other keys, or when the library holds none, nothing is sent.
    const auto config = backupKey == "DynamicConfig" ? _library->Get<DynamicConfig>() : nullptr;
    if (!config)
        return;

    Json figures = Json::Object();
    for (const auto& [name, figure] : DynamicConfig::Figures())
        figures.Set(name, figure(*config));
    _eventQueue->Enqueue("dynamic-config-loaded", std::move(figures));
}
