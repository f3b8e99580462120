#pragma once

#include "engine/di/Inject.h"
#include "net/hub/HubRequests.h"
#include "net/hub/SimpleServerResponseObject.h"

#include <cstdint>
#include <functional>
#include <optional>

class AlertService;
class ConnectionService;
class EventQueue;
class Library;

/// The team's calls of the hub. Each returns at once and answers its callback later on the main thread; none throws.
/// Chat lines, pleas, donations, joins and leaves made while the connection is down wait in the hub's queue.
///
///     _calls->SendChat({.Message = text}, WeakCallback<bool, int64_t>(this, &ChatTab::OnSent));
class TeamHubCalls final {
public:
    /// Nothing when the call failed.
    using EnvelopeCallback = std::function<void(std::optional<SimpleServerResponseObject>)>;
    using BoolCallback = std::function<void(bool)>;
    using IdCallback = std::function<void(bool, int64_t)>;

    // Calls whose callback gets the reply's envelope, whatever it says; nothing when the call failed.
    void JoinTeam(JoinTeamRequest data, EnvelopeCallback callback);
    void LeaveTeam(EnvelopeCallback callback);
    /// The hub deletes the player's own team, so the request names none.
    void DeleteTeam(EnvelopeCallback callback);
    void BanFromTeam(BanFromTeamRequest request, EnvelopeCallback callback);
    void GrantAdminRights(GrantAdminRightsRequest request, EnvelopeCallback callback);
    void RemoveAdminRights(RemoveAdminRightsRequest request, EnvelopeCallback callback);
    void EditTeam(EditTeamRequest data, EnvelopeCallback callback);
    /// With the new team's id, or 0.
    void CreateTeam(CreateTeamRequest data,
                    std::function<void(std::optional<SimpleServerResponseObject>, int64_t)> callback);

    // Calls whose callback tells whether the hub accepted them.
    void ConfirmTeamJoin(ConfirmJoinRequest data, BoolCallback callback);
    void RemoveInvite(DeleteInviteRequest data, BoolCallback callback);
    void DeleteTeamJoin(DeleteJoinRequest data, BoolCallback callback);
    void UpdateEventMilestone(ReachEventMilestoneRequest data, BoolCallback callback);
    /// Sends nothing for fewer than one point.
    void UpdateEventProgress(UpdateEventProgressRequest data, BoolCallback callback);
    /// An invitation of someone who is in a team already counts as sent.
    void InviteToTeam(InviteToTeamRequest data, BoolCallback callback);
    /// Keeps the donations left, and the pleas helped, in the team's saved record.
    void DonateEnergy(DonateRequest data, BoolCallback callback);

    /// With the new line's id.
    void SendChat(SendChatRequest data, IdCallback callback);
    /// With the new plea's id.
    void RequestEnergy(PleadRequest data, IdCallback callback);

    /// Its reply is not read.
    void EarnTeamTournamentPoints(UpdateTournamentProgressRequest data);

    /// Forget the oldest join, or leave, that waits for the connection.
    void CancelQueuedJoin();
    void CancelQueuedLeave();

private:
    Inject<ConnectionService> _hub;
    Inject<AlertService> _alerts;
    Inject<EventQueue> _eventQueue;
    Inject<Library> _data;
};
