#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Log.h"
#include "engine/net/HubConnection.h"
#include "engine/net/HubProtocol.h"
#include "net/hub/ConnectionService.h"
#include "net/hub/HubRecordForms.h"
#include "net/hub/HubReplies.h"
#include "net/hub/IHubWallet.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "social/teams/TeamCacheData.h"

#include <algorithm>

// The calls of the hub. Each tests the connection first; a failure is logged here and reaches the callback as its
// failure value, never as an exception.

namespace {

constexpr int64_t AlreadyMember = 1710;
constexpr int64_t NotEnoughDonations = 1719;
constexpr int64_t DonatedTooRecently = 1729;

template <class T>
Json Wire(const T& record) {
    return HubProtocol::WireKeys(ToJson(record));
}

template <class T>
TypedServerResponseObject<T> Typed(const Json& reply) {
    return HubRecords::Read<TypedServerResponseObject<T>>(reply);
}

/// The line of a refused call.
void LogRefusal(const SimpleServerResponseObject& reply) {
    Log::Error("{} | Code: {}", reply.Message, reply.Code);
}

void SetRemainingDonations(Library& data, int64_t remaining) {
    if (const auto cache = data.Get<TeamCacheData>())
        cache->RemainingDonations = remaining;
}

void AddHelpedPlea(Library& data, int64_t pleadId) {
    const auto cache = data.Get<TeamCacheData>();
    if (cache &&
        std::ranges::find(cache->HelpedPleas, pleadId, &TeamCacheData::HelpedPleadData::Id) == cache->HelpedPleas.end())
        cache->HelpedPleas.push_back({pleadId});
}

template <class Callback, class... Values>
void Answer(const Callback& callback, Values&&... values) {
    if (callback)
        callback(std::forward<Values>(values)...);
}

} // namespace

