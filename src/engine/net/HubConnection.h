#pragma once

#include "engine/async/Async.h"
#include "engine/base/Enum.h"
#include "engine/net/Http.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class IHubTransport;
class Json;

NAMED_ENUM(HubConnectionState, Disconnected = 0, Connected);

/// A failed start or call of a hub connection.
class HubError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A call that its own side's close of the connection ended before the reply came: the hub did nothing wrong.
class HubCallCut : public HubError {
public:
    using HubError::HubError;
};

/// A client of a realtime hub that speaks the hub protocol's JSON form. Pushes and the end of the connection are
/// heard on the carrier's own thread; starting, stopping and calls are awaited on the main thread.
///
///     HubConnection hub(transport, {.Url = "http://127.0.0.1:8642/ws/realtime", .Headers = identity});
///     hub.On("ChatUpdated", [](const Json& message) { ... });
///     co_await hub.Start();
///     const Json reply = co_await hub.Invoke("SendChat", Json::Object({{"message", "Hello"}}));
class HubConnection {
public:
    /// A cookie goes only to a hub whose host lies in its domain, and whose path begins with its own.
    struct Cookie {
        std::string Name;
        std::string Value;
        std::string Path = "/";
        std::string Domain;
    };

    struct Options {
        std::string Url;
        HttpHeaders Headers;
        std::vector<Cookie> Cookies;
    };

    /// The transport must outlive the connection's start.
    HubConnection(IHubTransport& transport, Options options);
    /// Closes the connection without waiting for it.
    ~HubConnection();
    HubConnection(const HubConnection&) = delete;

    /// Before `Start`: the handler of a method that the hub calls, with that call's one argument. A call of a method
    /// without one is dropped.
    void On(std::string method, std::function<void(const Json& argument)> handler);
    /// Heard once when a started connection ends: why, or nothing when it was stopped. Null stops the hearing.
    void SetClosedHandler(std::function<void(const std::string& error)> handler);

    /// Connected from the moment the handshake has succeeded until the connection ends.
    HubConnectionState State() const;
    /// Opens the connection, once. Throws `HubError` when the hub cannot be reached or refuses.
    Async<> Start();
    /// Ends the connection, and waits until it has.
    Async<> Dispose();
    /// Ends the connection without waiting, and hands nothing more to its handlers: once this returns, none of them
    /// runs on any thread, even if the handshake's answer or a push is still on its way. For an owner that goes while
    /// the connection may live on.
    void Silence();
    /// Calls a method of the hub with one argument, and gives its reply. Throws `HubError` if the call fails, or
    /// the connection is not open or ends first; `HubCallCut` when `Dispose` ended it first.
    Async<Json> Invoke(std::string method, Json argument);

    /// The headers that a hub at that address receives: the options' own, and the cookies for it.
    static HttpHeaders HeadersFor(const Options& options);

    /// What the connection and its carrier share.
    class Core;

private:
    IHubTransport& _transport;
    Options _options;
    std::shared_ptr<Core> _core;
};
