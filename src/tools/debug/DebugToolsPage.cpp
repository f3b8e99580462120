// The debug panel's tools: a team invite by user id, resets of side features, popups and syncs on demand, the bot
// and the game's speed, a made-up outage, a crash on purpose, and what the player's ads and downloads look like.
#include "assets/core/AssetBundleLoader.h"
#include "assets/core/WebResourceLoader.h"
#include "commerce/actions/GameAction.h"
#include "commerce/vip/VipExperienceService.h"
#include "commerce/vip/VipRecords.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/profile/AdRecords.h"
#include "data/profile/AltPlayerData.h"
#include "data/profile/BoardGameEventCache.h"
#include "data/profile/BuildingEventCache.h"
#include "data/profile/GiftRecords.h"
#include "data/profile/MeUserData.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Time.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "events/buildingevent/ToolboxService.h"
#include "game/engagement/ads/AdConfigs.h"
#include "game/engagement/outof/spins/OutOfSpinsController.h"
#include "game/engagement/outof/spins/OutOfSpinsSignals.h"
#include "game/spinner/reels/ReelSpinView.h"
#include "net/hub/HubRequests.h"
#include "net/profile/DataLoader.h"
#include "net/requests/Server.h"
#include "platform/ads/IAdsMediation.h"
#include "shell/alerts/AlertController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sidepanel/SidePanelTransformationController.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/social/SocialService.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "tools/debug/AutomationService.h"
#include "tools/debug/DebugController.h"
#include "tools/debug/DiagnosticMeters.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fmt/format.h>

REGISTER_COMPONENT(DebugMiscView);
REGISTER_COMPONENT(AssetBundleLoadingElementView);
REGISTER_COMPONENT(AssetBundleLoadingElementViewGroup);

/// The ways in which the tools page can crash the game, so that the crash reports can be checked.
NAMED_ENUM(DebugCrashCategory, Abort, Terminate);

void AssetBundleLoadingElementView::Render() {
    _uri->SetText(State.Uri);
    _progress->SetText(State.Progress);
    _status->SetText(State.Status);
}

// Every entry is handed its record on every render, whether or not it changed. The strings for the
// two labels arrive ready-made: FillInformation() composes them, and nothing is formatted here.
void DebugMiscView::Render() {
    _inviteToTeam->SetState(State.InviteToTeamData);
    _inviteToTeamInput->SetState(State.InviteToTeamInputData);
    _toggleResources->SetState(State.ToggleResourceData);
    _addSocialEventFriend->SetState(State.AddSocialEventFriendData);
    _toggleBadges->SetState(State.ToggleBadgesData);
    _uncomsumeGifts->SetState(State.UnconsumeGiftsData);
    _refreshOpp->SetState(State.RefreshOppData);
    _showOutOfSpins->SetState(State.ShowOutOfSpinsData);
    _invite->SetState(State.InviteData);
    _showMediationDebugger->SetState(State.ShowMediationData);
    _brakeRequests->SetState(State.BrakeRequestsData);
    _resetVipLevel->SetState(State.ResetVipLevelData);
    _addExperience->SetState(State.AddExperienceData);
    _crashGame->SetState(State.CrashGameData);
    _giveToolbox->SetState(State.GiveToolboxData);
    _giveSupplies->SetState(State.GiveSuppliesData);
    _unlockLocation->SetState(State.UnlockLocation);
    _resetSupplies->SetState(State.ResetSuppliesData);
    _clearAltPlayerDataa->SetState(State.ClearAltPlayerData);
    _resetBoardGame->SetState(State.ResetBoardGame);
    _toggleBot->SetState(State.ToggleBot);
    _speedUp->SetState(State.SpeedUp);
    _speedDown->SetState(State.SpeedDown);
    _autoSizeOff->SetState(State.AutoSizeOff);
    _oldReelSound->SetState(State.OldReelSoundData);
    _audienceTypesText->SetText(State.AudienceTypesText);
    _textureMemory->SetText(State.TextureMemory);
    _assetBundleLoading->Object().SetActive(State.ShowResources);
    // The download rows are passed on only while the list is visible, so a hidden list keeps the
    // rows it was last given.
    if (State.ShowResources)
        _assetBundleLoading->SetState(State.AssetBundleLoadingElements);
}

