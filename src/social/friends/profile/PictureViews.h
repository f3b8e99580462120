#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "engine/system/DateTime.h"
#include "shell/records/FbImageAddress.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

#include <memory>
#include <vector>

class Image;
class UserData;
struct GameSettingsSettings;

/// One of the default pictures that a player without a network picture chooses from.
struct PictureSelectViewData {
    int PictureId = 0;
    bool Selected = false;
    bool Disabled = false;

    bool operator==(const PictureSelectViewData&) const = default;
};

class PictureSelectView final : public UIView<PictureSelectViewData> {
public:
    static constexpr const char* EventSelected = "PICTURE_SELECTED";

private:
    void Render() override;

    Child<Image> _picture{"Picture"};
    Child<SceneObject> _active{"active"};
    Child<SceneObject> _inactive{"not active"};
    Inject<GameSettingsSettings> _settings;
};

class PictureSelectGroup final : public UIGroupView<PictureSelectViewData> {};

/// The choice of a default picture.
struct PictureChangeViewData : ObjectViewData {
    std::vector<PictureSelectViewData> PictureViews;

    PictureChangeViewData() { Disabled = true; }
};

class PictureChangeView final : public ObjectUIView<PictureChangeViewData> {
public:
    static constexpr const char* EventClose = "CLOSE_PICTURE_CHANGE";

private:
    void Render() override;

    Child<PictureSelectGroup> _pictures;
};

/// A player's picture alone, without frame or badge.
struct UserRawImageViewData {
    std::shared_ptr<UserData> User;
    DateTime UniqueTimestamp;
    bool Disabled = false;

    bool operator==(const UserRawImageViewData& other) const;
    int GetHashCode() const;
};

/// The network picture, where there is one, follows the default picture of the user's `PictureId`.
class UserRawImageView final : public UIView<UserRawImageViewData>,
                               public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
private:
    void Render() override;
    void OnDisable() override;
    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;
    void ShowDefaultPicture();

    Child<Image> _picture;
    Inject<GameSettingsSettings> _settings;
    Inject<class FbImageLoader> _pictures;
};
