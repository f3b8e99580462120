#pragma once

#include "assets/core/CacheContracts.h"
#include "shell/history/PopupHistoryTarget.h"
#include "shell/records/FbImageAddress.h"
#include "ui/views/RefreshUIView.h"

class Animator;
class Button;
class Image;
class Label;

struct PopupHistroyInfoBubbleViewData : ObjectViewData {
    std::string Title;
    PopupHistoryTarget Identifier;
    std::string Subtitle;
    std::string TimeAgo;
    std::string FbId;
    std::string UserId;
    /// Shows the layout with a player's picture.
    bool SecondVersionActive = false;
    /// It does not hide by itself.
    bool ForeverBubble = false;
};

/// The bubble of a history entry: the piece `HistoryBubble`. It hides after `delay` seconds or on a tap (unless
/// `button-inactive`), and then sends "BUBBLE CLOSED" with its state.
class PopupHistroyInfoBubbleView final : public RefreshUIView<PopupHistroyInfoBubbleViewData>,
                                         public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
public:
    PopupHistroyInfoBubbleView();

    void Render() override;
    void Hide();

private:
    void Configure(const Markup& markup) override;
    void OnCreated() override;
    void OnDisable() override;
    Async<> HideLater();
    void FinalizeClose();

    Child<Label> _title;
    Child<Label> _subTitle;
    Child<Label> _timeAgo;
    Child<Image> _rawImage;
    Inject<class IUserPictures> _pictures;

    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;
    Child<SceneObject> _firstVersion;
    Child<SceneObject> _secondVersion;
    Child<Animator> _animator;
    Child<Button> _button;
    float _delay = 4;
    bool _buttonInactive = false;
    bool _delayInProgress = false;
    Async<> _hiding;
};
