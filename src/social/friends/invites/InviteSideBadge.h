#pragma once

#include "shell/sidepanel/FeatureSideBadge.h"
#include "social/friends/invites/InviteFriendsBadgeView.h"

class InviteFriendsService;
class Library;
class RewardService;

/// The invite button beside the main screen: the lives that the next invitation pays, from the second time the
/// player ran out of spins.
class InviteSideBadge final : public FeatureSideBadge {
public:
    static constexpr const char* EventInvitePressed = "INVITE PRESSED";

    void Initialize() override;
    void Update() override;

private:
    bool GetInviteHeader(InviteFriendsBadgeViewData& data) const;
    void OpenInvite();

    Inject<class ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<InviteFriendsService> _invites;
    Inject<RewardService> _rewards;

    BadgeSlot<InviteFriendsBadgeViewData> _slot;
};
