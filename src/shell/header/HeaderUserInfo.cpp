/*
 * Hands one state object down to the views of the fuller header layout. The shared part goes
 * through HeaderCommonViews, and each remaining view gets its own field.
 */
#include "shell/header/HeaderUserInfo.h"

#include "engine/ui/Image.h"
#include "ui/events/ButtonDelegate.h"

REGISTER_COMPONENT(HeaderUserInfo);

void HeaderUserInfo::SetState(const ViewData& state) {
    UIView::SetState(state);
    _common.SetState(state);
    _playerExperienceView->SetState(state.PlayerExperienceData);
    // The VIP view is an optional child, so a layout may leave it out.
    if (_vipExperienceView)
        _vipExperienceView->SetState(state.VipExperienceData);
    _ticketButton->SetState(state.TicketButtonData);
    _headerGemsView->SetState(state.Gems);
    _shopButton->SetState(state.ShopButtonData);
    _avatarBadgeNotificationNew->SetState(state.AvatarNotificationData);
    _equippedBadgeButton->SetState(state.EquippedBadgeData);
    _avatarBadge->SetState(state.ShowBadge);
    _avatarBadgeView->SetState(state.AvatarBadgeData);
}
