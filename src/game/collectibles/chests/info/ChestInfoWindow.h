#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;

struct ChestCardInfoViewData {
    SpritePtr CardImage;
    Color RarityTextColor;
    std::string CardTitle;
    std::string Amount;
    /// With the puzzle event's extra pieces.
    std::string MultipliedAmount;
    bool Disabled = false;

    bool operator==(const ChestCardInfoViewData&) const = default;
};

/// The card of one rarity of pieces that a chest holds.
class ChestCardInfoView : public UIView<ChestCardInfoViewData> {
    void Render() override;

    Child<Label> _cardTitle{"Title"};
    Child<Label> _amount{"Amount"};
    Child<Image> _cardImage{"Picture"};
    OptionalChild<Label> _eventAmount{"EventAmount"};
};

struct ChestPrizeInfoViewData {
    SpritePtr Image;
    std::string Title;
    std::string Amount;
    std::string MultipliedAmount;
    bool Disabled = false;

    bool operator==(const ChestPrizeInfoViewData&) const = default;
};

/// One row of what a chest holds: its pieces, coins, lives or shields.
class ChestPrizeInfoView : public UIView<ChestPrizeInfoViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _amount{"Amount"};
    Child<::Image> _image{"Picture"};
    OptionalChild<Label> _multipliedAmount{"EventAmount"};
};

class ChestCardInfoGroup : public UIGroupView<ChestCardInfoViewData> {};
class ChestPrizeInfoGroup : public UIGroupView<ChestPrizeInfoViewData> {};

struct ChestViewViewData {
    SpritePtr BotSprite;
    SpritePtr TopClosedSprite;
    SpritePtr TopOpenSprite;

    bool operator==(const ChestViewViewData&) const = default;
};

/// A chest's picture, from its body and its two lids.
class ChestView : public UIView<ChestViewViewData> {
    void Render() override;

    Child<Image> _imageBot{"Body"};
    Child<Image> _imageTopClosed{"LidClosed"};
    Child<Image> _imageTopOpen{"LidOpen"};
};

struct ChestInfoTypeViewData {
    std::vector<ChestCardInfoViewData> CardsDatas;
    std::vector<ChestPrizeInfoViewData> PrizeDatas;
    SimpleUiTextViewData TitleData;
    ChestViewViewData ChestViewData;
    SimpleUiButtonViewData BuyButtonData;
    SimpleUiButtonViewData ClaimButtonData;
    SimpleUiTextViewData PriceData;
    SimpleUiTextViewData ClaimText;
    /// Shown while the free chest is not yet to be had; it has no event.
    SimpleUiButtonViewData LockedButtonData;
    bool Disabled = false;

    bool operator==(const ChestInfoTypeViewData&) const = default;
};

/// One panel of the window: the regular one, or the one for the puzzle event, which also shows the extra pieces.
class ChestInfoTypeView : public UIView<ChestInfoTypeViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<ChestCardInfoGroup> _chestCards{"Cards"};
    Child<ChestPrizeInfoGroup> _chestPrizes{"Prizes"};
    Child<SimpleUiText> _title{"ChestTitle"};
    Child<ChestView> _chestView{"Chest"};
    Child<SimpleUiButton> _buyButton{"Buy"};
    Child<SimpleUiText> _price{"Buy/Price"};
    Child<SimpleUiText> _claimText{"ClaimText"};
    Child<SimpleUiButton> _claimButton{"Claim"};
    Child<SimpleUiButton> _lockedButton{"Locked"};
};

struct ChestInfoViewData {
    ChestInfoTypeViewData RegularData;
    ChestInfoTypeViewData EventData{.Disabled = true};
};

/// What a chest of one kind holds, its price, and its buy or open button.
class ChestInfoWindow final : public WiredWindow<class ChestInfoController, ChestInfoViewData> {
    void SetState(const ViewData& state) override;

    Child<ChestInfoTypeView> _regular{"Regular"};
    Child<ChestInfoTypeView> _event{"Event"};
};
