#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "engine/scene/Child.h"
#include "shell/records/FbImageAddress.h"
#include "ui/views/ObjectUIView.h"

#include <memory>
#include <string>

class ButtonDelegate;
class Image;
class Label;
class UserData;
struct GameSettingsSettings;

/// What a tap on the add button of a player's picture carries.
struct AddFriendClickEventData {
    std::shared_ptr<::UserData> UserData;
    Vec2 Position;
};

struct UserSocialViewData : ObjectViewData {
    std::shared_ptr<UserData> User;
};

/// A player's picture and name, with a button that asks them to be friends while they are a stranger.
class UserSocialView final : public ObjectUIView<UserSocialViewData>,
                             public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
public:
    static constexpr const char* EventAddFriend = "ADD_FRIEND_FROM_PIC";

private:
    void OnCreated() override;
    void Render() override;

    OptionalChild<Label> _name{"Name"};
    OptionalChild<Image> _picture{"Picture"};
    OptionalChild<ButtonDelegate> _addFriend{"AddFriend"};
    Inject<GameSettingsSettings> _settings;
    Inject<class FbImageLoader> _pictures;

    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;
};
