#pragma once

#include "engine/system/SystemClock.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"

namespace server {

/// The whole server, answering HTTP on its own thread for as long as it exists.
///
///     server::LocalServer local(server::LocalServer::GameDatabase(dataFolder));
///     UseHost(local.Url());
class LocalServer {
public:
    static constexpr const char* Loopback = "127.0.0.1";

    /// Where a game keeps the database of its own server: in a folder of the data folder, which a wipe of the game's
    /// saves leaves alone, so that copying the data folder takes the whole game along.
    static std::string GameDatabase(const std::string& dataFolder);
    /// The same, once a database that an older game kept beside the data folder has been moved in, and a damaged one
    /// set aside: the server then starts empty, and the game teaches it the device's save.
    static std::string ReadyGameDatabase(const std::string& dataFolder);

    /// Port 0 is any free one. Throws if the database or the port cannot be had. The forwarding header of the
    /// `trustedProxies` names the caller (`Callers`).
    explicit LocalServer(const std::string& databaseFile, const std::string& address = Loopback, uint16_t port = 0,
                         size_t connections = HttpListener::DefaultConnections, const HubLimits& hubs = {},
                         const std::vector<std::string>& trustedProxies = {});

    /// Such as "http://127.0.0.1:40123". It stands in for all of the game's hosts.
    const std::string& Url() const { return _url; }
    uint16_t Port() const { return _listener.Port(); }

    /// A new secret for a device of the game that owns this server, whose data folder holds one that it cannot read.
    std::string ReissueDeviceSecret(const std::string& deviceId);
    /// The timed events that a development build planted in its answers: the server lists these from now on.
    void ListEvents(const Json& events);

private:
    SystemClock _clock;
    GameServer _server;
    HttpListener _listener;
    std::string _url;
};

} // namespace server
