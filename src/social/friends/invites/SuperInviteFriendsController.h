#pragma once

#include "social/friends/invites/InviteControllerBase.h"

class InviteFriendsService;

/// Offers the bonus for the next of the player's first two friends.
class SuperInviteFriendsController final : public InviteControllerBase<SuperInviteFriendsWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::InviteFriendsBonus; }
    /// A Facebook invitation went out: this window gives way to the thanks.
    void OnFacebookInviteSent() override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    TypeId ControllerType() const override { return TypeId::Of<SuperInviteFriendsController>(); }

    Inject<InviteFriendsService> _invites;
};
