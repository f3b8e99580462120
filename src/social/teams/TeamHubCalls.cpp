/*
 * Sends the team's requests to the hub and turns each reply into the callback's simpler answer.
 * Some calls look at the connection first and, when it is down, hand the hub a lambda that makes
 * the same call again later. Replies pass through small helpers that log refusals, guard against
 * empty callbacks and update the donation fields of the saved team record. The lambdas of several
 * calls hold this object, so it must outlive the calls that are queued or under way.
 */
#include "social/teams/TeamHubCalls.h"

#include "data/Library.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "net/hub/HubCall.h"
#include "net/hub/HubReplies.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "social/teams/TeamCacheData.h"

#include <algorithm>

REGISTER_SERVICE(TeamHubCalls);

// A failure is logged and reaches the callback as its failure value, never as an exception.

namespace {

// Refusal codes that get their own treatment: 1710 makes an invitation count as sent, 1719 sets
// the donations left to 0, and 1729 marks the plea as helped.
constexpr int64_t AlreadyMember = 1710;
constexpr int64_t NotEnoughDonations = 1719;
constexpr int64_t DonatedTooRecently = 1729;

// An empty optional is a call that failed, while a reply with Success false is a refusal.
// Callbacks must test the optional before they read the reply.
template <class T>
using Typed = std::optional<TypedServerResponseObject<T>>;
using Envelope = std::optional<SimpleServerResponseObject>;

/// The line of a refused call.
void LogRefusal(const SimpleServerResponseObject& reply) {
    Log::Error("{} | Code: {}", reply.Message, reply.Code);
}

// Does nothing when the library holds no team record.
void SetRemainingDonations(Library& data, int64_t remaining) {
    if (const auto cache = data.Get<TeamCacheData>())
        cache->RemainingDonations = remaining;
}

// Adds the id only if it is not in the list yet, so a second refusal for the same plea leaves a
// single entry.
void AddHelpedPlea(Library& data, int64_t pleadId) {
    const auto cache = data.Get<TeamCacheData>();
    if (cache &&
        std::ranges::find(cache->HelpedPleas, pleadId, &TeamCacheData::HelpedPleadData::Id) == cache->HelpedPleas.end())
        cache->HelpedPleas.push_back({pleadId});
}

// Calling an empty std::function throws, so a caller that wants no answer may pass an empty
// callback and is skipped here.
template <class Callback, class... Values>
void Answer(const Callback& callback, Values&&... values) {
    if (callback)
        callback(std::forward<Values>(values)...);
}

/// Whether the hub accepted the call; a refusal is logged.
std::function<void(Envelope)> Accepted(TeamHubCalls::BoolCallback callback) {
    // A failed call has no reply to log, so it only answers false; the test of the optional must
    // stay in front of the Success test.
    return [callback = std::move(callback)](Envelope reply) {
        if (reply && !reply->Success)
            LogRefusal(*reply);
        Answer(callback, reply && reply->Success);
    };
}

} // namespace

// The queued lambda keeps copies of the request and the callback and calls this method again, so
// the connection is tested anew when it runs. If it is down again, the join goes back into the
// queue. The name given to Defer must match the one in CancelQueuedJoin.
void TeamHubCalls::JoinTeam(JoinTeamRequest data, EnvelopeCallback callback) {
    if (!_hub->HasConnection()) {
        _hub->Defer("JoinTeam", data.ToString(), [this, data, callback] { JoinTeam(data, callback); });
        _eventQueue->Enqueue("teams_join_queued");
        return;
    }
    _eventQueue->Enqueue("signalr_msg", "JoinTeam, " + data.ToString());
    HubCall<SimpleServerResponseObject>(*_hub, "JoinTeam", data, {.LogsTrace = true}, std::move(callback));
}

// Queued like a join, under the name that CancelQueuedLeave uses.
void TeamHubCalls::LeaveTeam(EnvelopeCallback callback) {
    if (!_hub->HasConnection())
        return _hub->Defer("LeaveTeam", LeaveTeamRequest{}.ToString(), [this, callback] { LeaveTeam(callback); });
    HubCall<SimpleServerResponseObject>(*_hub, "LeaveTeam", LeaveTeamRequest{}, {.LogsTrace = true},
                                        std::move(callback));
}

