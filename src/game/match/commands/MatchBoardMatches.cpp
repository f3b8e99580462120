/*
 * Plays what becomes of three matched cards. A plain match is split in two: `MatchCards` frees the
 * hand's slots early, and `RemoveMatchCards` waits out the clip and removes the cards, while
 * `MergeFailed` does the removal in a single step. A real merge draws the cards together in
 * `Merge`, whose result, once given its new card, goes to `MergeGoToGrid`. Apart from `Merge`,
 * each of these stages fires TileMergedSignal when it has run through.
 */
#include "game/match/commands/MatchBoardCommands.h"

#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/match/board/BoardLayout.h"
#include "game/match/board/Pairtile.h"
#include "game/match/commands/CardClips.h"
#include "game/match/flow/PairtileAnimationParameters.h"
#include "ui/audio/AudioController.h"

namespace {
constexpr std::string_view CollapseSound = "TilePop";
}

Async<> MatchBoardCommands::MatchCards(CardList cards) {
    (void)PlayOnAll(cards, CardClips::AnimMergeFailed);
    _audio->PlaySound(CollapseSound);
    // The clip's own length is not awaited, so the slots come free while the cards may still be
    // popping.
    co_await Delay(_animationParameters->MergeEndTime);
    for (const auto& card : cards)
        GetPairtile().RemoveCardFromVisualHand(*card);
    _signal->Fire<TileMergedSignal>();
}

Async<> MatchBoardCommands::RemoveMatchCards(CardList cards) {
    // `MatchCards` has already used up MergeEndTime, so only the rest is waited for: a clip of 0.5
    // s with a MergeEndTime of 0.2 leaves 0.3 s.
    co_await Delay(cards.at(1)->Animation->ClipLength(CardClips::AnimMergeFailed) - _animationParameters->MergeEndTime);
    RemoveCards(cards);
    _signal->Fire<TileMergedSignal>();
}

Async<> MatchBoardCommands::MergeFailed(CardList cards) {
    co_await PlayOnAll(cards, CardClips::AnimMergeFailed);
    RemoveCards(cards);
    _signal->Fire<TileMergedSignal>();
}

void MatchBoardCommands::RemoveCards(const CardList& cards) {
    for (const auto& card : cards)
        GetPairtile().RemoveCardVisually(*card);
}

Async<AfterMergeInfo> MatchBoardCommands::Merge(CardList cards, bool isMagnet) {
    Movements ontoMiddle;
    // Cards 0, 1 and 2 of a hand merge ask for the end positions of -1, 0 and 1, while magnet
    // cards all head for the same point.
    for (int i = 0; i < std::ssize(cards); ++i)
        ontoMiddle.emplace_back(*cards[i],
                                isMagnet ? GetMagnetMergeEndPosition(0) : BoardLayout::GetMergeEndPosition(i - 1));
    co_await Move(std::move(ontoMiddle), _animationParameters->MergeCurve);

    // The slot is read before the cards are removed; the second card's slot becomes the place
    // where the new card appears.
    const AfterMergeInfo info{.PositionIndex = cards.at(1)->SiblingIndex, .IsMagnet = isMagnet};
    RemoveCards(cards);
    _audio->PlaySound(CollapseSound);
    co_return info;
}

Async<> MatchBoardCommands::MergeGoToGrid(AfterMergeInfo info) {
    CardData* card = GetPairtile().GetCard(info.NewCard.Location);
    // A booster may have taken the card before it was ever seen.
    return card && !card->Card().IsActiveSelf() ? WaitAndMoveToGrid(card, std::move(info)) : Async<>();
}

Async<> MatchBoardCommands::WaitAndMoveToGrid(Ref<CardData> card, AfterMergeInfo info) {
    Pairtile& board = GetPairtile();
    board.Carry(*card, info.IsMagnet ? *board.MagnetHand : *board.Hand);
    // `Carry` keeps the card where it was on screen, so its place in the new parent has to be set
    // afterwards.
    card->Card().SetAnchoredPosition(info.IsMagnet ? GetMagnetMergeEndPosition(0)
                                                   : BoardLayout::GetCardHolderEndPosition(info.PositionIndex));
    card->Interactable = true;
    // `LandOnGrid` takes the card over again, so without this token it would pull back a card that
    // another command claimed during the clip.
    const CancellationToken ours = card->TakeOver();
    co_await card->Play(CardClips::AnimMergeGrid);
    if (card && !ours.IsCanceled())
        co_await LandOnGrid(card, info.NewCard.PositionData);
    _signal->Fire<TileMergedSignal>();
}

void MatchBoardCommands::GetCoinsForMatch(const GetCoinsForMatchSignal& input) {
    Log::Info("GIVING COINS FOR MATCH {0}", input.CoinAmount);
}
