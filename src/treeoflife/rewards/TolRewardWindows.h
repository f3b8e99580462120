/*
 * Declares the state and the views of two windows, one for goods from a field and one for a gift.
 * A controller fills a plain view data struct and the window's SetState splits it among its
 * children. The structs hold what is to be shown and nothing that decides it, so a new part needs
 * a member in the struct, a child in the window and a line in SetState.
 */
#pragma once

#include "assets/core/CacheContracts.h"
#include "engine/render/Sprite.h"
#include "shell/records/FbImageAddress.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

// Named only, as the declarations below need no more; the .cpp includes the headers of the types
// it calls.
class FbImageLoader;
class Image;
class Label;

/// The goods of a full field.
struct TolGoodsRewardViewData {
    SpritePtr Icon;
    int Amount = 0;
    bool Disabled = false;

    bool operator==(const TolGoodsRewardViewData&) const = default;
};

/// The count shows only for more than one.
class TolGoodsRewardView final : public UIView<TolGoodsRewardViewData> {
    void Render() override;

    Child<Image> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

/// Whose tree the player's cars took the goods from.
struct TolRewardVictimViewData {
    std::string VictimText;
    std::string FbID;
    // Starts disabled, unlike the goods' data, so a window state left at its defaults presents no
    // victim.
    bool Disabled = true;

    bool operator==(const TolRewardVictimViewData&) const = default;
};

// Draws the text at once and the picture when there is one. The view passes itself to the loader
// as the listener, so a picture that is not ready in Render comes in through OnRetrieved.
class TolRewardVictimView final : public UIView<TolRewardVictimViewData>,
                                  public ISpriteListener<FacebookImageAsset, FbImageCacheKey> {
    void Render() override;
    void OnRetrieved(const FacebookImageAsset& asset, const FbImageCacheKey& key, CacheResult result) override;

    Child<Label> _text{"VictimText"};
    Child<Image> _picture{"VictimPicture"};
    // Asked on each Render that has a non-empty FbID.
    Inject<FbImageLoader> _pictures;
};

struct TolShowRewardWindowViewData {
    SimpleUiButtonViewData CollectButtonData{"COLLECT_REWARDS"};
    TolGoodsRewardViewData RewardData;
    TolRewardVictimViewData VictimData;

    // The defaulted comparison covers the nested data too; a member added later joins in by itself
    // but its type must be comparable.
    bool operator==(const TolShowRewardWindowViewData&) const = default;
};

/// One full field to collect, or the goods the player's cars took from another tree.
class TolShowRewardWindow final : public WiredWindow<class TolShowRewardController, TolShowRewardWindowViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<SimpleUiButton> _collect{"Collect"};
    Child<TolGoodsRewardView> _reward;
    Child<TolRewardVictimView> _victim;
};

struct TolDeliveryRewardWindowViewData {
    SimpleUiButtonViewData CollectState{"COLLECT"};
    SimpleUiImageViewData SpriteState;
    SimpleUiTextViewData AmountState;
    SimpleUiTextViewData SubtitleState;

    bool operator==(const TolDeliveryRewardWindowViewData&) const = default;
};

/// A gift of goods that has come with the spins.
class TolDeliveryRewardWindow final
    : public WiredWindow<class TolDeliveryRewardController, TolDeliveryRewardWindowViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<SimpleUiButton> _collect{"Collect"};
    Child<SimpleUiImageView> _sprite{"Goods"};
    Child<SimpleUiText> _amount{"Amount"};
    Child<SimpleUiText> _subtitle{"Subtitle"};
};
