#pragma once

#include "engine/scene/Child.h"
#include "game/spinner/reels/UIReelItemLoader.h"

class Image;
class AvatarBadgeService;
class ReelContentService;

/// One cell of a reel: a symbol's picture, sharp, or blurred while the reel turns fast. `picture-size` and
/// `blurred-size` are the picture's sizes.
class ReelColumnItem : public Component, public UIReelItemLoader::Listener {
public:
    ReelInfo Info;

    void SetUp(const ReelInfo& info, ActiveSpinType type, SpinnerType spinnerType);
    /// Draws again only when the blur changes.
    void SetUp(bool blurry, SpinnerType spinnerType);
    /// The symbol's place in its strip's list.
    int GetTypeIndex() const { return _type; }
    bool IsBlurry() const { return _blurry; }

protected:
    void Configure(const Markup& markup) override;
    void OnDestroy() override;

private:
    void Draw(const ReelInfo& info, bool isBlurred, SpinnerType spinnerType);
    void Apply(const ReelItemAsset& asset);
    void OnRetrieved(const ReelItemAsset& value, const ReelItem& key, CacheResult result) override;
    void ReleasePicture();

    Child<Image> _image;
    Inject<UIReelItemLoader> _loader;
    Inject<ReelContentService> _reelContent;
    Inject<AvatarBadgeService> _badges;
    Vec2 _size{180, 180};
    Vec2 _blurredSize{180, 200};
    bool _blurry = false;
    int _type = 0;
    std::optional<ReelItem> _wanted;
};
