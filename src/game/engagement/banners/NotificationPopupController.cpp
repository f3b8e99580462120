/*
 * Runs three banners, for achievements, team news and daily missions, from one state with a slot
 * for each. A Show method checks whether its news may appear, fills the slot and calls Push.
 * Closing usually takes two steps: the hide event clears ShowNotification, and the hiding-done
 * event then sets Disabled. For achievements and missions that second step also looks for the next
 * unseen entry, which works off a backlog one banner at a time. Team news has no backlog: a new
 * message overwrites the slot, and one that comes at a bad moment is dropped.
 */
#include "game/engagement/banners/NotificationPopupController.h"

#include "competition/AchievementsUpdateSignal.h"
#include "competition/achievements/AchievementService.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/ProfileDataService.h"
#include "data/records/UserData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/async/Time.h"
#include "engine/di/SignalBus.h"
#include "game/engagement/missions/DailyMissionsCache.h"
#include "game/engagement/missions/DailyMissionsController.h"
#include "game/engagement/missions/DailyMissionsService.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "net/hub/HubPushes.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/social/SocialService.h"
#include "social/teams/TeamsService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

REGISTER_SERVICE(NotificationPopupController, ITeamBanners);
REGISTER_COMPONENT(NotificationPopupWindow);

void NotificationPopupController::OnWindowBound() {
    // All three banners start disabled, and the Push at the end hands this to the window before
    // any news arrives.
    _state.AchievementData.Disabled = true;
    _state.AchievementData.ShowNotification = false;
    _state.TeamsNotificationData.Disabled = true;
    _state.TeamsNotificationData.ShowNotification = false;
    _state.MissionData.Disabled = true;
    _state.MissionData.ShowNotification = false;
    _signal->Subscribe<AchievementsUpdateSignal>(this, &NotificationPopupController::AchievementUpdate);
    _signal->Subscribe<DailyMissionCompletedSignal>(this, &NotificationPopupController::DailyMissionCompleted);
    On(AchievementNotificationPopupView::EventClickedOnPopup,
       &NotificationPopupController::OnClickNotificationAchievement);
    On(AchievementNotificationPopupView::EventHide, &NotificationPopupController::NotificationHide);
    On(AchievementNotificationPopupView::EventHidingDone, &NotificationPopupController::NotificationHidingDone);
    On(TeamsNotificationPopupView::EventClicked, &NotificationPopupController::OnClickNotificationPopupTeams);
    On(TeamsNotificationPopupView::EventHide, &NotificationPopupController::TeamNotificationHide);
    On(TeamsNotificationPopupView::EventHidingDone, &NotificationPopupController::TeamNotificationHidingDone);
    On<MissionNotificationPopupViewData>(
        MissionNotificationPopupView::EventClicked,
        [this](const MissionNotificationPopupViewData& data) { OnClickNotificationPopupMission(data); });
    On(MissionNotificationPopupView::EventHide, &NotificationPopupController::MissionNotificationHide);
    On(MissionNotificationPopupView::EventHidingDone, &NotificationPopupController::MissionNotificationHidingDone);
    Push();
}

void NotificationPopupController::UnbindWindow() {
    WiredController::UnbindWindow();
    // Undoes the two subscriptions of OnWindowBound, so binding the window again does not leave a
    // second pair behind.
    _signal->Unsubscribe<AchievementsUpdateSignal>(this);
    _signal->Unsubscribe<DailyMissionCompletedSignal>(this);
}

void NotificationPopupController::OnUpdate() {
    // The time stops exactly at the limit, which is what lets CanShowNotification compare with >=.
    if (_timePassed < NOTIFICATION_TIMEOUT)
        _timePassed = std::min(NOTIFICATION_TIMEOUT, _timePassed + Time::Delta());
}

// Guards the team messages other than the login one. Nothing is queued when it says no; the caller
// simply skips the message.
bool NotificationPopupController::CanShowNotification() const {
    return !_ui->IsControllerOpen(UiBlueprintType::AlAttackWindow) && _timePassed >= NOTIFICATION_TIMEOUT;
}

// Logins are limited for each user separately and do not wait for the general timeout.
bool NotificationPopupController::CanShowLoggedInNotif(const std::string& user) const {
    if (_ui->IsControllerOpen(UiBlueprintType::AlAttackWindow))
        return false;
    const auto last = OnlineUserNotificationTimeout.find(user);
    // A user not announced before passes at once. With a setting of 60, one announced at 12:00:00
    // is held back until 12:01:00, and that very second already passes.
    return last == OnlineUserNotificationTimeout.end() ||
           last->second + TimeSpan::FromSeconds(_settings->OnlineUserTimoutInSeconds) <= ServerTime::Now();
}

