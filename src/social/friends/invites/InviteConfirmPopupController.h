/*
 * Declares a small popup that carries one tapped player from the click to a friend request. The
 * window's state has three parts, the tap's position, the player's name and the confirm button,
 * and SetState hands each to its own child view. The controller keeps the click between opening
 * and confirming, and receives the result through IUserDataUpdated.
 */
#pragma once

#include "data/profile/FriendRecords.h"
#include "social/friends/views/UserSocialView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"

class SocialService;

/// Where on the screen the tapped picture was.
struct InviteConfirmPopupFrameViewData {
    Vec2 AbsolutePosition;

    bool operator==(const InviteConfirmPopupFrameViewData&) const = default;
};

/// Lays its frame out beside the tap.
class InviteConfirmPopupFrame final : public UIView<InviteConfirmPopupFrameViewData> {
    void Render() override {}
};

struct InviteConfirmPopupWindowViewData {
    InviteConfirmPopupFrameViewData FrameData;
    SimpleUiTextViewData IdData;
    // The event id must match the name bound in the controller's OnWindowBound, or the confirm
    // button does nothing.
    SimpleUiButtonViewData ConfirmData{"ADD_FRIEND"};
};

class InviteConfirmPopupWindow final
    : public WiredWindow<class InviteConfirmPopupController, InviteConfirmPopupWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<InviteConfirmPopupFrame> _frame;
    Child<SimpleUiText> _name{"Name"};
    Child<SimpleUiButton> _confirm{"Confirm"};
};

/// Asks whether to invite the player whose picture was tapped.
class InviteConfirmPopupController final : public WiredController<InviteConfirmPopupWindowViewData>,
                                           public IUserDataUpdated {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::InviteConfirmPopup; }
    void Open(const std::any& parameters) override;
    void OnUserDataUpdated(const std::shared_ptr<UserData>& user, bool success) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void AddFriend();

    Inject<SocialService> _social;
    // Empty after an opening with wrong parameters or without a user, so test it before use. When
    // set by Open, its UserData is not null.
    std::optional<AddFriendClickEventData> _click;
};
