#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/base/Log.h"
#include "engine/net/HubConnection.h"
#include "engine/net/HubProtocol.h"
#include "net/hub/ConnectionService.h"
#include "net/hub/HubCall.h"
#include "net/hub/HubFigures.h"
#include "net/hub/IHubAlerts.h"
#include "net/hub/IHubWallet.h"

// The calls of the hub. Each tests the connection first; a failure is logged here and reaches the callback as its
// failure value, never as an exception.

struct ConnectionService::Outcome {
    std::optional<Json> Envelope;
    /// The game's own close of the connection ended the call: no failure of the hub's, and nothing to show.
    bool Cut = false;
};

Async<ConnectionService::Outcome> ConnectionService::Invoke(const char* method, Json request, bool logsTrace) {
    const std::shared_ptr<HubConnection> connection = _connection;
    std::string error;
    try {
        if (!connection)
            throw HubError("There is no hub connection");
        Json reply = co_await connection->Invoke(method, std::move(request));
        if (reply.IsObject())
            co_return Outcome{.Envelope = std::move(reply)};
        error = Format("The hub's reply to {} is no envelope", method);
    } catch (const HubCallCut& cut) {
        // Sent away, or a new name: the game ended the connection under the call itself.
        Log::Info("{} goes unanswered: {}", method, cut.what());
        co_return Outcome{.Cut = true};
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    if (logsTrace)
        Log::Error("{}\nat ConnectionService, calling {}", error, method);
    else
        Log::Error("{}", error);
    co_return Outcome{};
}

void ConnectionService::Call(const char* method, Json arguments, HubCallOptions options, JsonCallback callback) {
    if (!HasConnection()) {
        if (callback)
            callback(std::nullopt);
        return;
    }
    Answer(method, std::move(arguments), options, std::move(callback));
}

Async<> ConnectionService::Answer(const char* method, Json request, HubCallOptions options, JsonCallback callback) {
    Outcome outcome = co_await Invoke(method, std::move(request), options.LogsTrace);
    const bool failed = !outcome.Envelope && !outcome.Cut;
    if (callback)
        callback(std::move(outcome.Envelope));
    if (failed && options.OnFailure == HubFailureShows::Alert)
        _alerts->CallFailed();
}

void ConnectionService::UpdateStats() {
    if (!HasConnection())
        return;
    const auto me = _data->Get<MeUserData>();
    const HubWalletFigures wallet = _wallet->Counted();
    Json stats = ToJson(UpdateStatsRequest{.Tickets = wallet.Tickets,
                                           .Experience = wallet.Experience,
                                           .PlayerExperience = wallet.PlayerExperience,
                                           .AvatarId = me ? me->AvatarBadgeId : 0});
    HubFigures::AddStats(stats, *_data);
    Call("UpdateStats", HubProtocol::WireKeys(stats), {.LogsTrace = true}, {});
}

void ConnectionService::Pong(PongRequest data) {
    Call("Pong", HubWire(data), {}, {});
}
