#pragma once

#include "social/teams/info/TeamInfoWindow.h"
#include "ui/windows/WiredController.h"

#include <optional>

class AlertService;
class TeamHubCalls;
class EventService;
class Library;
class TeamsController;
class TeamsService;
struct SimpleServerResponseObject;
class UiOrchestrator;

/// The card of any team, opened from a list of teams with its record: shown at once, and again when the server's
/// full record has come. An open team is joined from here; a closed one is asked through the request's confirmation.
class TeamInfoController final : public WiredController<TeamInfoWindowViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamInfo; }
    void Initialize() override {}
    /// With a `TeamsData`; anything else opens the card as it was.
    void Open(const std::any& parameters) override;

    const TeamInfoWindowViewData& Shown() const { return _state; }

private:
    void OnWindowBound() override;
    void OnClose() override;

    /// Null for the team shown.
    void UpdateState(std::shared_ptr<TeamsData> team = nullptr);
    void OnTeamReceived(int64_t teamId, bool success, const std::shared_ptr<TeamsData>& team);
    void Join();
    void JoinResponse(std::optional<SimpleServerResponseObject> reply);
    void OpenUserInfo(const Ref<TeamMemberEntry>& entry);

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<TeamsService> _teams;
    Inject<TeamsController> _teamsController;
    Inject<AlertService> _alerts;
    Inject<EventService> _eventService;
    Inject<TeamHubCalls> _connection;

    TeamInfoWindowViewData _state;
    bool _loadingMembers = false;
    std::shared_ptr<TeamsData> _lastTeam;
    bool _joiningTeam = false;
};
