#pragma once

#include "engine/async/Async.h"
#include "engine/di/Inject.h"
#include "engine/net/Http.h"
#include "platform/notifications/IPushMessaging.h"

class IDeviceIdentity;
class IGameHosts;
class IHttpTransport;
class Lifecycle;
class ISecretStore;

/// The desktop's push service: the local server stands in for the push provider. The device registers there once, in
/// its own name (`IDeviceIdentity`), for a token, which lies sealed in the data folder, and fetches what was sent to it
/// as it comes back to the foreground and every `PollSeconds`; it registers again if the server forgets the token. A
/// test makes the next exchange fail with `FailNext`.
class LocalServerPushMessaging final : public Owner, public IPushMessaging {
public:
    static constexpr const char* TokenFile = "Device/push";
    static constexpr double PollSeconds = 60;

    void Start() override;
    void Stop() override;
    void RequestPermission(std::function<void(bool)> done) override;

    void FailNext() { _failNext = true; }
    bool Started() const { return _started; }

private:
    Async<> Run();
    Async<> Fetch();
    Async<bool> Register();
    Async<HttpResponse> Send(std::string path, std::string body);
    Async<> Answer(std::function<void(bool)> done);

    Inject<IHttpTransport> _transport;
    Inject<IGameHosts> _hosts;
    Inject<IDeviceIdentity> _identity;
    Inject<ISecretStore> _secrets;
    Inject<Lifecycle> _lifecycle;
    std::string _token;
    bool _started = false;
    bool _running = false;
    bool _failNext = false;
    bool _fetching = false;
};
