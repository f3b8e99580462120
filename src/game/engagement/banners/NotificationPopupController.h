#pragma once

#include "competition/achievements/window/AchievementNotificationPopupView.h"
#include "data/kinds/AchievementType.h"
#include "engine/system/DateTime.h"
#include "game/engagement/banners/MissionNotificationPopupView.h"
#include "social/teams/ITeamBanners.h"
#include "social/teams/views/TeamRewardViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <map>
#include <memory>
#include <string>

class AchievementService;
class DailyMissionsService;
class MainMechanicService;
class ProfileDataService;
class SignalBus;
class SlotSpinResultDealer;
class SocialService;
class TeamsService;
class UiOrchestrator;
struct DailyMissionCompletedSignal;
struct GameSettingsSettings;
struct PleadUpdatedRequest;
struct UserData;

struct NotificationPopupWindowViewData {
    AchievementNotificationPopupViewData AchievementData;
    TeamsNotificationPopupViewData TeamsNotificationData;
    MissionNotificationPopupViewData MissionData;
};

/// The banners that slide in over the main screen, one channel each: reached achievement stages, the team's news and
/// completed daily missions. Only the team's are started: the other two go on from their own banner's end.
/// A team banner replaces the text of one that still shows. The window is always there, so it has no blueprint type.
class NotificationPopupController final : public WiredController<NotificationPopupWindowViewData>, public ITeamBanners {
public:
    static constexpr float NOTIFICATION_TIMEOUT = 60;
    static constexpr int NOTIFICATION_UNLOCK_SPINS = 5;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::None; }

    void ShowTeamLogin(const std::string& user) override;
    void ShowKickedFromTeam() override;
    void ShowAdminRightsGranted() override;
    void ShowAdminRightsRemoved() override;
    void ShowOwnerRightsGranted() override;
    void ShowTeamMemberJoined(const std::string& user) override;
    void ShowTeamMemberRequestingJoin(const std::string& user) override;
    void ShowTeamMemberLeft(const std::string& user) override;
    void ShowEnergyReceived(const PleadUpdatedRequest& plea) override;

    /// The first claimable achievement whose stage has not been announced.
    void CheckForAdditionalPopups();
    void ShowAchievement(AchievementType type);
    /// The first finished mission whose banner has not been shown.
    void CheckAdditionalDailyMissions();
    void ShowDailyMission(AchievementType type);

    /// Not during the first minute of the window's updates, nor over an attack.
    bool CanShowNotification() const;
    bool CanShowLoggedInNotif(const std::string& user) const;

    const NotificationPopupWindowViewData& State() const { return _state; }
    /// When a mate's login banner was last shown.
    std::map<std::string, DateTime> OnlineUserNotificationTimeout;

private:
    void OnWindowBound() override;
    void UnbindWindow() override;
    void OnUpdate() override;

    void AchievementUpdate() {}
    void OnClickNotificationAchievement() {}
    void NotificationHide();
    void NotificationHidingDone();
    void DailyMissionCompleted(const DailyMissionCompletedSignal&) {}
    void OnClickNotificationPopupTeams();
    void TeamNotificationHide();
    void TeamNotificationHidingDone();
    void OnClickNotificationPopupMission(const MissionNotificationPopupViewData& data);
    void MissionNotificationHide();
    void MissionNotificationHidingDone();
    void FinalizeTeamNotification(std::string subTitle);
    void Push() { SetState(_state); }

    Inject<SignalBus> _signal;
    Inject<AchievementService> _achievements;
    Inject<UiOrchestrator> _ui;
    Inject<MainMechanicService> _mainMechanic;
    Inject<SlotSpinResultDealer> _spinDealer;
    Inject<TeamsService> _teams;
    Inject<SocialService> _social;
    Inject<GameSettingsSettings> _settings;
    Inject<DailyMissionsService> _missions;
    Inject<ProfileDataService> _profile;

    NotificationPopupWindowViewData _state;
    float _timePassed = 0;
};

class NotificationPopupWindow final : public WiredWindow<NotificationPopupController, NotificationPopupWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<AchievementNotificationPopupView> _achievement{"Achievement"};
    Child<TeamsNotificationPopupView> _teams{"Teams"};
    Child<MissionNotificationPopupView> _mission{"Mission"};
};