Async<std::optional<Json>> ConnectionService::Call(const char* method, Json request, bool logsTrace) {
    const std::shared_ptr<HubConnection> connection = _connection;
    std::string error;
    try {
        if (!connection)
            throw HubError("There is no hub connection");
        Json reply = co_await connection->Invoke(method, std::move(request));
        if (reply.IsObject())
            co_return std::move(reply);
        error = Format("The hub's reply to {} is no envelope", method);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (logsTrace)
        Log::Error("{}\nat ConnectionService, calling {}", error, method);
    else
        Log::Error("{}", error);
    co_return std::nullopt;
}

void ConnectionService::JoinTeam(JoinTeamRequest data, EnvelopeCallback callback) {
    if (!HasConnection()) {
        Enqueue(RequestType::Join, JoinTeamCommand{std::move(data), std::move(callback)});
        _eventQueue->Enqueue("teams_join_queued");
        return;
    }
    InvokeJoinTeam(std::move(data), std::move(callback));
}

Async<> ConnectionService::InvokeJoinTeam(JoinTeamRequest data, EnvelopeCallback callback) {
    _eventQueue->Enqueue("signalr_msg", "JoinTeam, " + data.ToString());
    co_await AnswerEnvelope("JoinTeam", Wire(data), std::move(callback), true);
}

void ConnectionService::LeaveTeam(EnvelopeCallback callback) {
    if (!HasConnection())
        return Enqueue(RequestType::Leave, LeaveTeamCommand{std::move(callback)});
    AnswerEnvelope("LeaveTeam", Wire(LeaveTeamRequest{}), std::move(callback), true);
}

void ConnectionService::DeleteTeam(EnvelopeCallback callback) {
    if (!HasConnection())
        return Answer(callback, std::nullopt);
    AnswerEnvelope("DeleteTeam", Wire(DeleteTeamRequest{}), std::move(callback), true);
}

void ConnectionService::BanFromTeam(BanFromTeamRequest request, EnvelopeCallback callback) {
    if (!HasConnection())
        return Answer(callback, std::nullopt);
    AnswerEnvelope("BanFromTeam", Wire(request), std::move(callback), true);
}

void ConnectionService::GrantAdminRights(GrantAdminRightsRequest request, EnvelopeCallback callback) {
    if (!HasConnection())
        return Answer(callback, std::nullopt);
    AnswerEnvelope("GrantAdminRights", Wire(request), std::move(callback), true);
}

void ConnectionService::RemoveAdminRights(RemoveAdminRightsRequest request, EnvelopeCallback callback) {
    if (!HasConnection())
        return Answer(callback, std::nullopt);
    AnswerEnvelope("RemoveAdminRights", Wire(request), std::move(callback), true);
}

void ConnectionService::EditTeam(EditTeamRequest data, EnvelopeCallback callback) {
    if (!HasConnection())
        return Answer(callback, std::nullopt);
    AnswerEnvelope("EditTeam", Wire(data), std::move(callback), false);
}

Async<> ConnectionService::AnswerEnvelope(const char* method, Json request, EnvelopeCallback callback, bool logsTrace) {
    const std::optional<Json> reply = co_await Call(method, std::move(request), logsTrace);
    Answer(callback, reply ? std::optional(HubRecords::Read<SimpleServerResponseObject>(*reply)) : std::nullopt);
}

void ConnectionService::CreateTeam(CreateTeamRequest data,
                                   std::function<void(std::optional<SimpleServerResponseObject>, int64_t)> callback) {
    if (!HasConnection())
        return Answer(callback, std::nullopt, 0);
    InvokeCreateTeam(std::move(data), std::move(callback));
}

Async<>
ConnectionService::InvokeCreateTeam(CreateTeamRequest data,
                                    std::function<void(std::optional<SimpleServerResponseObject>, int64_t)> callback) {
    const std::optional<Json> reply = co_await Call("CreateTeam", Wire(data), false);
    if (!reply)
        co_return Answer(callback, std::nullopt, 0);
    const auto created = Typed<CreateTeamResponse>(*reply);
    Answer(callback, static_cast<SimpleServerResponseObject>(created), created.Result ? created.Result->TeamId : 0);
}

// Both once told of success whatever the hub said, so that a refusal looked like an acceptance.
void ConnectionService::ConfirmTeamJoin(ConfirmJoinRequest data, BoolCallback callback) {
    if (!HasConnection())
        return Answer(callback, false);
    AnswerBool("ConfirmJoin", Wire(data), std::move(callback));
}

void ConnectionService::RemoveInvite(DeleteInviteRequest data, BoolCallback callback) {
    if (!HasConnection())
        return Answer(callback, false);
    AnswerBool("DeleteInvite", Wire(data), std::move(callback));
}

void ConnectionService::DeleteTeamJoin(DeleteJoinRequest data, BoolCallback callback) {
    if (!HasConnection())
        return Answer(callback, false);
    AnswerBool("DeleteJoin", Wire(data), std::move(callback));
}

void ConnectionService::UpdateEventMilestone(ReachEventMilestoneRequest data, BoolCallback callback) {
    if (!HasConnection())
        return Answer(callback, false);
    AnswerBool("ReachEventMilestone", Wire(data), std::move(callback));
}

void ConnectionService::UpdateEventProgress(UpdateEventProgressRequest data, BoolCallback callback) {
    if (data.DeltaPoints < 1 || !HasConnection())
        return Answer(callback, false);
    AnswerBool("UpdateEventProgress", Wire(data), std::move(callback));
}

Async<> ConnectionService::AnswerBool(const char* method, Json request, BoolCallback callback) {
    const std::optional<Json> reply = co_await Call(method, std::move(request), false);
    if (!reply)
        co_return Answer(callback, false);
    const auto envelope = HubRecords::Read<SimpleServerResponseObject>(*reply);
    if (!envelope.Success)
        LogRefusal(envelope);
    Answer(callback, envelope.Success);
}

void ConnectionService::InviteToTeam(InviteToTeamRequest data, BoolCallback callback) {
    if (!HasConnection())
        return Answer(callback, false);
    InvokeInviteToTeam(std::move(data), std::move(callback));
}

Async<> ConnectionService::InvokeInviteToTeam(InviteToTeamRequest data, BoolCallback callback) {
    const std::optional<Json> reply = co_await Call("InviteToTeam", Wire(data), false);
    if (!reply)
        co_return Answer(callback, false);
    const auto envelope = HubRecords::Read<SimpleServerResponseObject>(*reply);
    if (envelope.Success)
        co_return Answer(callback, true);
    if (envelope.Code == AlreadyMember) {
        Log::Info("Let's just pretend the server accepted the invite");
        co_return Answer(callback, true);
    }
    LogRefusal(envelope);
    _alertService->SpecificServerError(envelope.Code);
    Answer(callback, false);
}

void ConnectionService::DonateEnergy(DonateRequest data, BoolCallback callback) {
    if (!HasConnection())
        return Enqueue(RequestType::DonateEnergy, DonateEnergyCommand{std::move(data), std::move(callback)});
    InvokeDonateEnergy(std::move(data), std::move(callback));
}

Async<> ConnectionService::InvokeDonateEnergy(DonateRequest data, BoolCallback callback) {
    const std::optional<Json> reply = co_await Call("Donate", Wire(data), false);
    const auto donation = reply ? Typed<DonateResponse>(*reply) : TypedServerResponseObject<DonateResponse>();
    if (!reply || (donation.Success && !donation.Result)) {
        if (reply)
            Log::Error("The hub accepted a donation, but told nothing of what is left");
        Answer(callback, false);
        co_return _alertService->GeneralServerError();
    }
    if (donation.Success) {
        SetRemainingDonations(*_data, donation.Result->RemainingDonations);
        co_return Answer(callback, true);
    }
    if (donation.Code == DonatedTooRecently) {
        AddHelpedPlea(*_data, data.PleadId);
        _alertService->AlreadyDonatedToUser();
        co_return Answer(callback, false);
    }
    LogRefusal(static_cast<SimpleServerResponseObject>(donation));
    _alertService->SpecificServerError(donation.Code);
    if (donation.Code == NotEnoughDonations)
        SetRemainingDonations(*_data, 0);
    Answer(callback, false);
}

void ConnectionService::SendChat(SendChatRequest data, IdCallback callback) {
    if (!HasConnection())
        return Enqueue(RequestType::Chat, ChatCommand{std::move(data), std::move(callback)});
    InvokeSendChat(std::move(data), std::move(callback));
}

Async<> ConnectionService::InvokeSendChat(SendChatRequest data, IdCallback callback) {
    const std::optional<Json> reply = co_await Call("SendChat", Wire(data), true);
    const auto sent = reply ? Typed<SendChatResponse>(*reply) : TypedServerResponseObject<SendChatResponse>();
    if (sent.Success && sent.Result)
        co_return Answer(callback, true, sent.Result->MessageId);
    if (reply && !sent.Success) {
        const auto envelope = static_cast<SimpleServerResponseObject>(sent);
        LogRefusal(envelope);
        _alertService->SpecificServerError(&envelope);
        co_return Answer(callback, false, 0);
    }
    if (reply)
        Log::Error("The hub accepted a chat line, but gave it no id\nat ConnectionService, calling SendChat");
    Answer(callback, false, 0);
    _alertService->GeneralServerError();
}

void ConnectionService::RequestEnergy(PleadRequest data, IdCallback callback) {
    if (!HasConnection())
        return Enqueue(RequestType::RequestEnergy, RequestEnergyCommand{std::move(data), std::move(callback)});
    InvokeRequestEnergy(std::move(data), std::move(callback));
}

Async<> ConnectionService::InvokeRequestEnergy(PleadRequest data, IdCallback callback) {
    const std::optional<Json> reply = co_await Call("Plead", Wire(data), false);
    if (!reply) {
        Answer(callback, false, 0);
        co_return _alertService->GeneralServerError();
    }
    const auto plea = Typed<PleadResponse>(*reply);
    if (!plea.Success)
        LogRefusal(static_cast<SimpleServerResponseObject>(plea));
    // A refusal once reported success, with no plea to show for it.
    Answer(callback, plea.Success, plea.Result ? plea.Result->PleadId : 0);
}

void ConnectionService::UpdateStats() {
    if (!HasConnection())
        return;
    const auto me = _data->Get<MeUserData>();
    const HubWalletFigures wallet = _wallet->Counted();
    InvokeUnread("UpdateStats",
                 Wire(UpdateStatsRequest{.Tickets = wallet.Tickets,
                                         .Experience = wallet.Experience,
                                         .PlayerExperience = wallet.PlayerExperience,
                                         .AvatarId = me ? me->AvatarBadgeId : 0,
                                         .BingoCollections = BingoCollections()}),
                 true);
}

void ConnectionService::EarnTeamTournamentPoints(UpdateTournamentProgressRequest data) {
    if (HasConnection())
        InvokeUnread("UpdateTournamentProgress", Wire(data), false);
}

void ConnectionService::Pong(PongRequest data) {
    if (HasConnection())
        InvokeUnread("Pong", Wire(data), false);
}

Async<> ConnectionService::InvokeUnread(const char* method, Json request, bool logsTrace) {
    co_await Call(method, std::move(request), logsTrace);
}