// The common end of all team messages. It sets every flag afresh, so a banner that was hiding or
// disabled by an earlier message comes back in full.
void NotificationPopupController::FinalizeTeamNotification(std::string subTitle) {
    TeamsNotificationPopupViewData& team = _state.TeamsNotificationData;
    team.SubTitle = std::move(subTitle);
    team.ShowNotification = true;
    team.Disabled = false;
    team.NormalText = true;
    team.HideLong = false;
    Push();
}

void NotificationPopupController::ShowTeamLogin(const std::string& user) {
    if (!CanShowLoggedInNotif(user))
        return;
    // The time is noted only when the banner is really shown, so a refused login does not prolong
    // the wait.
    OnlineUserNotificationTimeout[user] = ServerTime::Now();
    FinalizeTeamNotification(Localize("XHasLoggedIn", user));
}

void NotificationPopupController::ShowKickedFromTeam() {
    if (CanShowNotification())
        FinalizeTeamNotification(Localize("YouHaveBeenBannedFromTeam"));
}

void NotificationPopupController::ShowAdminRightsGranted() {
    if (CanShowNotification())
        FinalizeTeamNotification(Localize("YouHaveBeenGrantedAdminRights"));
}

void NotificationPopupController::ShowAdminRightsRemoved() {
    if (CanShowNotification())
        FinalizeTeamNotification(Localize("YourAdminRightsHaveBeenRemoved"));
}

void NotificationPopupController::ShowOwnerRightsGranted() {
    if (CanShowNotification())
        FinalizeTeamNotification(Localize("YouHaveBeenGrantedOwnerRights"));
}

void NotificationPopupController::ShowTeamMemberJoined(const std::string& user) {
    if (CanShowNotification())
        FinalizeTeamNotification(Localize("XHasJoined", user));
}

void NotificationPopupController::ShowTeamMemberRequestingJoin(const std::string& user) {
    if (CanShowNotification())
        FinalizeTeamNotification(Localize("XWantsToJoin", user));
}

void NotificationPopupController::ShowTeamMemberLeft(const std::string& user) {
    if (CanShowNotification())
        FinalizeTeamNotification(Localize("XHasLeftTeam", user));
}

// Tells the player that a team mate gave energy, with one text for a part of the plea and two for
// its completion.
void NotificationPopupController::ShowEnergyReceived(const PleadUpdatedRequest& plea) {
    std::shared_ptr<UserData> donor;
    // The order matters: the lookup fills `donor`, which is tested only afterwards. A donor who is
    // not found in the team gives no banner.
    if (!CanShowNotification() || !_teams->GetTeamMemberById(plea.UpdaterUserId, donor) || !donor)
        return;
    const char* key = nullptr;
    // With a target of 5, progress 3 counts as a part and is shown only for a friend, while
    // progress 5 completes the plea and is shown for any team mate.
    if (plea.Progress < plea.Target) {
        // A mate's part of a plea is news only from a friend.
        const auto friends = _social->Friends();
        if (std::ranges::none_of(friends, [&](const auto& f) { return f && f->UserId() == plea.UpdaterUserId; }))
            return;
        key = "XHasDonatedEnergyForYou";
    } else {
        // Once no waiting time is left, the text that mentions asking again is chosen.
        key = _teams->GetRequestEnergyTimeLeft() <= TimeSpan() ? "XHasDonatedEnergyForYouFinalRequestAgain"
                                                               : "XHasDonatedEnergyForYouFinal";
    }
    FinalizeTeamNotification(Localize(key, donor->GetName()));
}

void NotificationPopupController::OnClickNotificationPopupTeams() {
    // Only the show flag is cleared. The slot stays enabled until TeamNotificationHidingDone, so
    // the banner is still there to play its hiding.
    _state.TeamsNotificationData.ShowNotification = false;
    Push();
}

void NotificationPopupController::TeamNotificationHide() {
    _state.TeamsNotificationData.ShowNotification = false;
    Push();
}

void NotificationPopupController::TeamNotificationHidingDone() {
    _state.TeamsNotificationData.Disabled = true;
    _state.TeamsNotificationData.ShowNotification = false;
    Push();
}

