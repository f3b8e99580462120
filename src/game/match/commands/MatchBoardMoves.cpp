/*
 * Flies cards between the board, the hand, the super-undo row, the badges and the targets.
 * `MoveTile` applies the visual changes first and then picks the flight by destination. A card in
 * the hand sits inside a holder: the card flies within it while `AlignOnHand` slides the holder,
 * so the two motions add up without disturbing each other. Where a flight changes the card's
 * parent, it does so before the movement is built, since positions are relative to the parent.
 */
#include "game/match/commands/MatchBoardCommands.h"

#include "game/match/badges/MatchSpecialBadgeView.h"
#include "game/match/badges/SpecialBadges.h"
#include "game/match/board/BoardLayout.h"
#include "game/match/board/Pairtile.h"
#include "game/match/commands/CardClips.h"
#include "game/match/flow/PairtileAnimationParameters.h"

#include <stdexcept>

Async<> MatchBoardCommands::GoToHand(const CardCollectedSignal& collected, CardData& card) {
    GetPairtile().SetVisuals(collected.BoardChanges);
    return GoToHand(card);
}

/// The card flies inside its holder, which the alignment may be sliding meanwhile.
Async<> MatchBoardCommands::GoToHand(CardData& card) {
    GetPairtile().PutInHand(card);
    card.Animation->Play(CardClips::AnimTileClick);
    // The zero end position is the holder's own origin, so the card comes to rest on its holder
    // wherever that has slid by then.
    return Move({{card, {}}}, _animationParameters->GoToHandCurve);
}

Async<> MatchBoardCommands::MoveTile(CardData& card, const CardMoveSignal& move) {
    Pairtile& board = GetPairtile();
    board.SetVisuals(move.Changes);
    switch (move.Destination.Location) {
    case TileLocation::Board: return LandOnGrid(card, move.DestinationPositionData);
    case TileLocation::Hand: return GoToHand(card);
    case TileLocation::SuperUndo: return SuperUndo({card});
    // The card keeps its parent here and flies to that parent's zero point.
    case TileLocation::Target: return Move({{card, {}}}, _animationParameters->GoToTargetCurve);
    // For a power-up the address index carries the special's type instead of a slot.
    case TileLocation::PowerUp: return GoToBadge(card, static_cast<MatchSpecialType>(move.Destination.Index));
    default: throw std::invalid_argument("A card cannot move to " + move.Destination.ToString());
    }
}

Async<> MatchBoardCommands::GoToBadge(CardData& card, MatchSpecialType type) {
    Pairtile& board = GetPairtile();
    // Without a badge for this type the end equals the start, so the card stays put while its clip
    // plays and the command takes just as long.
    Vec2 end = card.Card().AnchoredPosition();
    if (const MatchSpecialBadgeView* badge = board.SpecialBadges->GetBadgeView(type)) {
        board.Carry(card, badge->Object());
        // Half the difference in size centres the card on the badge: a badge 40 wider and 20
        // higher than a card gives an end of (20, -10).
        const Vec2 margin = (badge->Object().Size() - BoardLayout::CardSize) / 2;
        end = {margin.X, -margin.Y};
    }
    card.Animation->Play(CardClips::AnimTileClick);
    return Move({{card, end}}, _animationParameters->GoToPowerUpCurve);
}

Async<> MatchBoardCommands::LandOnGrid(Ref<CardData> card, CardPositionData place) {
    card->Animation->Play(CardClips::AnimMergeMoveToGrid);
    // False means that the card has gone or belongs to a later command, so the landing clip must
    // not play over it.
    if (co_await MoveToGrid(card, place, _animationParameters->GoToGridCurve))
        co_await card->Play(CardClips::AnimTileLanded);
}

void MatchBoardCommands::AlignOnHand() {
    // A fresh source is in place before the old one is cancelled, so earlier slides stop and the
    // loop hands out live tokens.
    std::exchange(_handAlignCancellationTokenSource, {}).Cancel();
    for (const auto& card : GetPairtile().GetAnimationCards(TileLocation::Hand))
        Align(*card, _handAlignCancellationTokenSource.Token());
}

void MatchBoardCommands::Align(const CardData& card, CancellationToken token) {
    const Ref<SceneObject> holder = card.Holder;
    if (!holder)
        return;
    holder->SetSiblingIndex(card.SiblingIndex);
    const Vec2 start = holder->AnchoredPosition();
    const Vec2 end = BoardLayout::GetCardHolderEndPosition(card.SiblingIndex);
    // The holder is checked in every frame, because it may be destroyed while the slide is still
    // running.
    const auto slide = [=](float progress) {
        if (holder)
            holder->SetAnchoredPosition(Lerp(start, end, progress));
    };
    // Nobody awaits the slide; it ends with its curve or falls silent when the next alignment
    // cancels the token.
    EvaluateCurve(_animationParameters->AlignCurve, slide, std::move(token));
}

Async<> MatchBoardCommands::Undo(const HandItemUndoSignal& undo) {
    Pairtile& board = GetPairtile();
    const Ref<CardData> card = board.GetCard(undo.CurrentLocation);
    // The card is looked up under its current address, so it must still be registered there. It
    // leaves its holder and gets its new address before the flight begins.
    board.RemoveCardFromVisualHand(*card);
    board.UpdateLocation(undo.CurrentLocation, undo.TargetLocation);
    return LandOnGrid(card, undo.TargetPositionOnBoard);
}

Async<> MatchBoardCommands::SuperUndo(const CardList& cards) {
    Pairtile& board = GetPairtile();
    Movements movements;
    for (const auto& card : cards) {
        board.Stack(*card, *board.ExtraHand);
        // The slot comes from the card's address, which must therefore already name the super-undo
        // row.
        movements.emplace_back(*card, BoardLayout::GetExtraHandPosition(card->Address.Index));
    }
    return Move(std::move(movements), _animationParameters->SuperUndoCurve);
}

Async<> MatchBoardCommands::DisappearTile(Ref<CardData> card) {
    constexpr float seconds = 0.2f;
    if (card)
        card->Animation->Stop();
    // The scale falls evenly from 1 to 0, so it is 0.5 after 0.1 s. No token is passed, so a
    // takeover does not stop the shrinking.
    co_await EvaluateCurve(AnimationCurve::Linear(0, 0, seconds, 1), [card](float progress) {
        if (card)
            card->VisualPanel->SetUniformScale(1 - progress);
    });
    // The card is checked again because it may have been destroyed during the wait.
    if (card)
        GetPairtile().DestroyCard(*card);
}
