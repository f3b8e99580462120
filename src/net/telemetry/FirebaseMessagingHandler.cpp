/*
 * Listens for push messages, which are only logged, and for the device's token, which is stored
 * and passed to listeners. One lock guards the token and the listener list.
 */
#include "net/telemetry/FirebaseMessagingHandler.h"

#include "engine/base/Log.h"
#include "platform/notifications/IPushMessaging.h"

#include <algorithm>

void FirebaseMessagingHandler::Subscribe() {
    _push->MessageReceived.Add(this, &FirebaseMessagingHandler::OnMessageReceived);
    _push->TokenReceived.Add(this, &FirebaseMessagingHandler::OnTokenReceived);
    // Started last, so a token or message that comes at once finds its handler in place.
    _push->Start();
}

void FirebaseMessagingHandler::Unsubscribe() {
    _push->MessageReceived.Remove(this);
    _push->TokenReceived.Remove(this);
    _push->Stop();
}

void FirebaseMessagingHandler::Initialize() {
    Log::Info("Messaging :: initialised");
    if (ServiceAvailable())
        _push->RequestPermission(WeakCallback<bool>(this, [] { Log::Info("RequestPermissionAsync"); }));
}

// Only stores the listener: a token that came earlier is not replayed, so a caller that needs it
// has to read `Token` as well.
int FirebaseMessagingHandler::AddTokenListener(TokenListener listener) {
    std::scoped_lock hold(_lock);
    _tokenListeners.emplace_back(++_nextListener, std::move(listener));
    return _nextListener;
}

void FirebaseMessagingHandler::RemoveTokenListener(int id) {
    std::scoped_lock hold(_lock);
    std::erase_if(_tokenListeners, [id](const auto& entry) { return entry.first == id; });
}

std::string FirebaseMessagingHandler::Token() const {
    std::scoped_lock hold(_lock);
    return _token;
}

// What a message says is not read: the game only learns that one came.
void FirebaseMessagingHandler::OnMessageReceived(const PushMessage&) {
    Log::Info("Received a new message");
}

// The token is a secret of the device, so the log only tells that it came.
void FirebaseMessagingHandler::OnTokenReceived(const std::string& token) {
    std::vector<std::pair<int, TokenListener>> listeners;
    {
        std::scoped_lock hold(_lock);
        _token = token;
        // The listeners are called from a copy, outside the lock, so that one of them may add or
        // remove listeners. One removed after the copy can still be called once.
        listeners = _tokenListeners;
    }
    for (const auto& [id, listener] : listeners)
        listener(token);
    Log::Info("Received Registration Token");
}
