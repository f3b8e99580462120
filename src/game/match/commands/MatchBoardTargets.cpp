/*
 * Plays what happens when items count towards the level's target: flights to the target view, the
 * places they start from, and the opening of curtains and blinds. Plain flights are forwarded to
 * `MatchTarget` with a curve from `_animationParameters`. Covers take a longer path, in which the
 * card is animated, removed from the board and then credited through `OpenCover`. Events that name
 * a location without a card are ignored.
 */
#include "game/match/commands/MatchBoardCommands.h"

#include "game/match/board/BoardLayout.h"
#include "game/match/board/Pairtile.h"
#include "game/match/commands/CardClips.h"
#include "game/match/flow/PairtileAnimationParameters.h"
#include "game/match/targets/MatchTarget.h"

Async<> MatchBoardCommands::AddAnimateTarget(MatchItem item, ItemStorageEntry entry) {
    return GetPairtile().MatchTarget->AddAnimateTarget(item, entry);
}

Async<> MatchBoardCommands::GoToTarget(ItemStorageEntry entry, Vec2 startPosition) {
    return GetPairtile().MatchTarget->GoToTarget(entry, startPosition, _animationParameters->GoToTargetCurve);
}

Async<> MatchBoardCommands::CompleteTarget(ItemStorageEntry entry) {
    return GetPairtile().MatchTarget->CompleteTarget(entry);
}

Async<> MatchBoardCommands::TargetSpecialGoToTarget(ItemStorageEntry entry, Ref<CardData> card) {
    return GetPairtile().MatchTarget->TargetSpecialGoToTarget(card, entry, _animationParameters->SpecialToTargetCurve);
}

Async<> MatchBoardCommands::TargetsSpecialGoToTarget(ItemStorageEntry entry, const CardList& cards) {
    return GetPairtile().MatchTarget->TargetsSpecialGoToTarget(cards, entry,
                                                               _animationParameters->SpecialToTargetCurve);
}

Vec2 MatchBoardCommands::GetTargetMovementStartPositionMagnet() const {
    return GetPairtile().MagnetHand->ScreenPosition();
}

Vec2 MatchBoardCommands::GetTargetMovementStartPositionHandMerge(int positionIndex) const {
    // Leads from a card holder's corner to the middle of the card. A card of 100 by 120 would give
    // (50, -60). It is added in the hand's local space, before the conversion to world space.
    const Vec2 toMiddle = BoardLayout::CardSize * Vec2{0.5f, -0.5f};
    return GetPairtile().Hand->ToWorld(BoardLayout::GetCardHolderEndPosition(positionIndex) + toMiddle);
}

// Gives no position when the address holds no card, so the caller has to choose another start or
// skip the flight.
std::optional<Vec2> MatchBoardCommands::GetStartPositionTileOnBoard(TileAddress source) const {
    const CardData* card = GetPairtile().GetCard(source);
    return card ? std::optional(card->Card().ScreenPosition()) : std::nullopt;
}

// Covered objects

Async<> MatchBoardCommands::HiddenObjectGoToTarget(ItemStorageEntry entry, const CardVisualChange& change) {
    Pairtile& board = GetPairtile();
    // The tile takes its new look before the flight starts, so the object is not seen in both
    // places.
    board.SetVisual(change);
    return board.MatchTarget->HiddenObjectGoToTarget(board, change, entry,
                                                     _animationParameters->HiddenObjectToTargetCurve);
}

Async<> MatchBoardCommands::OnCurtainsOpen(ItemStorageEntry entry, CardVisualChange change) {
    // Without a card nothing is played and the target view is not updated either.
    if (const Ref<CardData> card = GetPairtile().GetCard(change.Location))
        co_await OpenCover(card, CardClips::AnimOpenCurtain, MatchItem::Curtains(1), entry);
}

Async<> MatchBoardCommands::OnRevealBlinds(ItemStorageEntry entry, CardVisualChange change) {
    constexpr float rolledUpHeight = 30;
    if (const Ref<CardData> card = GetPairtile().GetCard(change.Location)) {
        // The blinds roll up fully before the opening clip starts, since `OpenCover` removes the
        // card at the end of that clip.
        co_await RollBlinds(*card, rolledUpHeight);
        co_await OpenCover(card, CardClips::AnimBlindsOpen, MatchItem::Blinds(1), entry);
    }
}

Async<> MatchBoardCommands::OnScrollBlinds(const CardVisualChange& change, ReduceData reduceData) {
    CardData* card = GetPairtile().GetCard(change.Location);
    if (!card)
        return {};
    // Each reduced step rolls up half a card's height, so a `Reduced` of 3 adds one and a half
    // card heights. The sum is kept on the card, and is raised before `RestingSize` is asked for
    // the height to roll to.
    card->RolledUp += reduceData.Reduced * BoardLayout::CardSize.Y / 2;
    return RollBlinds(*card, card->RestingSize().Y);
}

/// It leaves their position alone, since they may still be falling into place.
Async<> MatchBoardCommands::RollBlinds(CardData& card, float height) {
    card.Interactable = false;
    card.Animation->Play(CardClips::AnimBlindsShake);
    // The roll starts from the size now shown, so one that follows an unfinished roll goes on
    // without a jump. Only the height changes, as the end keeps the width of the start.
    const Vec2 start = card.Visual().Size(), end{start.X, height};
    // The reference is tested at each step of the curve, because the card may be gone before the
    // roll ends.
    const auto roll = [=, blinds = Ref<CardData>(card)](float progress) {
        if (blinds)
            blinds->Visual().SetSize(Lerp(start, end, progress));
    };
    return EvaluateCurve(_animationParameters->BlindsScrollCurve, roll);
}

Async<> MatchBoardCommands::OpenCover(Ref<CardData> card, std::string_view clip, MatchItem item,
                                      ItemStorageEntry entry) {
    Pairtile& board = GetPairtile();
    // The order matters: the clip needs the card, so the card is removed only when it has ended.
    // The item is then shown at the target, and the count left changes last, once that animation
    // is over.
    co_await card->Play(clip);
    board.RemoveCard(card->Address);
    co_await board.MatchTarget->AddAnimateTarget(item, entry);
    co_await board.MatchTarget->UpdateCountLeft(item, entry.LeftToCollect());
}