// Goes straight to the hub call: unlike leaving, deleting a team is not put into the queue here.
void TeamHubCalls::DeleteTeam(EnvelopeCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "DeleteTeam", DeleteTeamRequest{}, {.LogsTrace = true},
                                        std::move(callback));
}

void TeamHubCalls::BanFromTeam(BanFromTeamRequest request, EnvelopeCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "BanFromTeam", request, {.LogsTrace = true}, std::move(callback));
}

void TeamHubCalls::GrantAdminRights(GrantAdminRightsRequest request, EnvelopeCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "GrantAdminRights", request, {.LogsTrace = true}, std::move(callback));
}

void TeamHubCalls::RemoveAdminRights(RemoveAdminRightsRequest request, EnvelopeCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "RemoveAdminRights", request, {.LogsTrace = true}, std::move(callback));
}

void TeamHubCalls::EditTeam(EditTeamRequest data, EnvelopeCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "EditTeam", data, {}, std::move(callback));
}

// The callback gets the envelope and the id apart. A reply whose Result holds team 42 gives the
// envelope and 42; a reply without a Result gives the envelope and 0; a failed call gives nothing
// and 0.
void TeamHubCalls::CreateTeam(CreateTeamRequest data,
                              std::function<void(std::optional<SimpleServerResponseObject>, int64_t)> callback) {
    HubCall<TypedServerResponseObject<CreateTeamResponse>>(
        *_hub, "CreateTeam", data, {}, [callback = std::move(callback)](Typed<CreateTeamResponse> created) {
            if (!created)
                return Answer(callback, std::nullopt, 0);
            // The cast copies just the envelope part, so the callback does not depend on the typed
            // response.
            Answer(callback, static_cast<SimpleServerResponseObject>(*created),
                   created->Result ? created->Result->TeamId : 0);
        });
}

// These once told of success whatever the hub said, so that a refusal looked like an acceptance.
void TeamHubCalls::ConfirmTeamJoin(ConfirmJoinRequest data, BoolCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "ConfirmJoin", data, {}, Accepted(std::move(callback)));
}

void TeamHubCalls::RemoveInvite(DeleteInviteRequest data, BoolCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "DeleteInvite", data, {}, Accepted(std::move(callback)));
}

void TeamHubCalls::DeleteTeamJoin(DeleteJoinRequest data, BoolCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "DeleteJoin", data, {}, Accepted(std::move(callback)));
}

void TeamHubCalls::UpdateEventMilestone(ReachEventMilestoneRequest data, BoolCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "ReachEventMilestone", data, {}, Accepted(std::move(callback)));
}

// Zero or negative points are answered with false before this method returns, so a caller must be
// ready for its callback to run during the call.
void TeamHubCalls::UpdateEventProgress(UpdateEventProgressRequest data, BoolCallback callback) {
    if (data.DeltaPoints < 1)
        return Answer(callback, false);
    HubCall<SimpleServerResponseObject>(*_hub, "UpdateEventProgress", data, {}, Accepted(std::move(callback)));
}

// The order of the tests matters: the reply must exist before it is read, and code 1710 has to be
// caught before the general refusal, which logs, shows an alert and answers false.
void TeamHubCalls::InviteToTeam(InviteToTeamRequest data, BoolCallback callback) {
    HubCall<SimpleServerResponseObject>(*_hub, "InviteToTeam", data, {},
                                        [this, callback = std::move(callback)](Envelope reply) {
                                            if (!reply)
                                                return Answer(callback, false);
                                            if (reply->Success)
                                                return Answer(callback, true);
                                            if (reply->Code == AlreadyMember) {
                                                Log::Info("Let's just pretend the server accepted the invite");
                                                return Answer(callback, true);
                                            }
                                            LogRefusal(*reply);
                                            _alerts->SpecificServerError(reply->Code);
                                            Answer(callback, false);
                                        });
}

