/*
 * Defines the pieces of a puzzle board as pairs of plain view data and the view that draws it.
 * Data flows one way, from the window into each view, and the names of button events travel inside
 * it. The view data compare by value, so two states are equal only if every field matches. The
 * picture and the popup piece also listen to a shared loader and hold what they requested until
 * they change or are disabled.
 */
#pragma once

#include "competition/TournamentRewardItem.h"
#include "game/collectibles/loaders/PuzzleLoaders.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"

#include <array>
#include <optional>

class Image;
class Label;
class ParticleSystem;

/// How a tile's cover looks: frosted while its piece is missing, clear once it is placed.
NAMED_ENUM(PuzzleTileMaterial, None = 0, Grayscale = 1);

/// The tile over one piece of the board's picture.
struct PuzzleItemViewData {
    /// The piece index.
    int ID = 0;
    // The default gives a clear cover, so a missing piece has to be set to Grayscale explicitly.
    PuzzleTileMaterial Material = PuzzleTileMaterial::None;
    /// A golden piece can be spent on it.
    bool CanUse = false;
    /// Not placed.
    bool Locked = false;
    // A one-time request rather than a lasting state: PuzzleItem restarts the animation on each
    // render that finds it set. The golden flag works the same way.
    bool ShowRegularAnim = false;
    bool ShowGoldenAnim = false;
    /// Copies held.
    int Amount = 0;
    /// Shown when this showing has just placed the piece.
    EmptyViewViewData NewData{true};
    bool Disabled = false;

    // Takes in the animation flags too, so a tile that differs only in ShowRegularAnim counts as
    // changed.
    bool operator==(const PuzzleItemViewData&) const = default;
};

// Draws the cover, number and badges only; the piece's image belongs to PuzzleVisualView
// underneath.
class PuzzleItem final : public UIView<PuzzleItemViewData> {
public:
    static constexpr const char* EventButtonPressed = "PUZZLE_ITEM_PRESSED";

private:
    void Render() override;
    void OnEnable() override;

    Child<Image> _icon{"Cover"};
    Child<SceneObject> _numberObject{"NumberPanel"};
    Child<Label> _number{"Number"};
    Child<SceneObject> _canUse{"CanUse"};
    Child<SceneObject> _regularAnim{"RegularAnim"};
    Child<SceneObject> _goldenAnim{"GoldenAnim"};
    Child<SceneObject> _amountPanel{"AmountPanel"};
    Child<Label> _amount{"Amount"};
    Child<EmptyView> _newView{"New"};
};

// Adds no behaviour; it gives the group a concrete type that can be registered as a component.
class PuzzleItemViewGroup final : public UIGroupView<PuzzleItemViewData> {};

/// The board's picture: the nine piece images of one map.
struct PuzzleVisualViewData {
    // Must equal the number of piece images found in the layout, nine when complete, or the
    // picture stays in its loading look.
    int Count = 0;
    /// The map's album key.
    int LocationId = 0;
    bool Disabled = false;

    bool operator==(const PuzzleVisualViewData&) const = default;
};

// Holds the images of at most one map. Bind returns the old map's pieces before asking for the new
// ones, and OnDisable returns whatever is left.
class PuzzleVisualView final : public UIView<PuzzleVisualViewData>,
                               public ISpriteListener<PuzzlePieceResource, PuzzlePieceAddress> {
public:
    // Fixes the names searched for in the layout, Piece0 to Piece8. A board with another count
    // needs this, the layout and the data's Count changed together.
    static constexpr int PUZZLE_PIECES = 9;

    void OnRetrieved(const PuzzlePieceResource& piece, const PuzzlePieceAddress& key, CacheResult result) override;

private:
    void OnCreated() override;
    void Render() override;
    void OnDisable() override;
    void Bind();
    void Apply(const PuzzlePieceResource& piece);
    void Release();
    void SetLoaded(bool loaded);

    // Not owned: these point at images in the layout. The position is the piece's order, and an
    // entry may be null.
    std::vector<Image*> _largeImages;
    Child<SceneObject> _loaders{"Loading"};
    Child<SceneObject> _objectsToHide{"Pieces"};
    Inject<PuzzlePieceLoader> _loader;
    // The map wanted now, while _assetKey is the map whose pieces are held. Replies are checked
    // against this one, and releases go by the other.
    int _currentLocationId = 0;
    // Empty while nothing is held. An optional is used since 0 is the default LocationId and could
    // not also mean "none".
    std::optional<int> _assetKey;
    // How many pieces were requested under _assetKey, kept apart from State.Count, which can
    // change before they are released.
    int _boundCount = 0;
};

/// What finishing the map pays.
struct PuzzleAwardViewData {
    // Zero hides the energy part of the award.
    int64_t EnergyAmount = 0;
    int64_t CoinAmount = 0;
    std::string DestinationText;
    // Shows EnergyAmount as dice instead of energy; the amount itself is not converted.
    bool BoardGameGroup = false;
    bool Disabled = false;

