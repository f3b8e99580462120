#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "net/telemetry/FirebaseSubHandler.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

class IPushMessaging;
struct PushMessage;

/// The game's side of the push service: it keeps the device's token and hears the messages. Neither goes anywhere.
class FirebaseMessagingHandler final : public Owner, public FirebaseSubHandler {
public:
    using TokenListener = std::function<void(const std::string&)>;

    void OnReady() override { FirebaseSubHandler::OnReady(); }
    void Subscribe();
    void Unsubscribe() override;
    /// Asks for the player's permission to show notifications, once the service is ready.
    void Initialize();

    /// May be called from any thread; a listener hears the token on the push service's thread.
    int AddTokenListener(TokenListener listener);
    void RemoveTokenListener(int id);

    /// The last token received; empty until then.
    std::string Token() const;

private:
    void OnMessageReceived(const PushMessage& message);
    void OnTokenReceived(const std::string& token);

    Inject<IPushMessaging> _push;
    mutable std::mutex _lock;
    std::string _token;
    std::vector<std::pair<int, TokenListener>> _tokenListeners;
    int _nextListener = 0;
};
