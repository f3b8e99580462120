#pragma once

#include <string>

/// The local player's name or picture changed.
struct UserDataUpdatedSignal {};

/// A team member came online or went offline.
struct UserLogonStatusChangedSignal {
    bool LoggedOn = false;
    std::string UserId;
};

struct UserPictureChangedSignal {
    int PictureId = 0;
};
