#pragma once

#include "game/altbuilding/decor/AltDecorViewGroupData.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/views/RefreshUIView.h"

class AnimationPlayer;

/// The picture of one slot, on the image "Decoration". It holds its bundle only while it is active.
class AltBuildingView final : public RefreshUIView<AltDecorViewData>, public UniversalBundleUser {
public:
    AltBuildingView();

    void Render() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(const AssetBundleStringHash& bundle) override;
    /// The old picture stays until the new one is there, so that a wall never blinks.
    void Hide() override {}
    void OnUnavailable() override { ShowSprite(nullptr); }
    void ShowSprite(SpritePtr sprite);

    OptionalChild<Image> _mainImage;
    std::optional<StringHash> _picture;
};
