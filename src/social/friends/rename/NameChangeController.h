/*
 * Declares the parts of the name prompt: a picture view with two arrows, the window that spreads
 * one state over its widgets, and the controller that owns that state. Events go from the view
 * data's names to the controller, and new state comes back through `SetState`.
 */
#pragma once

#include "assets/core/CacheContracts.h"
#include "data/profile/MeUserData.h"
#include "engine/di/Inject.h"
#include "engine/render/Sprite.h"
#include "shell/records/FbImageAddress.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredController.h"

class Image;
class Library;
class NameChangeService;
struct GameSettingsSettings;

/// The player's picture in the name prompt, with arrows between the two default looks.
struct NameChangeImageViewData {
    // The defaulted comparison below compares this pointer and not the record behind it. Two
    // states with the same player are equal even after the record's name has changed; a change of
    // look shows because `Type` is held separately.
    std::shared_ptr<UserData> User;
    MeUserData::NameChangeImageType Type = MeUserData::NameChangeImageType::Facebook;

    bool operator==(const NameChangeImageViewData&) const = default;
};

class NameChangeImageView final : public UIView<NameChangeImageViewData>,
                                  public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
public:
    // Shared by the view that sends it and the controller that listens, so the two names cannot
    // drift apart.
    static constexpr const char* EventChanged = "NAME CHANGE PICTURE CHANGED";

    struct ChangedImage {
        SpritePtr Image;
        MeUserData::NameChangeImageType type = MeUserData::NameChangeImageType::Boy;
    };

    /// The look after this one: `Boy` and `Girl` take turns.
    static MeUserData::NameChangeImageType Next(MeUserData::NameChangeImageType type, bool right);

private:
    void OnCreated() override;
    void Render() override;
    void Step(bool right);
    SpritePtr PictureOf(MeUserData::NameChangeImageType type) const;
    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;

    Child<Image> _picture{"Picture"};
    Child<SceneObject> _left{"Left"};
    Child<SceneObject> _right{"Right"};
    Inject<GameSettingsSettings> _settings;
    Inject<class FbImageLoader> _pictures;
    // The default look last put on show, from which the arrows step. `Render` sets it again from
    // the state, with `Boy` in place of `Facebook`.
    MeUserData::NameChangeImageType _shown = MeUserData::NameChangeImageType::Facebook;
};

struct NameChangeWindowViewData {
    // The event names here are repeated as text in `NameChangeController::OnWindowBound` and have
    // to change together with it.
    SimpleUiButtonViewData NameChangedButtonData{"EVENT PRESSED CHANGE"};
    NameChangeImageViewData ImageViewData;
    SimpleUiInputViewData InputFieldData{.EventName = "EVENT NAME INPUT CHANGED"};
    SimpleUiTextViewData TitleData;
    SimpleUiTextViewData OutputData;
    SimpleUiTextViewData PlaceHolderData;
    EmptyViewViewData ButtonBackgroundData;

    bool operator==(const NameChangeWindowViewData&) const = default;
};

class NameChangeWindow final : public WiredWindow<class NameChangeController, NameChangeWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiButton> _confirm{"Confirm"};
    Child<NameChangeImageView> _image;
    Child<SimpleUiInput> _input{"NameInput"};
    Child<SimpleUiText> _title{"Title"};
    Child<SimpleUiText> _output{"Output"};
    Child<SimpleUiText> _placeholder{"NamePlaceholder"};
    Child<EmptyView> _buttonBackground{"ConfirmBackground"};
};

/// The prompt that asks a new player for a name of 3 to 15 characters.
class NameChangeController final : public WiredController<NameChangeWindowViewData> {
public:
    // Both limits are inclusive: 3 and 15 characters pass, 2 and 16 do not.
    static constexpr size_t _min = 3;
    static constexpr size_t _max = 15;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::NameChange; }
    static bool IsValid(std::string_view name);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void InputChanged(const std::string& text);
    void Confirm();
    void Refresh();

    Inject<Library> _library;
    Inject<NameChangeService> _service;
    // The trimmed name that would be confirmed; it can differ from the text in the field.
    std::string _name;
    // Kept between showings, because `OnOpen` needs the input's `Dirty` count from the last one.
    NameChangeWindowViewData _state;
};
