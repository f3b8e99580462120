/*
 * Declares the window controller that shows the remaining invite rewards. It adds the reward rows
 * and a friend list subscription, made in Initialize, to the code and sharing logic of
 * InviteControllerBase.
 */
#pragma once

#include "economy/RewardData.h"
#include "engine/di/Roles.h"
#include "social/friends/invites/InviteControllerBase.h"

class ConfigManifestService;
class InviteFriendsService;
class RewardService;

/// From two friends on: the rewards of the friends still to come.
class InviteFriendsController final : public InviteControllerBase<InviteFriendsWindowViewData>, public IInitializable {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::InviteFriends; }
    void Initialize() override;
    void OnFacebookInviteSent() override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    TypeId ControllerType() const override { return TypeId::Of<InviteFriendsController>(); }
    void BuildRewards();

    Inject<InviteFriendsService> _invites;
    Inject<RewardService> _rewardService;
    Inject<ConfigManifestService> _manifest;
    // Cached for the controller's lifetime once _rowsLoaded is set; amounts are still adjusted at
    // each build.
    std::vector<RewardData> _rows;
    bool _rowsLoaded = false;
};
