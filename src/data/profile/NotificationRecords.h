#pragma once

#include <string>

class JsonMapper;

/// The scheduler told us the id under which this device gets push messages.
struct NotificationRegistrationData {
    bool Registered = false;
    std::string Token;

    void Map(JsonMapper& m);
};

/// The one-time reward for allowing notifications.
struct NotificationRewardData {
    bool RewardClaimed = false;
    /// The player has seen, and closed, the popup that offers it.
    bool RewardRequested = false;

    void Map(JsonMapper& m);
};

struct NotificationSettings {
    /// How soon after the pause a daily spin that is due is recalled.
    int DailySpinForgotNotificationTime = 10;
};
