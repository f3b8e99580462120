#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/di/Inject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Child.h"
#include "shell/players/AvatarBadgeView.h"
#include "shell/records/FbImageAddress.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIView.h"

class IUserPictures;
class Image;
class Label;
class UserData;
struct GameSettingsSettings;
struct VipSettings;

/// A player's picture in its frame, with their VIP level and avatar badge: the picture of every list of players.
struct UserFrameViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
    /// The VIP level, shown when above 0.
    int Level = 0;
    /// The VIP frame, drawn when above 0.
    int FrameId = 0;
    std::shared_ptr<AvatarBadgeViewData> AvatarBadgeData = AvatarBadgeViewData::None();
    /// Keeps the picture while the view is hidden.
    bool DontClearOnDisable = false;
};

class UserFrameView final : public ObjectUIView<UserFrameViewData>,
                            public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
public:
    /// Shows the default picture of the user's `PictureId` again.
    void Clean();
    void CleanUp() {}

private:
    void Render() override;
    void OnDisable() override;
    void ShowDefaultPicture();
    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;

    Child<Image> _picture{"Picture"};
    OptionalChild<Label> _level{"Level"};
    OptionalChild<SceneObject> _levelPlate{"LevelPlate"};
    OptionalChild<Image> _frame{"Frame"};
    OptionalChild<AvatarBadgeView> _avatarBadge{"AvatarBadge"};
    Inject<GameSettingsSettings> _settings;
    Inject<VipSettings> _vipSettings;
    Inject<IUserPictures> _pictures;
    int _shownFrame = 0;
};

/// A player's name, with their level on a plate.
struct PlayerNameViewData {
    std::string Name;
    int Level = 0;
    bool Disabled = false;

    bool operator==(const PlayerNameViewData&) const = default;
};

class PlayerNameView final : public UIView<PlayerNameViewData> {
    void OnSettingState(const PlayerNameViewData& oldState, const PlayerNameViewData& newState) override;
    void Render() override {}

    Child<Label> _name{"Name"};
    OptionalChild<Label> _level{"Level"};
    OptionalChild<SceneObject> _levelPlate{"LevelPlate"};
};

namespace UserPictures {

/// The picture of a player who has none from a network: `DefaultAvatar` for a `PictureId` below 1, else
/// `DefaultAvatar2`.
SpritePtr DefaultPicture(const GameSettingsSettings& settings, int pictureId);

/// Shows the player's default picture, then their network picture at once when it is cached; otherwise the loader
/// tells `listener` when it comes.
void Show(Image& image, const UserData& user, const GameSettingsSettings& settings, IUserPictures& loader,
          ISpriteListener<FacebookImageAsset, FbImageCacheKey>* listener);

/// A picture that comes late is shown only while the view still shows its player.
void ShowLate(Image& image, const FacebookImageAsset& asset, CacheResult result, const UserData* shown);

} // namespace UserPictures
