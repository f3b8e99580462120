/*
 * Shows a player's name and picture, and reports taps on the add button as an event that carries
 * the user and the button view's screen position. A picture that arrives after Render comes in
 * through OnRetrieved.
 */
#include "social/friends/views/UserSocialView.h"

#include "social/friends/pictures/FbImageLoader.h"

#include "data/records/UserData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/players/UserFrameView.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(UserSocialView);

void UserSocialView::OnCreated() {
    if (_addFriend)
        _addFriend->Clicked.Add(this, [this] {
            // The state is read at the tap, so the event names the player shown at that moment.
            if (State && State->User)
                UIViewExtensions::Send(*this, EventAddFriend,
                                       AddFriendClickEventData{State->User, Object().ScreenPosition()});
        });
}

void UserSocialView::Render() {
    if (!State->User)
        return;
    const UserData& user = *State->User;
    if (_name) {
        // Tags are switched off first, so that markup typed into a player's name appears as plain
        // text.
        _name->SetTagsEnabled(false);
        _name->SetText(user.GetName());
    }
    if (_addFriend)
        _addFriend->Object().SetActive(user.Relationship == UserRelationshipStatus::Stranger);
    if (_picture)
        UserPictures::Show(*_picture, user, *_settings, *_pictures, this);
}

void UserSocialView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    if (_picture)
        UserPictures::ShowLate(*_picture, asset, result, State ? State->User.get() : nullptr);
}
