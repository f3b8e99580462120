#pragma once

#include "data/kinds/TlEventType.h"
#include "social/teams/chest/TeamChestEventWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class Library;
class PlayerCurrencyService;
class TeamEventService;
class TeamsService;
class UiOrchestrator;
class UserFrames;
class VipExperienceService;
struct TeamMemberData;

/// The running team chest: the team's progress, what the chest holds and every member's points. It closes when the
/// event ends, and then, or when closed by hand, offers the claim of an ended chest.
class TeamChestEventController final : public WiredController<TeamChestEventWindowViewData> {
public:
    /// A longer name is cut to this many characters and "..".
    static constexpr size_t NameLength = 13;
    static std::string ShortName(const std::string& name);

    std::vector<std::shared_ptr<TeamMemberEventEntryViewData>>
    GetTeamEntries(const std::vector<TeamMemberData>& members) const;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamChestEvent; }
    void Open(const std::any& parameters) override;
    void OnWindowBound() override;
    void OnOpen() override { SetViews(); }
    void OnUpdate() override;
    void OnClose() override;
    void ClosePopup() { Dismiss(); }
    void OpenReward();
    void OpenPlayerInfo(const std::shared_ptr<TeamMemberEventEntryViewData>& row);
    void SetViews();
    void UpdateEventTime();

    Inject<TeamEventService> _teamEvents;
    Inject<TeamsService> _teams;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AlertController> _alerts;
    Inject<Library> _library;
    Inject<UserFrames> _userFrames;

    static constexpr TlEventType _eventType = TlEventType::TeamChest;
    int _eventIdentifier = -1;
    bool _justEnded = false;
    bool _checkRewardsOnClose = true;
    TeamChestEventWindowViewData _state;
};
