/*
 * Runs one popup for two questions, told apart by _openingReason: an invitation to another team,
 * or a request to join the player's own. OnOpen prepares the question and the congratulation
 * together and shows the question. Accepting, or answering an applicant, starts a wait whose reply
 * swaps the two areas or closes the popup; a rejected invitation closes at once. An applicant's
 * reply comes by callback, an invitation's by the OnJoinedTeam signal. During a wait further
 * presses are ignored, and the number in _wait tells its timer and callback from earlier ones.
 */
#include "social/teams/invites/TeamsSocialInfoController.h"

#include "data/Library.h"
#include "data/records/UserData.h"
#include "engine/async/Wait.h"
#include "engine/base/Parse.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsService.h"
#include "social/teams/dm/DirectMessageHistoryController.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(TeamsSocialInfoController);
REGISTER_WINDOW_KIND(TeamsSocialInfo, {.PopupRank = 105});

// True only when the popup was asked to open: locked teams, an empty list or a team of the
// player's own give false.
bool TeamsSocialInfoController::TryShowInvitesToOtherTeams() {
    if (!_teams->IsTeamsUnlocked())
        return false;
    _teams->CheckOfflineInvites();
    if (_teams->ReceivedInvites.empty())
        return false;
    if (_teams->HasTeam()) {
        _directMessages->SetMessagesFromProfileData();
        return false;
    }
    _orchestrator->Open<TeamsSocialInfoController>(OpeningReason::InviteToOtherTeam);
    return true;
}

bool TeamsSocialInfoController::TryShowInvitesToYourTeam() {
    const auto cache = _library->Get<TeamCacheData>();
    // The cache and its team are tested before the members are read, so the order of these
    // conditions matters.
    if (!_teams->HasTeam() || !cache || !cache->MyTeamData || cache->MyTeamData->Members->empty() || !FirstApplicant())
        return false;
    // Only the owner and the admins may answer; a plain member would be asked again after every refusal.
    if (!_teams->IsOwner() && !_teams->IsAdmin())
        return false;
    _orchestrator->Open<TeamsSocialInfoController>(OpeningReason::InviteToYourTeam);
    return true;
}

void TeamsSocialInfoController::ForceShowJoinedTeam() {
    if (_teams->ReceivedInvites.empty())
        return;
    _orchestrator->Open<TeamsSocialInfoController>(OpeningReason::InviteToOtherTeam);
    // OnJoined ignores a signal outside a wait, and OnOpen clears any wait, so one is started
    // between the two.
    Wait();
    OnJoined(OnJoinedTeam{true});
}

void TeamsSocialInfoController::Open(const std::any& parameters) {
    // Parameters that hold no reason leave the previous one in force.
    if (const auto* reason = std::any_cast<OpeningReason>(&parameters))
        _openingReason = *reason;
    WiredController::Open(parameters);
}

void TeamsSocialInfoController::OnWindowBound() {
    On("CLOSE", &TeamsSocialInfoController::Reject);
    On(EventRejectButtonPressed, &TeamsSocialInfoController::Reject);
    On(EventAcceptButtonPressed, &TeamsSocialInfoController::Accept);
    On(EventOkButtonPressed, &TeamsSocialInfoController::Dismiss);
    // A window made again after it was unloaded binds again: one subscription still.
    _signal->Unsubscribe<OnJoinedTeam>(this);
    _signal->Subscribe<OnJoinedTeam>(this, &TeamsSocialInfoController::OnJoined);
}

// Null when nobody asks to join. The result points into the cached member list, so it must not be
// kept past a change to that list. Of several applicants the first is taken; the next has a turn
// once that one's role changes or the entry goes.
const TeamMemberData* TeamsSocialInfoController::FirstApplicant() const {
    const auto cache = _library->Get<TeamCacheData>();
    if (!cache || !cache->MyTeamData)
        return nullptr;
    const auto& members = *cache->MyTeamData->Members;
    const auto found = std::ranges::find(members, TeamMemberRole::WantsToJoin, &TeamMemberData::Role);
    return found == members.end() ? nullptr : &*found;
}

