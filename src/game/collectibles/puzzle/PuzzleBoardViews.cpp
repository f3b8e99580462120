/*
 * Draws the puzzle board's tiles, picture, award and popups from their view data. Render applies
 * the state, and the two views that show piece images also ask a loader for sprites, which come
 * back at once or later through OnRetrieved. Each remembers which address it wants, so late
 * replies for another map or piece are dropped. Whatever is requested must be released when the
 * address changes or the view is disabled.
 */
#include "game/collectibles/puzzle/PuzzleBoardViews.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(PuzzleItem);
REGISTER_COMPONENT(PuzzleItemViewGroup);
REGISTER_COMPONENT(PuzzleVisualView);
REGISTER_COMPONENT(PuzzleAwardView);
REGISTER_COMPONENT(PieceStarView);
REGISTER_COMPONENT(PuzzlePieceItem);
REGISTER_COMPONENT(PuzzlePopupView);
REGISTER_COMPONENT(PuzzleRewardPopupView);

namespace {

/// The cover of a missing piece: the frosted lilac of the album's plates.
constexpr Color FrostedCover{0.74f, 0.65f, 0.97f, 0.93f};
constexpr Color ClearCover{1, 1, 1, 0};

// Switching off first matters: activating an object that is already active does nothing, so the
// animation would not start over.
void Restart(SceneObject& animation) {
    animation.SetActive(false);
    animation.SetActive(true);
}

} // namespace

// Stops both animations from playing merely because the tile was enabled; only Render starts them.
void PuzzleItem::OnEnable() {
    UIView::OnEnable();
    _regularAnim->SetActive(false);
    _goldenAnim->SetActive(false);
}

void PuzzleItem::Render() {
    _newView->SetState(State.NewData);
    // The cover lies over the picture: frosted at 0.93 alpha nearly hides the piece, alpha 0
    // reveals it.
    _icon->SetColor(State.Material == PuzzleTileMaterial::Grayscale ? FrostedCover : ClearCover);
    // IDs start at 0, so piece 0 reads "1" and piece 8 reads "9".
    _number->SetText(Format("{}", State.ID + 1));
    _numberObject->SetActive(State.Locked);
    // The count gives way to the "new" badge: with Amount 2 it shows "+2" only while NewData is
    // disabled, and with 0 it stays hidden.
    _amountPanel->SetActive(State.Amount >= 1 && State.NewData.Disabled);
    _amount->SetText(Format("+{}", State.Amount));
    _canUse->SetActive(State.CanUse);
    // Each render with the flag still set plays the animation again, so the flag has to be cleared
    // once it has been shown.
    if (State.ShowRegularAnim)
        Restart(*_regularAnim);
    if (State.ShowGoldenAnim)
        Restart(*_goldenAnim);
}

// A missing PieceN object is skipped, which leaves fewer than nine entries and shifts later ones
// down. An object without an Image adds a null entry, hence the null checks below.
void PuzzleVisualView::OnCreated() {
    for (int piece = 0; piece < PUZZLE_PIECES; ++piece)
        if (SceneObject* image = Object().FindDeep(Format("Piece{}", piece)))
            _largeImages.push_back(image->GetComponent<Image>());
}

// Starts from the loading look. If Count differs from the images found, as with the default 0,
// nothing is requested and the loading look stays. The wanted map is stored before Bind because
// Apply checks against it.
void PuzzleVisualView::Render() {
    SetLoaded(false);
    _currentLocationId = State.LocationId;
    if (static_cast<int>(_largeImages.size()) == State.Count)
        Bind();
}

void PuzzleVisualView::Bind() {
    // The same map is already requested, so asking again would leave requests that Release doesn't
    // match.
    if (_assetKey == State.LocationId)
        return SetLoaded(true);
    Release();
    // The key and count are recorded before the requests so that Release can return exactly these
    // pieces.
    _assetKey = State.LocationId;
    _boundCount = State.Count;
    for (int piece = 0; piece < State.Count; ++piece)
        if (const auto image = _loader->GetOrRequestAsync({State.LocationId, piece}, QueuePriority::High, this))
            Apply(*image);
}

void PuzzleVisualView::OnRetrieved(const PuzzlePieceResource& piece, const PuzzlePieceAddress& key,
                                   CacheResult result) {
    // A failed piece changes nothing; if none succeeds, the loading look remains.
    if (result.Success)
        Apply(piece);
}

void PuzzleVisualView::Apply(const PuzzlePieceResource& piece) {
    // Drops replies for a map no longer shown: after moving from map 3 to map 4, a late piece of
    // map 3 is ignored.
    if (piece.Address.Location != _currentLocationId || piece.Address.Order < 0 ||
        piece.Address.Order >= static_cast<int>(_largeImages.size()))
        return;
    if (Image* image = _largeImages[piece.Address.Order])
        image->SetSprite(piece.Sprite);
    // The first piece to arrive reveals the picture; the others fill in as they come.
    SetLoaded(true);
}

