/*
 * Draws a player's picture, VIP frame, level and badge. The default picture goes up first and the
 * network picture replaces it, either at once from the loader or later through `OnRetrieved`,
 * which checks that the view still shows the same player. Hiding the view puts the default back
 * unless its state forbids that.
 */
#include "shell/players/UserFrameView.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "data/records/UserData.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/records/IUserPictures.h"
#include "shell/records/VipFrames.h"

REGISTER_COMPONENT(UserFrameView);
REGISTER_COMPONENT(PlayerNameView);

SpritePtr UserPictures::DefaultPicture(const GameSettingsSettings& settings, int pictureId) {
    const std::string& name = pictureId < 1 ? settings.DefaultAvatar : settings.DefaultAvatar2;
    // The setting reads as sheet, slash, sprite, split at the first slash: "a/b/c" gives sheet "a"
    // and sprite "b/c". A name without a slash gives no picture.
    const size_t slash = name.find('/');
    if (slash == std::string::npos || !SpriteSheetResourceLoader::Instance)
        return nullptr;
    const auto loaded =
        SpriteSheetResourceLoader::Instance->GetOrLoadSync({name.substr(0, slash), name.substr(slash + 1)});
    return loaded ? loaded->Sprite : nullptr;
}

void UserPictures::Show(Image& image, const UserData& user, const GameSettingsSettings& settings, IUserPictures& loader,
                        ISpriteListener<FacebookImageAsset, FbImageCacheKey>* listener) {
    // Set before the network picture is asked for, so a reused view does not go on showing the
    // player before while the request runs.
    if (const SpritePtr fallback = DefaultPicture(settings, user.PictureId))
        image.SetSprite(fallback);
    if (user.FbId.empty())
        return;
    const FacebookImageAsset asset = loader.GetOrRequest(FbImageAddress::Small(user.UserId(), user.FbId), listener);
    // Both the address and the sprite's own name must carry this player's id; otherwise the
    // default stays.
    if (asset.Image && asset.Address.FbID == user.FbId && asset.Image->Name == user.FbId)
        image.SetSprite(asset.Image);
}

// The view may have moved to another player, or lost its state, since the request, hence the
// second look at the id.
void UserPictures::ShowLate(Image& image, const FacebookImageAsset& asset, CacheResult result, const UserData* shown) {
    if (result.Success && asset.Image && shown && shown->FbId == asset.Address.FbID)
        image.SetSprite(asset.Image);
}

void UserFrameView::Render() {
    if (_avatarBadge && State->AvatarBadgeData)
        _avatarBadge->SetState(State->AvatarBadgeData);
    // The badge above is updated even without a user; everything below keeps its last look.
    if (!State->User)
        return;
    if (_level) {
        _level->Object().SetActive(State->Level > 0);
        _level->SetText(Format("{}", State->Level));
    }
    if (_levelPlate)
        _levelPlate->SetActive(State->Level > 0);
    if (_frame) {
        _frame->Object().SetActive(State->FrameId > 0);
        // The sprite is loaded only when the id changes; a failed load leaves the sprite before.
        if (State->FrameId > 0 && State->FrameId != _shownFrame) {
            const SpriteSheetAddress address = _vipSettings->GetFrameVisual(State->FrameId);
            std::optional<SpriteSheetSprite> loaded;
            if (!address.Path.empty() && SpriteSheetResourceLoader::Instance)
                loaded = SpriteSheetResourceLoader::Instance->GetOrLoadSync(address);
            if (loaded && loaded->Sprite)
                _frame->SetSprite(loaded->Sprite);
        }
        // Noted also for 0, so going from 3 to 0 and back to 3 loads frame 3 again.
        _shownFrame = State->FrameId;
    }
    UserPictures::Show(*_picture, *State->User, *_settings, *_pictures, this);
}

void UserFrameView::OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey&, CacheResult result) {
    UserPictures::ShowLate(*_picture, asset, result, State ? State->User.get() : nullptr);
}

void UserFrameView::Clean() {
    // `ShowDefaultPicture` reads the user without a check, so both are tested here.
    if (State && State->User)
        ShowDefaultPicture();
}

void UserFrameView::OnDisable() {
    if (State && !State->DontClearOnDisable)
        Clean();
}

void UserFrameView::ShowDefaultPicture() {
    if (const SpritePtr picture = UserPictures::DefaultPicture(*_settings, State->User->PictureId))
        _picture->SetSprite(picture);
}

void PlayerNameView::OnSettingState(const PlayerNameViewData&, const PlayerNameViewData& newState) {
    _name->SetText(newState.Name);
    if (_level)
        _level->SetText(Format("{}", newState.Level));
}
