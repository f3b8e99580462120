/*
 * Declares the state and the component of a header layout that builds on the common header parts.
 * The state derives from HeaderCommonViewData, so the same object can be passed whole to
 * HeaderCommonViews and then field by field to the views added here.
 */
#pragma once

#include "shell/header/HeaderWindow.h"
#include "shell/header/PlayerExperienceView.h"
#include "shell/header/VipExperienceView.h"
#include "shell/players/AvatarBadgeView.h"
#include "ui/views/UIView.h"

struct HeaderUserInfoViewData : HeaderCommonViewData {
    SharedViewData<VipExperienceViewData> VipExperienceData;
    SharedViewData<PlayerExperienceViewData> PlayerExperienceData;
    SimpleUiButtonViewData TicketButtonData;
    SharedViewData<HeaderGemsViewData> Gems;
    SimpleUiButtonViewData ShopButtonData;
    SharedViewData<ObjectViewData> AvatarNotificationData;
    SimpleUiButtonViewData EquippedBadgeData;
    std::shared_ptr<AvatarBadgeViewData> AvatarBadgeData = AvatarBadgeViewData::None();
    SharedViewData<ObjectViewData> ShowBadge;
    bool Disabled = false;
};

/// A fuller layout of the header, with gems, experience and the avatar's badge. No window uses it.
class HeaderUserInfo final : public UIView<HeaderUserInfoViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    // Nothing is drawn at this level: SetState gives each child its own data, and the children
    // show it.
    void Render() override {}

    // A plain member and not a Child, as it is no component itself but a group of children
    // belonging to this one.
    HeaderCommonViews _common;
    Child<PlayerExperienceView> _playerExperienceView;
    OptionalChild<VipExperienceView> _vipExperienceView;
    Child<SimpleUiButton> _ticketButton{"TicketButton"};
    Child<HeaderGemsView> _headerGemsView;
    Child<SimpleUiButton> _shopButton{"ShopButton"};
    Child<EmptyObjectView> _avatarBadgeNotificationNew{"AvatarBadgeDot"};
    Child<SimpleUiButton> _equippedBadgeButton{"EquippedBadge"};
    Child<EmptyObjectView> _avatarBadge{"AvatarBadge"};
    Child<AvatarBadgeView> _avatarBadgeView{"AvatarBadgeImage"};
};
