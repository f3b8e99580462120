#include "social/friends/views/UserSocialView.h"

#include "social/friends/pictures/FbImageLoader.h"

#include "app/GameSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "social/friends/UserData.h"
#include "social/friends/views/UserFrameView.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(UserSocialView);

void UserSocialView::OnCreated() {
    if (_addFriend)
        _addFriend->Clicked.Add(this, [this] {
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
        _name->SetTagsEnabled(false);
        _name->SetText(user.GetName());
    }
    if (_addFriend)
        _addFriend->Object().SetActive(user.Relationship == UserRelationshipStatus::Stranger);
    if (const SpritePtr picture = _picture ? UserPictures::DefaultPicture(*_settings, user.PictureId) : nullptr)
        _picture->SetSprite(picture);
    if (_picture && !user.FbId.empty())
        if (const FacebookImageAsset asset =
                _pictures->GetOrRequest(FbImageAddress::Small(user.UserId(), user.FbId), this);
            asset.Image && asset.Image->Name == user.FbId)
            _picture->SetSprite(asset.Image);
}

void UserSocialView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    // Only while the view still shows the player whose picture it is.
    if (_picture && result.Success && asset.Image && State && State->User && State->User->FbId == asset.Address.FbID)
        _picture->SetSprite(asset.Image);
}
