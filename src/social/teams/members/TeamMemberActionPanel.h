#pragma once

#include "engine/scene/Child.h"
#include "social/teams/members/TeamMemberEntry.h"
#include "ui/views/ObjectUIView.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <optional>

class AlertService;
class Button;
class TeamHubCalls;
class Label;
class LoaderView;
class Library;
class TeamsService;
class UiOrchestrator;
class UserData;
struct SimpleServerResponseObject;

struct TeamMemberActionPanelViewData : ObjectViewData {
    std::string TeamMemberName;
    bool KickDisabled = true;
    bool ReportDisabled = true;
    bool GrantAdminDisabled = true;
    bool RevokeAdminDisabled = true;
    /// The player the panel is about.
    std::shared_ptr<::UserData> UserData;
    bool MainPanelDisabled = false;
    bool Loading = false;
};

/// What may be done to one player: kick, report, and give or take admin rights, each shown only where the player's
/// role allows it. Each button sends the panel's data.
class TeamMemberActionPanelView final : public ObjectUIView<TeamMemberActionPanelViewData> {
public:
    static constexpr const char* EventButtonKickPressed = "CLICK_KICK_BUTTON";
    static constexpr const char* EventButtonReportPressed = "CLICK_REPORT_BUTTON";
    static constexpr const char* EventButtonGrantAdminPressed = "CLICK_GRANT_ADMIN_BUTTON";
    static constexpr const char* EventButtonRemoveAdminPressed = "CLICK_REMOVE_ADMIN_BUTTON";
    static constexpr const char* EventButtonClosePressed = "CLOSE_ACTION_PANEL_BUTTON";

    std::shared_ptr<TeamMemberActionPanelViewData> WithPosition() const { return State; }

private:
    void OnCreated() override;
    void Render() override;

    Child<Label> _name{"Name"};
    Child<Button> _buttonKick{"Kick"};
    Child<Button> _buttonReport{"Report"};
    Child<Button> _buttonGrantAdmin{"GrantAdmin"};
    Child<Button> _buttonRemoveAdmin{"RemoveAdmin"};
    Child<Button> _buttonClose{"ClosePanel"};
    Child<SceneObject> _mainPanel{"MainPanel"};
    Child<LoaderView> _bigLoader{"BigLoader"};
    std::shared_ptr<ObjectViewData> _loader = std::make_shared<ObjectViewData>();
};

struct TeamMemberActionPanelWindowViewData {
    std::shared_ptr<TeamMemberActionPanelViewData> ActionPanelData;
};

class TeamMemberActionPanelWindow final
    : public WiredWindow<class TeamMemberActionPanelController, TeamMemberActionPanelWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<TeamMemberActionPanelView> _actionPanel;
};

/// The panel that a player's profile opens: the rules of who may do what to whom, and the hub's calls that do it.
class TeamMemberActionPanelController final : public WiredController<TeamMemberActionPanelWindowViewData>,
                                              public IInitializable {
public:
    /// The entry the profile was opened from, if any, and the player the panel is about.
    class TeamMemberActionPanelParameters {
    public:
        TeamMemberActionPanelParameters(Ref<TeamMemberEntry> entry, std::shared_ptr<UserData> user)
            : _entry(std::move(entry)), _user(std::move(user)) {}
        const Ref<TeamMemberEntry>& Entry() const { return _entry; }
        const std::shared_ptr<::UserData>& UserData() const { return _user; }

    private:
        Ref<TeamMemberEntry> _entry;
        std::shared_ptr<::UserData> _user;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamMemberActionPanel; }
    void Initialize() override {}
    void Open(const std::any& parameters) override;

    /// What the panel shows, for a test.
    const std::shared_ptr<TeamMemberActionPanelViewData>& Shown() const { return _state.ActionPanelData; }

private:
    void OnWindowBound() override;

    void Kick(const std::shared_ptr<TeamMemberActionPanelViewData>& data);
    void KickConfirmed(std::shared_ptr<TeamMemberActionPanelViewData> data);
    void Report(const std::shared_ptr<TeamMemberActionPanelViewData>& data);
    void GrantAdmin(const std::shared_ptr<TeamMemberActionPanelViewData>& data);
    void RemoveAdmin(const std::shared_ptr<TeamMemberActionPanelViewData>& data);
    /// The answer of a grant or removal, to the role given.
    void OnRoleAnswer(std::shared_ptr<TeamMemberActionPanelViewData> data, TeamMemberRole role,
                      const std::optional<SimpleServerResponseObject>& answer);
    void SetLoading(TeamMemberActionPanelViewData& data, bool loading);
    void ShowError(const std::optional<SimpleServerResponseObject>& answer);

    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamsService> _teams;
    Inject<TeamHubCalls> _connection;
    Inject<AlertService> _alerts;
    Inject<Library> _library;

    TeamMemberActionPanelWindowViewData _state;
    Ref<TeamMemberEntry> _targetTeamMemberEntry;
    std::string _targetUserId;
};
