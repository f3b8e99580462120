#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/render/Sprite.h"
#include "shell/records/FbImageAddress.h"
#include "ui/views/UIView.h"

#include <memory>
#include <string>

class FbImageLoader;
class Image;
class Label;
class UserData;

/// One worked field in the list of the player's cars: the player's and the other player's cars on it, and the time
/// until it is full.
struct TolJeepEntryViewData {
    std::shared_ptr<UserData> User;
    /// The other player on the field, if any.
    std::shared_ptr<UserData> Enemy;
    std::string Title;
    SpritePtr ItemIcon;
    std::string TimeLeft;
    int EnemyJeepsCount = 0;
    int UserJeepsCount = 0;
    bool Disabled = false;

    bool operator==(const TolJeepEntryViewData&) const = default;
};

class TolJeepEntry final : public UIView<TolJeepEntryViewData>,
                           public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
public:
    void Render() override;
    /// The picture goes to whichever player it belongs to.
    void SetTexture(const FacebookImageAsset& asset);

private:
    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;

    Child<Label> _title{"Title"};
    Child<Image> _playerPicture{"PlayerPicture"};
    Child<Image> _enemyPicture{"EnemyPicture"};
    Child<Image> _itemImage{"ItemImage"};
    Child<Label> _playerCount{"PlayerCount"};
    Child<Label> _enemyCount{"EnemyCount"};
    Child<Label> _timeText{"TimeLeft"};
    Child<SceneObject> _arrowToPlayer{"ArrowToPlayer"};
    Child<SceneObject> _arrowToEnemy{"ArrowToEnemy"};
    Child<SceneObject> _enemyPanel{"EnemyPanel"};
    Child<SceneObject> _arrowPanel{"ArrowPanel"};
    Inject<FbImageLoader> _pictures;
};