std::shared_ptr<UserFrameViewData> TeamsSocialInfoController::Portrait(const std::shared_ptr<UserData>& user) const {
    return _frames->Of(user);
}

void TeamsSocialInfoController::OnOpen() {
    _waitForResponse = false;
    // Makes the timer of an earlier opening stale: if it holds 4 and _wait is now 5, it ends
    // without effect.
    ++_wait;
    _state = {};
    // False shows an area and true hides it; ShowCongratulation swaps the two.
    _state.InviteAreaView = EmptyViewViewData(false);
    _state.CongratsAreaView = EmptyViewViewData(true);
    if (_openingReason == OpeningReason::InviteToYourTeam) {
        const TeamMemberData* applicant = FirstApplicant();
        const auto cache = _library->Get<TeamCacheData>();
        // The request may have gone since the popup was ordered. An applicant found also means
        // that the cache and its team exist for the lines below.
        if (!applicant)
            return Dismiss();
        const std::string name = applicant->UserData->GetName();
        const std::string team = cache->MyTeamData->Name;
        _state.SocialInfoFrameViewData = Portrait(applicant->UserData);
        _state.AcceptSocialInfoFrameViewData = _state.SocialInfoFrameViewData;
        // Both frames point to one object, so this setting applies to the question's frame as
        // well.
        _state.AcceptSocialInfoFrameViewData->Disabled = false;
        _state.TeamBadge = {.BadgeId = cache->MyTeamData->BadgeId, .Disabled = true};
        _state.InviteText = Localize("XWantsToJoinYourTeam", name, team);
        _state.JoinedText = Localize("XHasJoinedYourTeam", name, team);
        _state.InviteTitle = Localize("NewRequest");
        _state.AcceptTitle = Localize("NewTeamMember");
    } else {
        if (_teams->ReceivedInvites.empty())
            return Dismiss();
        // The answer later goes by this kept invitation, not by whatever then stands first in the
        // list.
        _invite = _teams->ReceivedInvites.front();
        const auto inviter = std::make_shared<UserData>(_invite.Inviter.UserId, _invite.Inviter.Name,
                                                        _invite.Inviter.FbId, _invite.Inviter.Experience);
        _state.SocialInfoFrameViewData = Portrait(inviter);
        // The badge comes as text: "12" gives 12, and text that is no number gives badge 0.
        _state.TeamBadge = {.BadgeId = static_cast<int>(ParseLong(_invite.Team.Badge).value_or(0))};
        _state.InviteText = Localize("XInvitesYouToTheirTeamY", inviter->GetName(), _invite.Team.Name);
        _state.JoinedText = Localize("YouHaveJoinedTeamX", _invite.Team.Name);
        _state.InviteTitle = Localize("NewTeamInvitation");
        _state.AcceptTitle = Localize("Congrats");
        _state.AcceptSocialInfoFrameViewData = std::make_shared<UserFrameViewData>();
        // An invitation congratulates with the team's badge, so the person's frame is hidden
        // there.
        _state.AcceptSocialInfoFrameViewData->Disabled = true;
        _state.AcceptSocialInfoFrameViewData->AvatarBadgeData->Disabled = true;
    }
    SetState(_state);
}

void TeamsSocialInfoController::Wait() {
    _waitForResponse = true;
    // The number is raised before the timer takes it, so the timer belongs to this wait alone.
    TimeOut(++_wait);
}

void TeamsSocialInfoController::Accept() {
    if (_waitForResponse)
        return;
    if (_openingReason == OpeningReason::InviteToYourTeam) {
        // False means that the applicant is gone and the popup already dismissed, so no loader
        // follows.
        if (!AnswerApplicant(true))
            return;
    } else {
        const int64_t teamId = _invite.Team.TeamId;
        // The join starts from the leave's callback, so the two requests follow one another
        // instead of running together.
        if (_teams->HasTeam())
            // Joined whatever the leave says: the join tells for itself.
            _connection->LeaveTeam(WeakCallback<std::optional<SimpleServerResponseObject>>(
                this, [this, teamId](const std::optional<SimpleServerResponseObject>&) { JoinInvitedTeam(teamId); }));
        else
            JoinInvitedTeam(teamId);
        Wait();
    }
    ShowLoader();
}

