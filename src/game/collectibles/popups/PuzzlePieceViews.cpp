/*
 * Draws puzzle cards, board slots, rewards and popups from the state handed to them. The two
 * single-piece views share one path: Render asks a PieceImageBinding for the image, a loader shows
 * meanwhile, and ApplyPiece accepts only the address in the current state. When disabled they give
 * the image back and mark themselves dirty, so that showing them again repeats the request.
 * PuzzleVisualView instead holds one reference for each piece of a map and has to release the same
 * set.
 */
#include "game/collectibles/popups/PuzzlePieceViews.h"

#include "core/extensions/NumberExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/rewards/EventRewardRows.h"
#include "game/collectibles/loaders/PuzzleLoaders.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(PuzzlePieceCardView);
REGISTER_COMPONENT(PieceStarView);
REGISTER_COMPONENT(PuzzlePieceItem);
REGISTER_COMPONENT(PuzzleItem);
REGISTER_COMPONENT(PuzzleVisualView);
REGISTER_COMPONENT(PuzzleAwardView);
REGISTER_COMPONENT(PuzzlePopupView);
REGISTER_COMPONENT(PuzzleRewardPopupView);
REGISTER_COMPONENT(PuzzleClaimGiftView);
REGISTER_COMPONENT(PuzzleClaimAnimationView);
REGISTER_COMPONENT(PuzzleEventView);
REGISTER_COMPONENT(PuzzleInfoView);
REGISTER_COMPONENT(SelectablePuzzlePieceRowItem);
REGISTER_COMPONENT(SimplePieceEntryGroup);
REGISTER_COMPONENT(SelectedPuzzleViewGroup);
REGISTER_COMPONENT(PuzzleItemViewGroup);
REGISTER_COMPONENT(PuzzlePieceItemViewGroup);
REGISTER_COMPONENT(SelectablePuzzleRowPieceGroup);

namespace {

/// Shows child i of `parent` while `shown(i)` holds.
template <class Predicate>
void ShowChildren(const SceneObject& parent, Predicate shown) {
    // The index follows the order of the children in the scene, so a count of 3 shows the first
    // three.
    int index = 0;
    for (SceneObject* child : parent.Children())
        child->SetActive(shown(index++));
}

} // namespace

// Draws at once instead of waiting for a later pass, then lowers the dirty mark so that the same
// state is not drawn twice.
void PuzzlePieceCardView::SetState(const ViewData& state) {
    UIView::SetState(state);
    Render();
    SetDirty(false);
}

void PuzzlePieceCardView::Render() {
    if (_background)
        _background->SetColor(State.Selected ? Color{0.12f, 1, 0, 1} : Color{1, 1, 1, 0.79f});
    _pieceTitle->SetText(State.CardTitle);
    _firstState->SetActive(!State.SecondState);
    _secondState->SetActive(State.SecondState);
    _objectState->SetActive(State.ShadowState);
    _shadowState->SetActive(!State.ShadowState);
    // The number counts copies beyond the first: 3 copies show "+2", and a single one shows
    // nothing.
    _amountPanel->SetActive(State.Amount > 1);
    _amount->SetText(Format("+{}", State.Amount - 1));
    ShowChildren(*_stars, [&](int i) { return i < State.StarCount; });
    // The old picture is cleared before the request, which may apply an image at once; clearing
    // afterwards would wipe the new one. With an unchanged address the picture stays as it is.
    if (_binding.Held() != State.Address) {
        _puzzleImage->SetSprite(nullptr);
        ImageLoaded(false);
    }
    // Unlike the chest's cards, the empty address is asked for like any other.
    _binding.Request(State.Address);
}

void PuzzlePieceCardView::ImageLoaded(bool loaded) {
    _loader->SetActive(!loaded);
    _puzzleImage->Object().SetActive(loaded);
}

void PuzzlePieceCardView::ApplyPiece(const PuzzlePieceResource& piece) {
    // The binding checks the answer against the address it holds, this line against the one on
    // show; they differ while a new state has not yet reached Request.
    if (!(piece.Address == State.Address))
        return;
    _puzzleImage->SetSprite(piece.Sprite);
    ImageLoaded(true);
}

void PuzzlePieceCardView::OnDisable() {
    _binding.Clear();
    // Shown again, it asks for its image again.
    SetDirty();
    UIView::OnDisable();
}

void PieceStarView::Render() {
    ShowChildren(Object(), [&](int i) { return i < State.Amount; });
}

void PuzzlePieceItem::SetState(const ViewData& state) {
    UIView::SetState(state);
    _pieceStarView->SetState(state.Stars);
}

