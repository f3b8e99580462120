/*
 * Supplies the movement steps from which the other board commands are built. Creating a movement
 * takes the card over and records where it starts; `Move` then runs the curve through
 * `EvaluateCurve` and writes a position only while the movement is current. A newer movement of
 * the same card therefore silences the older one, which still lasts its full time.
 */
#include "game/match/commands/MatchBoardCommands.h"

#include "engine/async/EachFrame.h"
#include "engine/di/Service.h"
#include "game/match/board/BoardLayout.h"
#include "game/match/board/Pairtile.h"
#include "game/match/board/UiRoot.h"
#include "game/match/flow/PairtileAnimationParameters.h"

REGISTER_SERVICE(MatchBoardCommands);
REGISTER_SERVICE(PairtileAnimationParameters);

// The start is read in the card's present parent, so a card that changes parent must do so before
// its movement is built.
MatchBoardCommands::BasicMovementInfo::BasicMovementInfo(CardData& card, Vec2 end)
    : Card(card), StartPosition(card.Card().AnchoredPosition()), EndPosition(end), Token(card.TakeOver()) {}

bool MatchBoardCommands::BasicMovementInfo::IsCurrent() const {
    return Card && !Token.IsCanceled();
}

Pairtile& MatchBoardCommands::GetPairtile() const {
    return _uiRoot->Board();
}

Async<> MatchBoardCommands::EvaluateCurve(AnimationCurve curve, std::function<void(float)> show,
                                          CancellationToken token) {
    // Cancellation only mutes `show`; the wait still lasts until the curve's end time. A value of
    // 1.2 in mid-curve is shown as 1, and the last call passes exactly 1 whatever the curve ends
    // on.
    return EachFrame(*this, curve.EndTime(), [=](float elapsed) {
        if (!token.IsCanceled())
            show(elapsed < curve.EndTime() ? Clamp01(curve.Evaluate(elapsed)) : 1);
    });
}

Async<> MatchBoardCommands::Move(Movements movements, const AnimationCurve& curve) {
    return EvaluateCurve(curve, [movements = std::move(movements)](float progress) {
        for (const BasicMovementInfo& movement : movements)
            if (movement.IsCurrent())
                movement.Card->Card().SetAnchoredPosition(Lerp(movement.StartPosition, movement.EndPosition, progress));
    });
}

Async<bool> MatchBoardCommands::MoveToGrid(Ref<CardData> card, CardPositionData place, AnimationCurve curve) {
    Pairtile& board = GetPairtile();
    board.Carry(*card, *board.GridSpace);
    // Set before the flight, so the card does not have to land before it reacts. If something else
    // takes it over on the way, the check below leaves it unstacked.
    card->Interactable = true;
    const BasicMovementInfo flight(*card, BoardLayout::GetPositionOnGrid(place));
    co_await Move({flight}, curve);
    if (!flight.IsCurrent())
        co_return false;
    board.Stack(*card, *board.Grid);
    co_return true;
}

Wait MatchBoardCommands::PlayOnAll(const CardList& cards, std::string_view clip) {
    for (const auto& card : cards)
        card->Animation->Play(clip);
    // The second card's clip stands for all of them, so the list needs at least two cards; `at`
    // throws otherwise.
    return Delay(cards.at(1)->Animation->ClipLength(clip));
}

Vec2 MatchBoardCommands::GetMagnetMergeEndPosition(int index) const {
    return BoardLayout::GetMagnetMergeEndPosition(GetPairtile().MagnetHand->Size().X,
                                                  _animationParameters->MagnetSizeIncrease,
                                                  _animationParameters->MagnetCardDistance, index);
}