namespace {

/// The nearest object of that name in any scene, inactive ones too.
SceneObject* FindInScenes(const World& world, std::string_view name) {
    // Scenes are searched in the world's order and the first match ends the search, so with the
    // same name in two scenes the earlier scene wins. The pointer is borrowed, and null when no
    // scene has the name, so callers test it first.
    for (const auto& scene : world.Scenes())
        if (SceneObject* found = scene->Root().FindDeep(name))
            return found;
    return nullptr;
}

// Keeps the time of day and drops the date. Each part is padded to two digits, so 9:05:07 becomes
// "09:05:07".
std::string ShortTime(DateTime time) {
    return fmt::format("{:02}:{:02}:{:02}", time.Hour(), time.Minute(), time.Second());
}

} // namespace

// Ties the page's events to their actions. An id must match, letter for letter, the one set in
// DebugMiscViewData, and a handler that takes a payload must name the type its entry sends.
// Several handlers change only _state or a saved record and rely on a later render to show it.
void DebugController::SubscribeToolsPage() {
    // Typing only stores the id. Nothing is sent until INVITE_TO_TEAM reads it.
    On<std::string>("INVITE_TO_TEAM_INPUT", [this](const std::string& text) { _userId = text; });
    On("INVITE_TO_TEAM", [this] { InviteToTeam(); });
    On("TOGGLE_RESOURCES", [this] {
        DebugMiscViewData& misc = _state.MiscData;
        misc.ShowResources = !misc.ShowResources;
        // The rows are a snapshot taken as the list opens. Closing and reopening it takes a new
        // one.
        if (misc.ShowResources)
            misc.AssetBundleLoadingElements = DownloadList();
    });
    On("ADD_SOCIAL_EVENT_FRIEND", [this] { _social->AddRandomDebugFriend(); });
    On("TOGGLE_BADGES", [this] { _sidePanel->ToggleBadgesPressed(); });
    On("RESET_VIP_LEVEL", [this] {
        const auto wallet = _library->Get<Currencies>();
        const auto vip = _library->Get<VipCache>();
        // Both records must exist before either is written, so experience and claimed level are
        // reset together or not at all.
        if (!wallet || !vip)
            return;
        wallet->Experience = 0;
        vip->ClaimedVipLevel = 0;
    });
    On("ADD_VIP_EXP", [this] { _vip->AddVipExperience(10); });
    On("UNCONSUME_GIFTS", [this] {
        if (const auto gifts = _library->Get<GiftsCache>()) {
            gifts->Coins.clear();
            gifts->Energy.clear();
            gifts->Puzzle.clear();
            gifts->SuperGift.clear();
        }
    });
    On("REFRESH_OPP", [this] { _dataLoader->LoadFromServer(SyncType::Small); });
    On("SHOW_OUT_OF_SPINS", [this] {
        const auto stats = _library->Get<GameStats>();
        if (!stats)
            return;
        // The increment comes first, so the saved count and the signal agree: a count of 2 is
        // stored as 3 and announced as 3, and only then is the window opened.
        _signal->Fire(OutOfSpinsIncreasedSignal{.Now = ++stats->TotalTimesOutOfSpins});
        _orchestrator->OpenAndClose<OutOfSpinsController, DebugController>(GameAction::Spinner::Spin());
    });
    On("INVITE_FRIENDS", [this] {
        Log::Error("DEBUG :: OnInviteClicked");
        _share->InviteTroughFirebase();
    });
    On("SHOW_MEDIATION", [this] {
        if (_mediation->IsInitialized())
            _mediation->ShowMediationDebugger();
        else
            Log::Error("The ads mediation is not initialised, so it has no debugger to show");
    });
    On("BRAKE REQUESTS", [this] { _requestServer->Brake = !_requestServer->Brake; });
    On<DebugInputButtonViewData>("CRASH GAME", [](const DebugInputButtonViewData& data) {
        // The typed word is trimmed and parsed. Text that names no category becomes -1, which
        // matches no case, so a typo or an empty field does nothing. The cases need no break,
        // because neither abort() nor terminate() returns.
        switch (ParseEnum<DebugCrashCategory>(Strings::Trim(data.Count), true).value_or(DebugCrashCategory(-1))) {
        case DebugCrashCategory::Abort: std::abort();
        case DebugCrashCategory::Terminate: std::terminate();
        }
    });
    On("GIVE_TOOLBOX", [this] {
        // The toolbox is deposited before the popup check, so that check already runs with the new
        // balance, and the panel is dismissed last.
        _currency->TryDeposit(PlayerCurrency::ToolBoxRegular(1), CurrencyOperationContext{});
        _mechanic->CheckPopupsAndTryAutoSpin();
        Dismiss();
    });
    On("GIVE_SUPPLIES", [this] { _toolboxes->ClaimToolboxSupplies(ToolboxType::Basic, 1); });
    On("UNLOCK_LOCATION_BUILDING_EVENT", [this] {
        if (const auto progress = _library->Get<BuildingEventCache>())
            for (BuildingEventCache::LocationData& location : progress->LocationDatas)
                for (BuildingEventCache::BuildingData& building : location.BuildingStatuses)
                    if (building.UpgradedLevel <= 1)
                        ++building.UpgradedLevel;
    });
    On("RESET_SUPPLIES", [this] {
        const auto progress = _library->Get<BuildingEventCache>();
        const auto supplies = _library->Get<SupplyCache>();
        // The two records are reset independently, so a missing one does not keep the other from
        // being cleared.
        if (progress)
            progress->ToolboxAmount = 0;
        if (supplies)
            supplies->Supplies.clear();
    });
    On("CLEAR_ALT_PLAYERDATA", [this] {
        const auto profile = _library->Get<ProfileData>();
        if (!profile || !profile->AltBuildingData)
            return;
        // The record is changed in place through a reference, so its fields other than these three
        // keep their values.
        AltPlayerData& data = *profile->AltBuildingData;
        data.Tutorial = AltTutorialCache();
        // The container is told which member identifies a chapter, so the empty replacement has to
        // be built with that same member.
        data.Chapters = decltype(data.Chapters){&Chapter::ChapterId};
        data.LastDialog = LastDialog();
    });
    On("CLEAR_BOARDGAME_CACHE", [this] {
        if (const auto profile = _library->Get<ProfileData>()) {
            Log::Error("BoardGameEventCache CLEARED");
            // A new object replaces the old one instead of being cleared in place, so code that
            // still holds the old pointer goes on seeing the old data.
            profile->BoardGameEventData = std::make_shared<BoardGameEventCache>();
        }
    });
    On("TOGGLE_BOT", [this] {
        _automation->SetBotActive(!_automation->GetBotActive());
        // The caption is read back after the switch and names what the next press will do: once
        // the bot is running, it says "Bot OFF".
        _state.MiscData.ToggleBot.ButtonText = _automation->GetBotActive() ? "Bot OFF" : "Bot ON";
    });
    // Doubling and halving undo each other: from 1, two presses up give 4, and two down return to
    // 1. A scale of 0 stays 0 either way.
    On("SPEED_UP", [] { Time::SetScale(Time::Scale() * 2); });
    On("SPEED_DOWN", [] { Time::SetScale(Time::Scale() * 0.5f); });
    // Only a side panel on screen is switched off: once it is off, nothing finds it again.
    On("AUTO_SIZE_OFF", [this] {
        if (SceneObject* panel = FindInScenes(*_world, "SidePanel"); panel && panel->IsActiveInHierarchy())
            panel->SetActive(false);
    });
    On<bool>("OLD_REEL_SOUND", [this](const bool& on) {
        // The choice is kept in three places: the controller's own flag, the reel view that is
        // live now, and the page's record, without which the next render would draw the toggle in
        // its old position.
        SoundOld = on;
        _reelSound->SoundOld = on;
        _state.MiscData.OldReelSoundData.ToggleOn = on;
    });
}

