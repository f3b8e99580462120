#pragma once

#include "social/friends/invites/InviteControllerBase.h"

/// Only the own code and the search by code, for the bingo event's search for friends.
class InviteFriendsSearchController final : public InviteControllerBase<InviteFriendsSearchWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::InviteFriendsSearch; }

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override { SetCodePopup(false); }
    TypeId ControllerType() const override { return TypeId::Of<InviteFriendsSearchController>(); }
};