// A donation ends in one of several ways, and the saved record is changed before the callback
// runs, so the callback can already read the new count or the helped plea from it.
void TeamHubCalls::DonateEnergy(DonateRequest data, BoolCallback callback) {
    if (!_hub->HasConnection())
        return _hub->Defer("Donate", data.ToString(), [this, data, callback] { DonateEnergy(data, callback); });
    // The reply handler needs just the plea's id, so it keeps that instead of the whole request.
    const int64_t pleadId = data.PleadId;
    HubCall<TypedServerResponseObject<DonateResponse>>(
        *_hub, "Donate", data, {.OnFailure = HubFailureShows::Alert},
        [this, pleadId, callback = std::move(callback)](Typed<DonateResponse> donation) {
            if (!donation)
                return Answer(callback, false);
            // This test must come before the accepted case below, which reads Result without
            // looking.
            if (donation->Success && !donation->Result) {
                Log::Error("The hub accepted a donation, but told nothing of what is left");
                Answer(callback, false);
                return _alerts->GeneralServerError();
            }
            if (donation->Success) {
                SetRemainingDonations(*_data, donation->Result->RemainingDonations);
                return Answer(callback, true);
            }
            // The plea joins the helped ones although this donation was refused, as the code says
            // the player has given to it already. It has its own alert and is not logged as an
            // error.
            if (donation->Code == DonatedTooRecently) {
                AddHelpedPlea(*_data, pleadId);
                _alerts->AlreadyDonatedToUser();
                return Answer(callback, false);
            }
            LogRefusal(static_cast<SimpleServerResponseObject>(*donation));
            _alerts->SpecificServerError(donation->Code);
            // The hub's word replaces the local count: with 3 left in the record, a refusal with
            // 1719 makes it 0 before the callback gets false.
            if (donation->Code == NotEnoughDonations)
                SetRemainingDonations(*_data, 0);
            Answer(callback, false);
        });
}

// Answers true only when the hub both accepted the line and gave it an id; the other outcomes
// answer false and 0.
void TeamHubCalls::SendChat(SendChatRequest data, IdCallback callback) {
    if (!_hub->HasConnection())
        return _hub->Defer("SendChat", data.ToString(), [this, data, callback] { SendChat(data, callback); });
    HubCall<TypedServerResponseObject<SendChatResponse>>(
        *_hub, "SendChat", data, {.LogsTrace = true, .OnFailure = HubFailureShows::Alert},
        [this, callback = std::move(callback)](Typed<SendChatResponse> sent) {
            if (!sent)
                return Answer(callback, false, 0);
            if (sent->Success && sent->Result)
                return Answer(callback, true, sent->Result->MessageId);
            if (!sent->Success) {
                // A named copy, because the alert call takes its address and the logging uses it
                // too.
                const auto envelope = static_cast<SimpleServerResponseObject>(*sent);
                LogRefusal(envelope);
                _alerts->SpecificServerError(&envelope);
                return Answer(callback, false, 0);
            }
            Log::Error("The hub accepted a chat line, but gave it no id\nat TeamHubCalls, calling SendChat");
            // Here the callback runs before the alert, while a refusal shows its alert first.
            Answer(callback, false, 0);
            _alerts->GeneralServerError();
        });
}

// Success and id are passed on separately: an accepted plea with id 7 gives true and 7, but an
// accepted reply without a Result gives true and 0. A caller that needs the id must check it as
// well. A refusal is logged here without an alert.
void TeamHubCalls::RequestEnergy(PleadRequest data, IdCallback callback) {
    if (!_hub->HasConnection())
        return _hub->Defer("Plead", data.ToString(), [this, data, callback] { RequestEnergy(data, callback); });
    HubCall<TypedServerResponseObject<PleadResponse>>(
        *_hub, "Plead", data, {.OnFailure = HubFailureShows::Alert},
        [callback = std::move(callback)](Typed<PleadResponse> plea) {
            if (!plea)
                return Answer(callback, false, 0);
            if (!plea->Success)
                LogRefusal(static_cast<SimpleServerResponseObject>(*plea));
            // A refusal once reported success, with no plea to show for it.
            Answer(callback, plea->Success, plea->Result ? plea->Result->PleadId : 0);
        });
}

// The callback is left empty, so the caller learns nothing of the outcome.
void TeamHubCalls::EarnTeamTournamentPoints(UpdateTournamentProgressRequest data) {
    HubCall<SimpleServerResponseObject>(*_hub, "UpdateTournamentProgress", data, {}, {});
}

// The event is sent only if the hub reports that a queued join was cancelled; with none waiting,
// nothing is recorded.
void TeamHubCalls::CancelQueuedJoin() {
    if (_hub->CancelQueued("JoinTeam"))
        _eventQueue->Enqueue("teams_join_cancel");
}

void TeamHubCalls::CancelQueuedLeave() {
    _hub->CancelQueued("LeaveTeam");
}