// Checks the team and then the typed id, reports the attempt, and sends the request. The outcome
// arrives later in the callback, so a successful call shows two alerts, one before the answer and
// one after it.
void DebugController::InviteToTeam() {
    if (SceneObject* alerts = FindInScenes(*_world, "Alerts"))
        if (auto* canvas = alerts->GetComponent<Canvas>())
            canvas->SetSortingOrder(200);
    std::shared_ptr<TeamCacheData> team;
    if (!_teams->GetTeamCache(team) || !team->IsInTeam()) {
        _alerts->ShowAlert("You are not in a Team!", AlertType::Error);
        return;
    }
    if (_userId.empty()) {
        _alerts->ShowAlert("userId is empty!", AlertType::Error);
        return;
    }
    // The id and the team name are copied because the answer may come after the field has been
    // edited or the team has changed. The final message then still names what was actually sent.
    const std::string userId = _userId;
    const std::string teamName = team->MyTeamData->Name;
    _alerts->ShowAlert("Inviting " + userId + " to " + teamName, AlertType::Normal);
    _teamCalls->InviteToTeam(
        {.UserId = userId, .Name = "DEBUG", .Tickets = 1'000'000}, [this, userId, teamName](bool success) {
            const std::string text =
                fmt::format("Invited {0} to {1} Success={2}", userId, teamName, success ? "True" : "False");
            Log::Error("{}", text);
            _alerts->ShowAlert(text, AlertType::Normal);
        });
}