void PuzzlePieceItem::Render() {
    _title->SetText(State.Title);
    _rarity->SetText(State.Rarity);
    _amountPanel->SetActive(State.Amount > 1);
    _amount->SetText(Format("+{}", State.Amount));
    // A piece the player has no copy of is drawn grey.
    _icon->SetGrey(State.Amount == 0);
    const PuzzlePieceAddress address{State.LocationID, State.ID};
    // A change of title or amount alone ends here, so the loaded picture stays without a flash of
    // the loader.
    if (_binding.Held() == address)
        return;
    // The loader must show before the request, since an image that is already there switches it
    // off during the call.
    SetImageLoadedState(false);
    _binding.Request(address);
}

void PuzzlePieceItem::ApplyPiece(const PuzzlePieceResource& piece) {
    // Another piece of the same map is not this one.
    if (!(piece.Address == PuzzlePieceAddress{State.LocationID, State.ID}))
        return;
    _icon->SetSprite(piece.Sprite);
    SetImageLoadedState(true);
}

void PuzzlePieceItem::OnDisable() {
    _binding.Clear();
    SetDirty();
    UIView::OnDisable();
}

void PuzzlePieceItem::SetImageLoadedState(bool loaded) {
    _hide->SetActive(loaded);
    _loader->SetActive(!loaded);
}

void PuzzleItem::SetState(const std::shared_ptr<ViewData>& state) {
    ObjectUIView::SetState(state);
    // The pointer is read without a check, so a state must be given.
    _newView->SetState(state->NewData);
}

void PuzzleItem::OnEnable() {
    // An animation left active when the slot was hidden would play again on its return, so both
    // are switched off first.
    _regularAnim->SetActive(false);
    _goldenAnim->SetActive(false);
    ObjectUIView::OnEnable();
}

void PuzzleItem::Render() {
    _icon->SetGrey(State->Material == PuzzleItemMaterial::Greyscale);
    // IDs count from 0 and the printed numbers from 1.
    _number->SetText(std::to_string(State->ID + 1));
    _numberObject->SetActive(State->Locked);
    // The count appears only while the new-piece marker is disabled, so that the two do not
    // compete for the slot.
    _amountPanel->SetActive(State->Amount >= 1 && State->NewData.Disabled);
    _amount->SetText(Format("+{}", State->Amount));
    _animator->SetTrigger(State->CanUse ? "CanUse" : "Idle");
    // Hiding first restarts a placement that is already showing.
    if (State->ShowRegularAnim) {
        _regularAnim->SetActive(false);
        _regularAnim->SetActive(true);
    }
    if (State->ShowGoldenAnim) {
        _goldenAnim->SetActive(false);
        _goldenAnim->SetActive(true);
    }
}

void PuzzleVisualView::OnCreated() {
    // The position in this list serves as the piece's order. A child without an image is skipped,
    // which moves the later ones up.
    for (SceneObject* piece : _pieces->Children())
        if (auto* image = piece->GetComponent<Image>())
            _largeImages.push_back(image);
}

void PuzzleVisualView::ShowLoaded(bool loaded) {
    _pieces->SetActive(loaded);
    _loaders->SetActive(!loaded);
}

void PuzzleVisualView::Render() {
    ShowLoaded(false);
    _currentLocationId = State.LocationId;
    // Nothing is requested unless the scene has exactly one image for each piece of the map.
    if (static_cast<int>(_largeImages.size()) == State.Count)
        Bind();
}

void PuzzleVisualView::Bind() {
    // Asking again for the same map would take a second set of references that Release gives back
    // only once.
    if (AssetKey == State.LocationId)
        return;
    Release();
    AssetKey = State.LocationId;
    PuzzlePieceLoader* loader = PuzzlePieceLoader::Instance.Get();
    // A map of 9 pieces takes nine references, for orders 0 to 8; Release walks the same range.
    for (int i = 0; loader && i < State.Count; ++i)
        loader->RequestAsync({State.LocationId, i}, QueuePriority::Medium, this);
}

void PuzzleVisualView::OnRetrieved(const PuzzlePieceResource& value, const PuzzlePieceAddress& key,
                                   CacheResult result) {
    if (result.Success)
        Apply(value);
}

void PuzzleVisualView::Apply(const PuzzlePieceResource& value) {
    // Answers for a map shown earlier can still arrive and must not paint over the present one.
    if (value.Address.Location != State.LocationId)
        return;
    if (value.Address.Order >= 0 && value.Address.Order < static_cast<int>(_largeImages.size()))
        _largeImages[value.Address.Order]->SetSprite(value.Sprite);
    // The first piece to arrive reveals the whole picture; the others fill in as they come.
    ShowLoaded(true);
}

