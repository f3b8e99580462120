/*
 * Draws player pictures and the default ones to choose from. The choice hands its list on to a
 * group of select views, each of which shows one default picture and its mark. The raw image view
 * asks the loader for a picture on render and takes a late one in OnRetrieved.
 */
#include "social/friends/profile/PictureViews.h"

#include "core/math/Hashing.h"
#include "data/records/UserData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/ui/Image.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/pictures/FbImageLoader.h"

REGISTER_COMPONENT(PictureSelectView);
REGISTER_COMPONENT(PictureSelectGroup);
REGISTER_COMPONENT(PictureChangeView);
REGISTER_COMPONENT(UserRawImageView);

void PictureSelectView::Render() {
    if (const SpritePtr picture = UserPictures::DefaultPicture(*_settings, State.PictureId))
        _picture->SetSprite(picture);
    _active->SetActive(State.Selected);
    _inactive->SetActive(!State.Selected);
}

void PictureChangeView::Render() {
    _pictures->SetState(State->PictureViews);
}

bool UserRawImageViewData::operator==(const UserRawImageViewData& other) const {
    // Two null users count as the same; the values are compared only when both pointers are set.
    const bool sameUser = User == other.User || (User && other.User && *User == *other.User);
    return sameUser && UniqueTimestamp == other.UniqueTimestamp && Disabled == other.Disabled;
}

int UserRawImageViewData::GetHashCode() const {
    const int user = User ? Hashing::OfString(User->UserId()) : 0;
    return Hashing::OfFields(user, Hashing::OfLong(UniqueTimestamp.Ticks()), Disabled ? 1 : 0);
}

void UserRawImageView::Render() {
    // Without a user the image keeps what it last showed.
    if (!State.User)
        return;
    UserPictures::Show(*_picture, *State.User, *_settings, *_pictures, this);
}

void UserRawImageView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    UserPictures::ShowLate(*_picture, asset, result, State.User.get());
}

void UserRawImageView::OnDisable() {
    // ShowDefaultPicture dereferences the user unchecked, so callers must test it first, as here.
    if (State.User)
        ShowDefaultPicture();
}

void UserRawImageView::ShowDefaultPicture() {
    if (const SpritePtr picture = UserPictures::DefaultPicture(*_settings, State.User->PictureId))
        _picture->SetSprite(picture);
}
