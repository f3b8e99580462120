#pragma once

#include "engine/di/Inject.h"

#include <memory>

class AvatarBadgeService;
class PlayerExperienceService;
class IVipLevels;
class UserData;
struct AvatarBadgeViewData;
struct UserFrameViewData;

/// The frame of a player's picture in a list: their VIP level and frame, and their avatar badge.
class UserFrames final {
public:
    std::shared_ptr<UserFrameViewData> Of(const std::shared_ptr<UserData>& user) const;
    /// The level of the player's experience; 0 below the first.
    int PlayerLevel(const UserData& user) const;
    /// The badge of that id, hidden for one that the catalogue does not have.
    std::shared_ptr<AvatarBadgeViewData> Badge(int avatarBadgeId) const;

private:
    Inject<PlayerExperienceService> _experience;
    Inject<AvatarBadgeService> _badges;
    Inject<IVipLevels> _vip;
};