void NotificationPopupController::CheckForAdditionalPopups() {
    // Ends at the first type not yet seen, as there is one slot to fill. NotificationHidingDone
    // calls this again, and so the others get their turn.
    for (const int type : _achievements->UnclaimedAchievementList())
        if (!_achievements->HasSeenPopup(static_cast<AchievementType>(type)))
            return ShowAchievement(static_cast<AchievementType>(type));
}

void NotificationPopupController::ShowAchievement(AchievementType type) {
    if (!_achievements->CanClaim(type))
        return;
    const int stage = _achievements->CurrentStage(type);
    // Marked as seen before the banner goes up, so that the search after its hiding moves on to
    // another type.
    _achievements->SetSeenPopup(type);
    AchievementNotificationPopupViewData& banner = _state.AchievementData;
    banner.Title = Localize("Achievements" + ToString(type));
    banner.SubTitle = Localize("AchievementCompleted");
    banner.ShowNotification = true;
    banner.Disabled = false;
    banner.ObjectOnClick = static_cast<int>(type);
    // The banner gets the current stage plus one: stage 2 is passed on as 3.
    banner.Stage = stage + 1;
    Push();
}

void NotificationPopupController::NotificationHide() {
    _state.AchievementData.ShowNotification = false;
    Push();
}

void NotificationPopupController::NotificationHidingDone() {
    _state.AchievementData.Disabled = true;
    _state.AchievementData.ShowNotification = false;
    Push();
    // The next banner may be filled in only after the old one has been pushed as disabled; the
    // other way round, these lines would wipe it out.
    CheckForAdditionalPopups();
}

void NotificationPopupController::CheckAdditionalDailyMissions() {
    // Filled in by the call below and used only if that returns true.
    AchievementType type{};
    if (_missions->GetValidUnseenDailyMissionNotif(type))
        ShowDailyMission(type);
}

void NotificationPopupController::ShowDailyMission(AchievementType type) {
    const auto profile = _profile->GetProfileData();
    // The player must have more spins than the threshold; exactly as many is not enough. A missing
    // profile or missing statistics also means no banner.
    if (!profile || !profile->GameStats || profile->GameStats->TotalSpins <= NOTIFICATION_UNLOCK_SPINS)
        return;
    const auto mission = _missions->GetDailyMissionProgressCache(type, true);
    if (!mission)
        return;
    // Set on the cached mission itself, and only once every check has passed, so a mission refused
    // above still counts as unseen.
    mission->NotificationSeen = true;
    MissionNotificationPopupViewData& banner = _state.MissionData;
    banner.Title = Localize("AchievementsSub" + ToString(type), NumberExtensions::PrettyString(mission->Target, 1000));
    banner.SubTitle = Localize("MissionCompleted");
    banner.ShowNotification = true;
    banner.Disabled = false;
    // The type travels with the banner and comes back in the click's view data, where it tells
    // which mission to open.
    banner.ObjectOnClick = static_cast<int>(type);
    Push();
}

void NotificationPopupController::OnClickNotificationPopupMission(const MissionNotificationPopupViewData& data) {
    // A click during automatic spinning is ignored, and the banner stays as it is.
    if (_mainMechanic->AutoSpin())
        return;
    // The mission for spins is also held back while the spin result is an attack or a raid; other
    // missions open regardless.
    if (data.ObjectOnClick == static_cast<int>(AchievementType::Spins) && _spinDealer->IsAttackOrRaid())
        return;
    // Here both flags change at once, without waiting for the hiding to play, because the missions
    // window opens right away.
    _state.MissionData.ShowNotification = false;
    _state.MissionData.Disabled = true;
    _ui->Open<DailyMissionsController>(data.ObjectOnClick);
    Push();
}

void NotificationPopupController::MissionNotificationHide() {
    _state.MissionData.ShowNotification = false;
    Push();
}

void NotificationPopupController::MissionNotificationHidingDone() {
    _state.MissionData.Disabled = true;
    _state.MissionData.ShowNotification = false;
    Push();
    // Looks for another unseen mission last, so that ShowDailyMission can enable the slot again
    // after it was pushed as disabled.
    CheckAdditionalDailyMissions();
}

// Each banner receives its own slot on every push, including the ones that did not change.
void NotificationPopupWindow::SetState(const ViewData& state) {
    _achievement->SetState(state.AchievementData);
    _teams->SetState(state.TeamsNotificationData);
    _mission->SetState(state.MissionData);
}