void TeamsSocialInfoController::JoinInvitedTeam(int64_t teamId) {
    // Its answer is the joined-team signal; a team that cannot be fetched gives none, which the time limit meets.
    _teamsController->JoinTeam(teamId);
}

bool TeamsSocialInfoController::AnswerApplicant(bool accept) {
    const TeamMemberData* applicant = FirstApplicant();
    if (!applicant) {
        Dismiss();
        return false;
    }
    // Must come before the callback is made, which captures the number that Wait has just raised.
    Wait();
    auto answered = WeakCallback<bool>(this, [this, accept, wait = _wait](bool success) {
        // An answer to an earlier wait is dropped, so it cannot settle the question of a popup
        // opened since.
        if (wait == _wait)
            OnAnswered(accept && success);
    });
    const std::string userId = applicant->UserData->UserId();
    if (accept)
        _connection->ConfirmTeamJoin({.UserId = userId}, std::move(answered));
    else
        _connection->DeleteTeamJoin({.TeamId = _teams->GetMyTeamId(), .UserId = userId}, std::move(answered));
    return true;
}

void TeamsSocialInfoController::OnAnswered(bool joined) {
    // Once the time limit has ended the wait, a late answer changes nothing.
    if (!_waitForResponse)
        return;
    _waitForResponse = false;
    // A refused confirmation leaves the request where it was, and congratulates nobody; a refusal closes whatever
    // the deletion says.
    if (!joined)
        return Dismiss();
    ShowCongratulation();
}

void TeamsSocialInfoController::ForgetInvite() {
    // Matching by Id removes each stored copy of the invitation, wherever it stands in the list.
    std::erase_if(_teams->ReceivedInvites,
                  [&](const TeamInviteReceivedRequest& invite) { return invite.Id == _invite.Id; });
}

void TeamsSocialInfoController::OnJoined(const OnJoinedTeam& signal) {
    // A joined-team signal counts only while an invitation's answer is awaited; during an
    // applicant's question it is ignored.
    if (!_waitForResponse || _openingReason != OpeningReason::InviteToOtherTeam)
        return;
    _waitForResponse = false;
    // The running timer now holds an old number and ends without effect.
    ++_wait;
    if (!signal.Success)
        return Dismiss();
    ForgetInvite();
    ShowCongratulation();
}

void TeamsSocialInfoController::ShowCongratulation() {
    _state.InviteAreaView = EmptyViewViewData(true);
    _state.CongratsAreaView = EmptyViewViewData(false);
    _state.Loader->SetShown(false);
    SetState(_state);
}

void TeamsSocialInfoController::Reject() {
    if (_waitForResponse)
        return;
    if (_openingReason == OpeningReason::InviteToYourTeam) {
        if (!AnswerApplicant(false))
            return;
    } else {
        // Gone here at once, whatever the server answers.
        _teams->RejectInvite(_invite);
        ForgetInvite();
        Dismiss();
    }
    ShowLoader();
}

void TeamsSocialInfoController::ShowLoader() {
    // The flag decides, so if the answer came during the call itself, the loader stays hidden.
    _state.Loader->SetShown(_waitForResponse);
    SetState(_state);
}

Async<> TeamsSocialInfoController::TimeOut(uint64_t wait) {
    co_await Delay(AnswerTimeoutSeconds);
    // Nothing to do if a newer wait has begun or the answer has come. A timer started with 3 stops
    // here once _wait is 4, even while that newer wait is running.
    if (wait != _wait || !_waitForResponse)
        co_return;
    // The join of an invitation may end before its request goes out, when the team cannot be fetched: no answer will
    // come, and the popup gives its buttons back.
    _waitForResponse = false;
    // With the flag cleared this hides the loader, and the popup stays open for another try.
    ShowLoader();
}
