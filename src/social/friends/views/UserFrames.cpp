/*
 * Builds the frame data for a player's picture from their user record. Of gathers the VIP look and
 * calls Badge for the avatar badge, while PlayerLevel separately looks up the level of ordinary
 * experience.
 */
#include "social/friends/views/UserFrames.h"

#include "data/records/UserData.h"
#include "economy/experience/PlayerExperienceData.h"
#include "economy/experience/PlayerExperienceService.h"
#include "engine/di/Service.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "social/friends/views/VipFrames.h"

REGISTER_SERVICE(UserFrames);

// A frame is returned even for a null user, with its level, frame and badge left at their
// defaults. A user without a VIP look still gets a badge.
std::shared_ptr<UserFrameViewData> UserFrames::Of(const std::shared_ptr<UserData>& user) const {
    auto frame = std::make_shared<UserFrameViewData>();
    frame->User = user;
    if (user) {
        if (const auto vip = _vip->LookOf(user->VipExperience)) {
            frame->Level = vip->Level;
            frame->FrameId = vip->FrameId;
        }
        frame->AvatarBadgeData = Badge(user->AvatarBadgeId);
    }
    return frame;
}

std::shared_ptr<AvatarBadgeViewData> UserFrames::Badge(int avatarBadgeId) const {
    AvatarBadgeInfo info;
    if (!_badges->GetAvatarBadgeInfoByID(avatarBadgeId, info))
        return AvatarBadgeViewData::None();
    auto badge = std::make_shared<AvatarBadgeViewData>();
    badge->AvatarBadgePath = info.AvatarBadgePath;
    return badge;
}

// This is not the Level that Of puts in the frame, which comes from VIP experience.
int UserFrames::PlayerLevel(const UserData& user) const {
    const auto row = _experience->GetExperienceData(user.PlayerExperience);
    return row ? row->Level : 0;
}
