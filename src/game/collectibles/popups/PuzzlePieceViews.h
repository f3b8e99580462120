#pragma once

#include "data/records/PuzzleIds.h"
#include "engine/render/Sprite.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "game/collectibles/popups/PieceImageBinding.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"

#include <array>

class Animator;
class Image;
class Label;

// The views that show puzzle pieces and maps, for the album's windows, the send-puzzle window and the puzzle popups.

struct PuzzlePieceCardViewData {
    /// The card's place, set by the window that fills it.
    int Index = 0;
    /// The map's album key.
    int Id = 0;
    int PieceId = 0;
    /// Copies at hand.
    int Amount = 0;
    /// Rarity + 1; 0 for none.
    int StarCount = 0;
    std::string CardTitle;
    bool Selected = false;
    bool ShadowState = false;
    /// The card's other face, which a golden piece shows.
    bool SecondState = false;
    PuzzlePieceAddress Address;

    bool operator==(const PuzzlePieceCardViewData&) const = default;
};

/// A piece as a card that can be picked: its button (an event of the template) sends "PUZZLE_SELECTED" with its data.
class PuzzlePieceCardView : public UIView<PuzzlePieceCardViewData> {
public:
    static constexpr const char* EventButtonPressed = "PUZZLE_SELECTED";

    void SetState(const ViewData& state) override;
    /// Hides the loader and shows the picture, or the reverse.
    void ImageLoaded(bool loaded);

private:
    void Render() override;
    void OnDisable() override;
    void ApplyPiece(const PuzzlePieceResource& piece);

    PieceImageBinding _binding{[this](const PuzzlePieceResource& piece) { ApplyPiece(piece); }};
    Child<Image> _puzzleImage{"Picture"};
    Child<Label> _pieceTitle{"Title"};
    Child<SceneObject> _loader{"Loader"};
    Child<SceneObject> _stars{"Stars"};
    Child<SceneObject> _amountPanel{"Count"};
    Child<Label> _amount{"Count/Count"};
    OptionalChild<Image> _background{"Selection"};
    Child<SceneObject> _firstState{"FirstFace"};
    Child<SceneObject> _secondState{"SecondFace"};
    Child<SceneObject> _shadowState{"Lit"};
    Child<SceneObject> _objectState{"Shadow"};
};

struct PieceStarViewData {
    int Amount = 0;
    /// Not read.
    bool Active = false;

    bool operator==(const PieceStarViewData&) const = default;
};

/// As many stars as the piece's rarity.
class PieceStarView : public UIView<PieceStarViewData> {
    void Render() override;
};

struct PuzzlePieceItemViewData {
    /// The piece's index.
    int ID = 0;
    /// The map's album key.
    int LocationID = 0;
    int Amount = 0;
    std::string Title;
    std::string Rarity;
    PieceStarViewData Stars;

    bool operator==(const PuzzlePieceItemViewData&) const = default;
};

/// A piece with its title, rarity and stars; greyed while the player has none. It holds the image of its own piece
/// only, and gives it back when it shows another or is hidden.
class PuzzlePieceItem : public UIView<PuzzlePieceItemViewData> {
public:
    void SetState(const ViewData& state) override;
    void SetImageLoadedState(bool loaded);

private:
    void Render() override;
    void OnDisable() override;
    void ApplyPiece(const PuzzlePieceResource& piece);

    PieceImageBinding _binding{[this](const PuzzlePieceResource& piece) { ApplyPiece(piece); }};
    Child<Label> _amount{"Count/Count"};
    Child<Label> _title{"Title"};
    Child<Label> _rarity{"Rarity"};
    Child<Image> _icon{"Picture"};
    Child<SceneObject> _loader{"Loader"};
    Child<SceneObject> _hide{"Shown"};
    Child<SceneObject> _amountPanel{"Count"};
    Child<PieceStarView> _pieceStarView{"Stars"};
};

/// How a tile's icon is drawn.
enum class PuzzleItemMaterial { Colour, Greyscale };

