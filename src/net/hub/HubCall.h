#pragma once

#include "engine/json/Json.h"
#include "engine/net/HubProtocol.h"
#include "net/hub/ConnectionService.h"
#include "net/hub/HubRecordForms.h"

#include <functional>
#include <optional>
#include <utility>

/// A record in the hub's wire form: the keys' first letters lowered.
template <class Record>
Json HubWire(const Record& record) {
    return HubProtocol::WireKeys(ToJson(record));
}

/// The hub's one call, typed: sends `arguments` and answers `callback` with the reply's envelope read as `Reply`
/// (`SimpleServerResponseObject`, or `TypedServerResponseObject<T>` for a method that tells more), or nothing when
/// the call failed, as `ConnectionService::Call` says.
///
///     HubCall<TypedServerResponseObject<PleadResponse>>(*_hub, "Plead", request, {.OnFailure =
///     HubFailureShows::Alert},
///                                                       [](auto reply) { ... });
template <class Reply, class Arguments>
void HubCall(ConnectionService& hub, const char* method, const Arguments& arguments, HubCallOptions options,
             std::function<void(std::optional<Reply>)> callback) {
    hub.Call(method, HubWire(arguments), options, [callback = std::move(callback)](std::optional<Json> reply) {
        if (callback)
            callback(reply ? std::optional(HubRecords::Read<Reply>(*reply)) : std::nullopt);
    });
}
