#pragma once

#include "engine/base/Math.h"

#include <memory>

class UserData;

/// What the profile panel points at: a player, and where on the screen they are shown.
class IUserDataInfo {
public:
    virtual ~IUserDataInfo() = default;

    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual std::shared_ptr<UserData> User() const = 0;
    virtual void SetUser(std::shared_ptr<UserData> user) = 0;
};
