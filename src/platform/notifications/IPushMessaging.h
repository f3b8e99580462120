#pragma once

#include "engine/base/Event.h"

#include <functional>
#include <map>
#include <string>

/// A message that the push service delivered.
struct PushMessage {
    std::string Title;
    std::string Body;
    std::map<std::string, std::string> Data;
};

/// The push service of the device. Its events may arrive on a thread of its own.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    /// Starts delivery: the token first, then messages as they come.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Asks the player to allow notifications; `done` hears whether they are allowed.
    virtual void RequestPermission(std::function<void(bool)> done) = 0;

    /// The device's push token: a secret, which goes into no log.
    Event<std::string> TokenReceived;
    Event<PushMessage> MessageReceived;
};