void PuzzleVisualView::Release() {
    // The key is taken out first, so a repeated call returns early and no reference is given back
    // twice.
    const auto key = std::exchange(AssetKey, std::nullopt);
    if (!key)
        return;
    for (Image* image : _largeImages)
        image->SetSprite(nullptr);
    if (PuzzlePieceLoader* loader = PuzzlePieceLoader::Instance.Get())
        for (int i = 0; i < State.Count; ++i)
            loader->Release({*key, i}, this);
}

void PuzzleVisualView::OnDisable() {
    // Release reads State.Count, so it has to run before the state is reset; with a count of 0 it
    // would give nothing back.
    Release();
    State = {};
    UIView::OnDisable();
}

void PuzzleAwardView::Render() {
    const Localization& texts = Localization::Instance();
    _energy->SetActive(State.EnergyAmount != 0);
    _coins->SetActive(State.CoinAmount != 0);
    _energyIco->SetActive(!State.BoardGameGroup);
    _diceIco->SetActive(State.BoardGameGroup);
    _energyAmount->SetText(Format("{} {}", NumberExtensions::PrettyString(State.EnergyAmount, 1000),
                                  State.BoardGameGroup ? texts.NameAfter(State.EnergyAmount, "Dice", "Dices")
                                                       : texts.NameAfter(State.EnergyAmount, "Spin", "ENERGY")));
    _coinAmount->SetText(Format("{} {}", NumberExtensions::PrettyString(State.CoinAmount, 1000),
                                texts.NameAfter(State.CoinAmount, "Coin", "Coins")));
    // The delimiter needs an amount on both sides: 50 energy with 0 coins shows the energy alone.
    _delimiter->SetActive(State.EnergyAmount != 0 && State.CoinAmount != 0);
    _destinationText->SetText(State.DestinationText);
}

void PuzzlePopupView::Render() {
    _closeButton->SetState(State->CloseButtonData);
    // The item and both coloured buttons are optional, so one view class serves popups that lack
    // some of them; the close button is required.
    if (_puzzlePieceItem)
        _puzzlePieceItem->SetState(State->PuzzlePieceItemData);
    if (_greenButton)
        _greenButton->SetState(State->GreenButtonData);
    if (_yellowButton)
        _yellowButton->SetState(State->YellowButtonData);
}

void PuzzleRewardPopupView::Render() {
    _rewardItemGroup->SetState(State->EventRewardItemGroupData);
    _subtitle->SetText(State->SubtitleText);
    _claimButton->SetState(State->ClaimButtonData);
}

void PuzzleClaimGiftView::Render() {
    _amountText->SetText(std::to_string(State.GiftAmount));
}

void PuzzleClaimAnimationView::SetState(const ViewData& state) {
    UIView::SetState(state);
    // The count is set before the trigger, so the animation that starts already finds the right
    // number. As this happens in SetState, each hand-over starts it, even with equal data.
    _animator->SetInteger("ClaimCount", state.ClaimAmount);
    _animator->SetTrigger(EventStart);
}

void PuzzleEventView::Render() {
    _title->SetText(State.Title);
    _subTitle->SetText(State.Subtitle);
    _prize->SetText(State.Prize);
    _timer->SetText(State.EndsIn);
}

void PuzzleInfoView::Render() {
    // One section and the marker at the same position are shown; an index outside the children
    // hides them all.
    ShowChildren(*_sections, [&](int i) { return i == State->Index; });
    ShowChildren(*_indexs, [&](int i) { return i == State->Index; });
}

void SelectablePuzzlePieceRowItem::OnCreated() {
    // The cards are gathered once in slot order, and a slot without a card is left out.
    for (SceneObject* slot : Object().Children())
        if (auto* card = slot->GetComponentInChildren<PuzzlePieceCardView>())
            _pieceItems.emplace_back(card);
}

void SelectablePuzzlePieceRowItem::Render() {
    const auto& entries = State.PieceEntries;
    for (size_t i = 0; i < _pieceItems.size(); ++i) {
        // The slot is reached as the card's parent, so the card must sit directly beneath it for
        // the whole slot to hide.
        SceneObject& slot = *_pieceItems[i]->Object().Parent();
        // With 3 cards and 2 entries the third slot is hidden; entries beyond the number of cards
        // are not drawn.
        slot.SetActive(i < entries.size());
        if (i < entries.size())
            _pieceItems[i]->SetState(entries[i]);
    }
}
