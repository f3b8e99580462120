/*
 * Plays and checks the match board of a running game through what is on screen. Launch brings a
 * level up and waits for the board to settle, TapCard waits until a ray through the card's middle
 * would reach that card, and CheckAgainstRules compares the shown cards with the state of the
 * rules. Nothing is cached here: board and state are fetched from the rig on each use. Problems
 * end in Fail with a message that names the card or the reason.
 */
#include "tests/support/BoardPlayer.h"

#include "data/Library.h"
#include "data/profile/PairtileCache.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Stage.h"
#include "game/match/PairtileViewService.h"
#include "game/match/board/BoardLayout.h"
#include "game/match/board/BoardTapArea.h"
#include "game/match/board/Pairtile.h"
#include "game/match/board/PairtileTransition.h"
#include "game/match/board/UiRoot.h"
#include "game/match/flow/AnimationQueueService.h"
#include "game/match/rules/PairtileState.h"

namespace {

// Finds the card through the board's own lookup, then demands that it is active, lies inside the
// given row and is at most 0.5 from its place. The place is local to the row and is turned into
// world space before comparing. The result is a reference because a missing card has already ended
// in Fail.
const CardData& RequireCardAt(const Pairtile& board, TileAddress address, const SceneObject& row, Vec2 place) {
    const CardData* card = board.GetCard(address);
    if (!card || !card->Card().IsActiveInHierarchy() || !card->Card().IsInside(row))
        Fail("no card shows at {}", address.ToString());
    if (const Vec2 off = card->Card().ScreenPosition() - row.ToWorld(place); off.Length() > 0.5f)
        Fail("the card of {} is off its place by {}, {}", address.ToString(), off.X, off.Y);
    return *card;
}

// Cards in the hand and the extra hand must show their item openly and be interactable; a
// face-down look fails here.
void RequireItem(const CardData& card, int item) {
    if (card.Look().Id != item || !card.Look().Has(CardVisual::Interactable))
        Fail("the card of {} shows {} in place of item {}", card.Address.ToString(), card.Look().ToString(), item);
}

} // namespace

Pairtile& BoardPlayer::Board() const {
    return _rig.Get<UiRoot>().Board();
}

PairtileState& BoardPlayer::State() const {
    return *_rig.Get<PairtileHolder>().State;
}

// Both parts are needed: the content can be active while the transition still covers it.
bool BoardPlayer::IsOpen() const {
    return Board().Content->IsActiveAndEnabled() && !Board().Transition->Object().IsActiveSelf();
}

bool BoardPlayer::IsIdle() const {
    return !_rig.Get<AnimationQueueService>().AnyPlaying();
}

// Changes the stored level and leaves the board as it is until Launch.
void BoardPlayer::SetLevel(int level) {
    _rig.Get<Library>().Get<PairtileCache>()->Level = level;
}

void BoardPlayer::Launch() {
    const auto isClosed = [&] { return !Board().Object().IsActiveSelf(); };
    // Waits for one of two settled states, open or closed. A board in the middle of a transition
    // is neither, and the choice below would be made too early.
    _rig.RunUntil([&] { return IsOpen() || isClosed(); });
    auto& levels = _rig.Get<PairtileViewService>();
    if (isClosed()) {
        if (!levels.LaunchPairtile())
            Fail("the level could not be launched");
    } else {
        // With a level already open, the launch is made for the current level and fired as a
        // signal, which replaces the one on screen.
        _rig.Get<SignalBus>().Fire(levels.LaunchPairtile(levels.GetCurrentLevel()).value());
    }
    _rig.Frames();
}

// The card must exist, since it is used without a check. WhyUntappable makes sure of that before
// it calls this.
Vec2 BoardPlayer::MiddleOf(TileAddress address) const {
    return Board().GetCard(address)->Card().WorldRect().Center();
}