struct PuzzleItemViewData : ObjectViewData {
    /// The piece's index.
    int ID = 0;
    PuzzleItemMaterial Material = PuzzleItemMaterial::Colour;
    bool CanUse = false;
    bool Locked = false;
    bool ShowRegularAnim = false;
    bool ShowGoldenAnim = false;
    int Amount = 0;
    EmptyViewViewData NewData;
};

/// One tile of the puzzle board: it sends "PUZZLE_ITEM_PRESSED" with its data.
class PuzzleItem : public ObjectUIView<PuzzleItemViewData> {
public:
    static constexpr const char* EventButtonPressed = "PUZZLE_ITEM_PRESSED";

    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void OnEnable() override;
    void Render() override;

    Child<Image> _icon{"Icon"};
    Child<SceneObject> _numberObject{"Number"};
    Child<Label> _number{"Number/Value"};
    Child<SceneObject> _regularAnim{"RegularPlace"};
    Child<SceneObject> _goldenAnim{"GoldenPlace"};
    Child<Label> _amount{"Count/Count"};
    Child<SceneObject> _amountPanel{"Count"};
    Child<EmptyView> _newView{"New"};
    Child<Animator> _animator;
};

struct PuzzleVisualViewData {
    int Count = 0;
    int LocationId = 0;

    bool operator==(const PuzzleVisualViewData&) const = default;
};

/// A whole puzzle picture, from the images of all of its pieces.
class PuzzleVisualView : public UIView<PuzzleVisualViewData>,
                         public ISpriteListener<PuzzlePieceResource, PuzzlePieceAddress> {
public:
    static constexpr int PUZZLE_PIECES = 9;

    /// The map whose pieces it holds.
    std::optional<int> AssetKey;

private:
    void OnCreated() override;
    void Render() override;
    void OnDisable() override;
    void OnDestroy() override { Release(); }
    void OnRetrieved(const PuzzlePieceResource& value, const PuzzlePieceAddress& key, CacheResult result) override;
    void Bind();
    void Apply(const PuzzlePieceResource& value);
    void Release();
    void ShowLoaded(bool loaded);

    std::vector<Image*> _largeImages;
    Child<SceneObject> _pieces{"Pieces"};
    Child<SceneObject> _loaders{"Loaders"};
    int _currentLocationId = 0;
};

struct PuzzleAwardViewData {
    int64_t EnergyAmount = 0;
    int64_t CoinAmount = 0;
    std::string DestinationText;
    bool BoardGameGroup = false;

    bool operator==(const PuzzleAwardViewData&) const = default;
};

/// What finishing a map pays: lives (or dice) and coins.
class PuzzleAwardView : public UIView<PuzzleAwardViewData> {
    void Render() override;

    Child<Label> _energyAmount{"Energy/Amount"};
    Child<SceneObject> _energy{"Energy"};
    Child<Label> _coinAmount{"Coins/Amount"};
    Child<SceneObject> _coins{"Coins"};
    Child<SceneObject> _delimiter{"Delimiter"};
    Child<Label> _destinationText{"Destination"};
    Child<SceneObject> _energyIco{"Energy/Heart"};
    Child<SceneObject> _diceIco{"Energy/Dice"};
};

struct PuzzlePopupViewData : ObjectViewData {
    PuzzlePopupViewData(bool disabled, std::string closeEvent, SimpleUiButtonViewData green,
                        SimpleUiButtonViewData yellow)
        : ObjectViewData{disabled},
          GreenButtonData(std::move(green)),
          YellowButtonData(std::move(yellow)),
          CloseButtonData{std::move(closeEvent)} {}

    SimpleUiButtonViewData GreenButtonData;
    SimpleUiButtonViewData YellowButtonData;
    SimpleUiButtonViewData CloseButtonData;
    PuzzlePieceItemViewData PuzzlePieceItemData;
};

/// A small popup of the puzzle board about one piece, with up to two buttons.
class PuzzlePopupView : public ObjectUIView<PuzzlePopupViewData> {
    void Render() override;