// Rebuilds both texts from scratch, so calling it again does not pile up lines. Without user data,
// only the heading remains.
void DebugController::FillInformation() {
    DebugMiscViewData& misc = _state.MiscData;
    misc.AudienceTypesText = "Active audience types:";
    const auto me = _library->Get<MeUserData>();
    const auto ads = _library->Get<AdData>();
    // The shipped settings give the limit, and the dynamic config overrides it when it has an
    // entry: with 5 in the settings and 8 in the config, the text shows 8.
    int perPeriod = _adSettings->RewardedSettings.LimitedAdsPerPeriod;
    if (const auto config = _library->Get<DynamicConfig>(); config && config->Get(DynamicConfigKeys::LimitedAdsConfig))
        perPeriod = config->Get(DynamicConfigKeys::LimitedAdsConfig)->LimitedAdsPerPeriod;
    for (const AudienceType type : me ? me->AudienceTypes : std::vector<AudienceType>{}) {
        misc.AudienceTypesText += fmt::format("\n  {0}", ToString(type));
        // Both limited types share the one limit but have their own counter and reset time.
        // Without ad records, only the type's name is printed.
        if (type == AudienceType::LimitedRewarded && ads)
            misc.AudienceTypesText += fmt::format("  watched={0}/{1}  reset@{2} ", ads->RewardedWatchedInLastPeriod,
                                                  perPeriod, ShortTime(ads->RewardedPeriodResetTime));
        else if (type == AudienceType::LimitedAds && ads)
            misc.AudienceTypesText += fmt::format("  watched={0}/{1}  reset@{2} ", ads->LimitedAdsWatchedInLastPeriod,
                                                  perPeriod, ShortTime(ads->LimitedAdsPeriodResetTime));
    }
    misc.TextureMemory = fmt::format("Texture memory {0} MB", MemoryFigures::Megabytes(_memory->TextureBytes()));
}

// Gathers the requests of both loaders into display rows. A loader that does not exist adds none,
// so the result may be empty. Progress is cut to two decimals for display, as in 0.5 becoming
// "0.50".
std::vector<AssetBundleLoadingElementViewData> DebugController::DownloadList() const {
    std::vector<AssetBundleLoadingElementViewData> rows;
    const auto add = [&rows](const IAsyncResourceResponse& request) {
        rows.push_back({.Uri = request.Uri,
                        .Progress = fmt::format("{:.2f}", request.Progress),
                        .Status = ToString(request.Status),
                        .StatusRaw = request.Status});
    };
    if (AssetBundleLoader::Default)
        for (const auto& request : AssetBundleLoader::Default->Requests())
            add(*request);
    if (WebResourceLoader::Default)
        for (const auto& request : WebResourceLoader::Default->Requests())
            add(*request);
    // The latest stages first.
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return static_cast<int>(row.StatusRaw); });
    return rows;
}
