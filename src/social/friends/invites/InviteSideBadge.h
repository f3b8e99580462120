#pragma once

#include "engine/di/Roles.h"
#include "shell/sidepanel/SideBadges.h"
#include "social/friends/invites/InviteFriendsBadgeView.h"

class InviteFriendsService;
class Library;
class MainMechanicService;
class RewardService;
class SignalBus;
class UiOrchestrator;

/// The invite button beside the main screen: the lives that the next invitation pays, from the second time the
/// player ran out of spins.
class InviteSideBadge final : public Owner, public IInitializable {
public:
    static constexpr const char* EventInvitePressed = "INVITE PRESSED";

    void Initialize() override;
    void Update();

private:
    bool GetInviteHeader(InviteFriendsBadgeViewData& data) const;
    void OpenInvite();

    Inject<SideBadges> _badges;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<class ConfigManifestService> _configManifestService;
    Inject<Library> _library;
    Inject<InviteFriendsService> _invites;
    Inject<RewardService> _rewards;

    BadgeSlot<InviteFriendsBadgeViewData> _slot;
};
