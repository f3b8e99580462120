#pragma once

#include "engine/async/Async.h"
#include "net/hub/HubPushes.h"
#include "social/teams/invites/TeamsSocialInfoWindow.h"
#include "ui/windows/WiredController.h"

class TeamHubCalls;
class DirectMessageHistoryController;
class Library;
class TeamsController;
class TeamsService;
class UiOrchestrator;
class UserData;
class UserFrames;
struct OnJoinedTeam;
struct TeamMemberData;

/// The popup of a pending invitation to another team, or of a request to join the player's team: accepting joins or
/// confirms, rejecting (or closing) deletes it, and a successful acceptance turns into a congratulation.
class TeamsSocialInfoController final : public WiredController<TeamsSocialInfoWindowViewData> {
public:
    enum class OpeningReason { InviteToOtherTeam = 0, InviteToYourTeam = 1 };

    static constexpr const char* EventAcceptButtonPressed = "ACCEPT_TEAM_INVITE";
    static constexpr const char* EventRejectButtonPressed = "REJECT_TEAM_INVITE";
    static constexpr const char* EventOkButtonPressed = "CONGRATS_OK";
    /// An answer that has not come by then will not: the popup takes its buttons back.
    static constexpr double AnswerTimeoutSeconds = 15;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TeamsSocialInfo; }
    /// With an `OpeningReason`.
    void Open(const std::any& parameters) override;

    /// Not while teams are locked, nor for a player in a team, whose invitations wait among the direct messages.
    bool TryShowInvitesToOtherTeams();
    /// Only for the team's owner and admins, who may answer.
    bool TryShowInvitesToYourTeam();
    /// The congratulation for the first pending invitation, without a join.
    void ForceShowJoinedTeam();

    const TeamsSocialInfoWindowViewData& Shown() const { return _state; }
    bool IsWaiting() const { return _waitForResponse; }

private:
    void OnWindowBound() override;
    void OnOpen() override;

    void Accept();
    void Reject();
    /// Confirms or refuses the first applicant, and waits for the server; false, and closed, when nobody applies.
    bool AnswerApplicant(bool accept);
    void OnAnswered(bool joined);
    /// Drops the invitation shown from those received.
    void ForgetInvite();
    void OnJoined(const OnJoinedTeam& signal);
    void JoinInvitedTeam(int64_t teamId);
    /// The first member of the cached team who asks to join; null when none does.
    const TeamMemberData* FirstApplicant() const;
    std::shared_ptr<UserFrameViewData> Portrait(const std::shared_ptr<UserData>& user) const;
    void Wait();
    void ShowLoader();
    void ShowCongratulation();
    Async<> TimeOut(uint64_t wait);

    Inject<UiOrchestrator> _orchestrator;
    Inject<TeamsService> _teams;
    Inject<DirectMessageHistoryController> _directMessages;
    Inject<TeamsController> _teamsController;
    Inject<Library> _library;
    Inject<TeamHubCalls> _connection;
    Inject<UserFrames> _frames;

    TeamsSocialInfoWindowViewData _state;
    bool _waitForResponse = false;
    /// Which wait an answer, or its time limit, belongs to.
    uint64_t _wait = 0;
    TeamInviteReceivedRequest _invite;
    OpeningReason _openingReason = OpeningReason::InviteToOtherTeam;
};