// Clears the sprites before giving the pieces back, so no image still points at one the loader may
// drop. It uses _boundCount because State may already describe the next map. A second call does
// nothing.
void PuzzleVisualView::Release() {
    if (!_assetKey)
        return;
    for (Image* image : _largeImages)
        if (image)
            image->SetSprite(nullptr);
    for (int piece = 0; piece < _boundCount; ++piece)
        _loader->Release({*_assetKey, piece}, this);
    _assetKey.reset();
}

void PuzzleVisualView::OnDisable() {
    Release();
    State = {};
}

void PuzzleVisualView::SetLoaded(bool loaded) {
    _objectsToHide->SetActive(loaded);
    _loaders->SetActive(!loaded);
}

// A zero amount hides its part, and the delimiter needs both: 50 energy with 0 coins shows no
// delimiter. For the board game group only the icon and word change; the number is still
// EnergyAmount.
void PuzzleAwardView::Render() {
    _energyReward->SetActive(State.EnergyAmount != 0);
    _coinReward->SetActive(State.CoinAmount != 0);
    _energyIco->SetActive(!State.BoardGameGroup);
    _diceIco->SetActive(State.BoardGameGroup);
    _energyText->SetText(Format("{} {}", NumberExtensions::PrettyString(State.EnergyAmount, 1000),
                                Localize(State.BoardGameGroup ? "Dices" : "ENERGY")));
    _coinText->SetText(Format("{} {}", NumberExtensions::PrettyString(State.CoinAmount, 1000), Localize("Coins")));
    _delimiter->SetActive(State.EnergyAmount != 0 && State.CoinAmount != 0);
    _destinationText->SetText(State.DestinationText);
}

// Amount 3 lights Star0 to Star2. Values above 5 light all five, and 0 or less lights none.
void PieceStarView::Render() {
    for (int star = 0; star < 5; ++star)
        if (SceneObject* object = Object().FindDeep(Format("Star{}", star)))
            object->SetActive(star < State.Amount);
}

void PuzzlePieceItem::Render() {
    _pieceStarView->SetState(State.Stars);
    _title->SetText(State.Title);
    _rarity->SetText(State.Rarity);
    // Unlike a board tile, a single copy shows no count here; the panel starts at "+2".
    _amountPanel->SetActive(State.Amount > 1);
    _amount->SetText(Format("+{}", State.Amount));
    _icon->SetColor(State.Amount != 0 ? Color{1, 1, 1, 1} : Color{0.55f, 0.55f, 0.6f, 1});
    const PuzzlePieceAddress address{State.LocationID, State.ID};
    // Skips reloading only if the sprite has arrived. A piece still on its way is released and
    // requested again.
    if (_held == address && _icon->GetSprite())
        return;
    Release();
    _icon->Object().SetActive(false);
    _loader->SetActive(true);
    // Must be set before the request, because OnRetrieved compares the key with it, even when
    // called directly below for an image already in the cache.
    _held = address;
    if (const auto image = _pieces->GetOrRequestAsync(address, QueuePriority::High, this))
        OnRetrieved(*image, address, {true});
}

void PuzzlePieceItem::OnRetrieved(const PuzzlePieceResource& piece, const PuzzlePieceAddress& key, CacheResult result) {
    if (!result.Success || key != _held)
        return;
    _icon->SetSprite(piece.Sprite);
    _icon->Object().SetActive(true);
    _loader->SetActive(false);
}

// Clears the sprite even when nothing is held, so a null sprite tells Render that the held piece
// has not arrived.
void PuzzlePieceItem::Release() {
    if (_held)
        _pieces->Release(*_held, this);
    _held.reset();
    _icon->SetSprite(nullptr);
}

void PuzzlePieceItem::OnDisable() {
    Release();
}

// Only the close button is required; the piece and the action buttons are optional, so one view
// serves popups with different layouts.
void PuzzlePopupView::Render() {
    _closeButton->SetState(State.CloseButtonData);
    if (_puzzlePieceItem)
        _puzzlePieceItem->SetState(State.PuzzlePieceItemData);
    if (_greenButton)
        _greenButton->SetState(State.GreenButtonData);
    if (_yellowButton)
        _yellowButton->SetState(State.YellowButtonData);
}

void PuzzleRewardPopupView::Render() {
    _rewardItemGroup->SetState(State.EventRewardItemGroupData);
    _subtitle->SetText(State.SubtitleText);
    _claimButton->SetState(State.ClaimButtonData);
}