    Child<SimpleUiButton> _closeButton{"Close"};
    OptionalChild<PuzzlePieceItem> _puzzlePieceItem{"Piece"};
    OptionalChild<SimpleUiButton> _greenButton{"Green"};
    OptionalChild<SimpleUiButton> _yellowButton{"Yellow"};
};

struct PuzzleRewardPopupViewData : ObjectViewData {
    PuzzleRewardPopupViewData(bool disabled, SimpleUiButtonViewData claim)
        : ObjectViewData{disabled}, ClaimButtonData(std::move(claim)) {}

    SimpleUiButtonViewData ClaimButtonData;
    std::vector<EventRewardItemViewData> EventRewardItemGroupData;
    std::string SubtitleText;
};

/// The popup of the puzzle board that pays a finished map.
class PuzzleRewardPopupView : public ObjectUIView<PuzzleRewardPopupViewData> {
    void Render() override;

    Child<class EventRewardItemGroup> _rewardItemGroup{"Rewards"};
    Child<Label> _subtitle{"Subtitle"};
    Child<SimpleUiButton> _claimButton{"Claim"};
};

struct PuzzleClaimGiftViewData {
    int GiftAmount = 0;
    bool Disabled = false;

    bool operator==(const PuzzleClaimGiftViewData&) const = default;
};

/// The pieces that friends have sent; its button sends "CLAIM_GIFTS".
class PuzzleClaimGiftView : public UIView<PuzzleClaimGiftViewData> {
public:
    static constexpr const char* EventClaimGiftPressed = "CLAIM_GIFTS";

private:
    void Render() override;

    Child<Label> _amountText{"Amount"};
};

struct PuzzleClaimAnimationViewData {
    int ClaimAmount = 0;

    bool operator==(const PuzzleClaimAnimationViewData&) const = default;
};

/// Plays the arrival of the claimed pieces as soon as it is given their number.
class PuzzleClaimAnimationView : public UIView<PuzzleClaimAnimationViewData> {
public:
    static constexpr const char* EventStart = "Start";

    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    Child<Animator> _animator;
};

struct PuzzleEventViewData {
    std::string Title;
    std::string Subtitle;
    std::string Prize;
    std::string EndsIn;

    bool operator==(const PuzzleEventViewData&) const = default;
};

/// The puzzle event's texts; its button sends "GOT IT".
class PuzzleEventView : public UIView<PuzzleEventViewData> {
public:
    static constexpr const char* EventGotItPressed = "GOT IT";

private:
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _subTitle{"Subtitle"};
    Child<Label> _prize{"Prize"};
    Child<Label> _timer{"Timer"};
};

struct PuzzleInfoViewData : ObjectViewData {
    int Index = 0;
};

/// The album's three pages of explanation, one at a time, with their page markers.
class PuzzleInfoView : public ObjectUIView<PuzzleInfoViewData> {
    void Render() override;

    Child<SceneObject> _sections{"Sections"};
    Child<SceneObject> _indexs{"Markers"};
};

struct SelectablePuzzlePieceRowItemViewData {
    std::vector<PuzzlePieceCardViewData> PieceEntries;

    bool operator==(const SelectablePuzzlePieceRowItemViewData&) const = default;
};

/// A row of piece cards; its cards send "PUZZLE_SELECTED".
class SelectablePuzzlePieceRowItem : public UIView<SelectablePuzzlePieceRowItemViewData> {
    void OnCreated() override;
    void Render() override;

    std::vector<Ref<PuzzlePieceCardView>> _pieceItems;
};

class SimplePieceEntryGroup : public UIGroupView<PuzzlePieceCardViewData> {};
class SelectedPuzzleViewGroup : public UIGroupView<PuzzlePieceCardViewData> {};
class PuzzleItemViewGroup : public UIGroupView<std::shared_ptr<PuzzleItemViewData>> {};
class PuzzlePieceItemViewGroup : public UIGroupView<PuzzlePieceItemViewData> {};
/// The rows of the send-puzzle window.
class SelectablePuzzleRowPieceGroup : public UIGroupViewPooled<SelectablePuzzlePieceRowItemViewData> {};
