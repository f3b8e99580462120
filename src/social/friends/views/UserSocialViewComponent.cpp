/*
 * Hands out one shared view record per user id, so repeated requests from a window get the same
 * object. The first record made also subscribes to the window's add-friend event, and each such
 * tap opens the confirmation popup.
 */
#include "social/friends/views/UserSocialViewComponent.h"

#include "social/friends/social/SocialService.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredWindow.h"

class InviteConfirmPopupController;

REGISTER_SERVICE(UserSocialViewComponent);

std::shared_ptr<UserSocialViewData>
UserSocialViewComponent::GetOrBind(AWiredWindow& window, const std::shared_ptr<UserData>& user, bool disabled) {
    // The placeholder holds a copy of the empty user and stays out of the map, so records without
    // a user are not shared.
    if (!user) {
        auto none = std::make_shared<UserSocialViewData>();
        none->User = std::make_shared<UserData>(UserData::Empty);
        return none;
    }
    if (const auto entry = ViewDatas.find(user->UserId()); entry != ViewDatas.end()) {
        const auto& data = entry->second;
        if (data->Disabled == disabled)
            return data;
        // If the service has no record, the earlier user stays. Dirtied is raised last, so
        // listeners see both changes.
        if (const auto current = _social->GetUserData(user->UserId(), user->FbId))
            data->User = current;
        data->Disabled = disabled;
        data->Dirtied.Invoke();
        return data;
    }
    // The flag is not reset by unbinding, so users added later do not subscribe again and one tap
    // is handled once.
    if (!std::exchange(_eventHandlerBound, true))
        EventDispatcherExtensions::Subscribe<AddFriendClickEventData>(
            window.EventDispatcher(), this, UserSocialView::EventAddFriend,
            [this](const AddFriendClickEventData& click) { Confirm(click); });
    auto data = std::make_shared<UserSocialViewData>();
    data->User = user;
    data->Disabled = disabled;
    ViewDatas[user->UserId()] = data;
    return data;
}

void UserSocialViewComponent::Confirm(const AddFriendClickEventData& click) {
    _orchestrator->Open<InviteConfirmPopupController>(click);
}