    bool operator==(const PuzzleAwardViewData&) const = default;
};

class PuzzleAwardView final : public UIView<PuzzleAwardViewData> {
    void Render() override;

    Child<SceneObject> _energyReward{"EnergyReward"};
    Child<Label> _energyText{"EnergyText"};
    Child<SceneObject> _coinReward{"CoinReward"};
    Child<Label> _coinText{"CoinText"};
    Child<SceneObject> _delimiter{"Delimiter"};
    Child<Label> _destinationText{"Destination"};
    Child<SceneObject> _energyIco{"EnergyIcon"};
    Child<SceneObject> _diceIco{"DiceIcon"};
};

struct PieceStarViewData {
    // Stars to light, from 0 to 5.
    int Amount = 0;
    bool Active = false;

    bool operator==(const PieceStarViewData&) const = default;
};

class PieceStarView final : public UIView<PieceStarViewData> {
    void Render() override;
};

/// One piece on a popup of the board.
struct PuzzlePieceItemViewData {
    // Together with LocationID this forms the address of the image to load.
    int ID = 0;
    int LocationID = 0;
    // 0 darkens the icon, and the count shows from 2 upwards.
    int Amount = 0;
    std::string Title;
    std::string Rarity;
    PieceStarViewData Stars;
    bool Disabled = false;

    bool operator==(const PuzzlePieceItemViewData&) const = default;
};

// Loads one image for itself, apart from the board's picture. Both views pass themselves to the
// loader as listener, so releasing a piece here returns only this view's request.
class PuzzlePieceItem final : public UIView<PuzzlePieceItemViewData>,
                              public ISpriteListener<PuzzlePieceResource, PuzzlePieceAddress> {
public:
    void OnRetrieved(const PuzzlePieceResource& piece, const PuzzlePieceAddress& key, CacheResult result) override;

private:
    void Render() override;
    void OnDisable() override;
    void Release();

    Child<Label> _title{"Title"};
    Child<Label> _rarity{"Rarity"};
    Child<Image> _icon{"Icon"};
    Child<SceneObject> _loader{"Loading"};
    Child<SceneObject> _amountPanel{"AmountPanel"};
    Child<Label> _amount{"Amount"};
    Child<PieceStarView> _pieceStarView{"Stars"};
    Inject<PuzzlePieceLoader> _pieces;
    // The piece requested and not yet released, whether or not its image has come. OnRetrieved
    // ignores a reply for any other address.
    std::optional<PuzzlePieceAddress> _held;
};

/// A small popup over the board: a piece, and buttons whose events its data names.
struct PuzzlePopupViewData {
    // Popups start hidden, so one appears only after this is cleared.
    bool Disabled = true;
    SimpleUiButtonViewData GreenButtonData;
    SimpleUiButtonViewData YellowButtonData;
    SimpleUiButtonViewData CloseButtonData;
    PuzzlePieceItemViewData PuzzlePieceItemData;

    PuzzlePopupViewData() = default;
    // The close button is always created enabled. A popup with one action passes a default
    // SimpleUiButtonViewData for the other, which carries no event name of its own.
    PuzzlePopupViewData(bool disabled, std::string closeEvent, SimpleUiButtonViewData green,
                        SimpleUiButtonViewData yellow)
        : Disabled(disabled),
          GreenButtonData(std::move(green)),
          YellowButtonData(std::move(yellow)),
          CloseButtonData{std::move(closeEvent), false} {}

    bool operator==(const PuzzlePopupViewData&) const = default;
};

class PuzzlePopupView final : public UIView<PuzzlePopupViewData> {
    void Render() override;

    Child<SimpleUiButton> _closeButton{"Close"};
    // When the layout includes it, the piece is rendered even for popups whose data never set one,
    // using the default address of location 0, piece 0.
    OptionalChild<PuzzlePieceItem> _puzzlePieceItem{"Piece"};
    OptionalChild<SimpleUiButton> _greenButton{"Green"};
    OptionalChild<SimpleUiButton> _yellowButton{"Yellow"};
};

/// The board's reward, once every piece is placed.
struct PuzzleRewardPopupViewData {
    bool Disabled = true;
    // The popup's only button, so claiming is the only action its data offers.
    SimpleUiButtonViewData ClaimButtonData;
    std::vector<TournamentRewardItemViewData> EventRewardItemGroupData;
    std::string SubtitleText;

    // Compares the reward list element by element, so a changed reward makes the popup's data
    // differ even if its text stays the same.
    bool operator==(const PuzzleRewardPopupViewData&) const = default;
};

class PuzzleRewardPopupView final : public UIView<PuzzleRewardPopupViewData> {
    void Render() override;

    Child<TournamentRewardGroup> _rewardItemGroup{"Rewards"};
    Child<Label> _subtitle{"Subtitle"};
    Child<SimpleUiButton> _claimButton{"Claim"};
};