// Checks in order and returns the first obstacle: no card on screen, something else in front of
// the tap area, or a tap that the board gives to another card, such as one lying on top.
std::string BoardPlayer::WhyUntappable(TileAddress address) const {
    if (!IsOpen() || !Board().GetCard(address))
        return "it is not on screen";
    const auto hits = _rig.Get<Stage>().Raycast(MiddleOf(address));
    if (hits.empty() || !hits.front()->Object().GetComponent<BoardTapArea>())
        return (hits.empty() ? "nothing" : hits.front()->Object().Path()) + " takes the tap";
    const auto hit = Board().IsClickValid(MiddleOf(address));
    return hit == address ? "" : "the tap hits " + (hit ? hit->ToString() : "no card");
}

void BoardPlayer::TapCard(TileAddress address) {
    // A merged card can be hit while it still flies, but not by aiming at where it was two frames ago.
    const auto isReady = [&] {
        // WhyUntappable comes first because an empty answer guarantees that the card exists for
        // the tests of its parent. A card held directly by GridSpace or Hand does not count as
        // ready.
        return WhyUntappable(address).empty() && Board().GetCard(address)->Card().Parent() != Board().GridSpace.Get() &&
               Board().GetCard(address)->Card().Parent() != Board().Hand.Get();
    };
    if (!_rig.RunUntil(isReady))
        Fail("cannot tap the card of {}: {}", address.ToString(), WhyUntappable(address));
    _rig.Tap(MiddleOf(address));
}

void BoardPlayer::CheckAgainstRules() const {
    const Pairtile& board = Board();
    const PairtileState& state = State();
    const std::vector<BoardCardInitData> onBoard = state.GetBoardCards().Cards;
    // Lower than any sibling index, so the first card passes the check of the drawing order.
    int drawnAt = -1;
    for (const auto& [address, visual, position] : onBoard) {
        const CardData& card = RequireCardAt(board, address, *board.Grid, BoardLayout::GetPositionOnGrid(position));
        CardVisual look = CardVisual::GetVisualState(visual);
        // A merged card is announced as a card, and later described by its slot.
        if (look.Type == BoardEntityType::Merge)
            look.Type = card.Look().Type;
        // Nothing is announced when a booster leaves a face-down card directly under a drape.
        if (card.Look() == CardVisual::Hidden() && state.MatchBoardLogicalState.IsFullyCovered(address.Index))
            look = card.Look();
        if (card.VisualImage && card.Look() != look)
            Fail("the card of {} shows {} in place of {}", address.ToString(), card.Look().ToString(), look.ToString());
        if (card.VisualImage && !card.Interactable)
            Fail("the card of {} takes no taps", address.ToString());
        // The exchange stores this card's index and gives back the previous one. Indices 4 and
        // then 2 fail, since a later card must not be drawn under an earlier one.
        if (std::exchange(drawnAt, card.Card().SiblingIndex()) > card.Card().SiblingIndex())
            Fail("the card of {} is drawn under one of a lower index", address.ToString());
    }
    for (int slot = 0; slot < state.Hand.Count(); ++slot)
        RequireItem(
            RequireCardAt(board, TileAddress::Hand(slot), *board.Hand, BoardLayout::GetCardHolderEndPosition(slot)),
            state.Hand.Cards[slot].ItemId);
    for (const auto& [key, tile] : state.ExtraBoard.ExtraTiles)
        RequireItem(
            RequireCardAt(board, TileAddress::SuperUndo(key), *board.ExtraHand, BoardLayout::GetExtraHandPosition(key)),
            tile.ItemId);

    // The loops above prove that every expected card is there; the totals prove that no others
    // are. With 30 on the board, 3 in the hand and 1 extra, exactly 34 must exist, and the hand
    // must have 3 holders.
    const size_t shown = board.Object().GetComponentsInChildren<CardData>().size();
    const size_t inPlay = onBoard.size() + state.Hand.Cards.size() + state.ExtraBoard.ExtraTiles.size();
    if (shown != inPlay || board.Hand->ChildCount() != state.Hand.Count())
        Fail("{} cards and {} hand holders exist, for {} cards in play and {} in the hand", shown,
             board.Hand->ChildCount(), inPlay, state.Hand.Count());
}
