/*
 * Takes a level from the opening of the board, through the deal, to the rewards for what is left
 * over. The deal and the rewards work alike: each card gets its own coroutine with a growing
 * delay, and the whole ends when the last one does. Because a card can be taken over or destroyed
 * during its delay, those coroutines check it again before they touch it.
 */
#include "game/match/commands/MatchBoardCommands.h"

#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/RectMask.h"
#include "game/match/badges/MatchSpecialButtonView.h"
#include "game/match/board/Pairtile.h"
#include "game/match/board/UiRoot.h"
#include "game/match/commands/CardClips.h"
#include "game/match/flow/PairtileAnimationParameters.h"
#include "game/match/panels/PairtileExitView.h"
#include "shell/SetHudVisibilitySignal.h"

#include <algorithm>

Async<> MatchBoardCommands::OpenPairtile(StartMatchLevelSignal signal) {
    // The board may not exist yet, so this goes through `GetAsync`; the other commands here use
    // `GetPairtile`, which expects it to be there.
    const Ref<Pairtile> board = co_await _uiRoot->Popups->Pairtile().GetAsync();
    co_await board->Open(std::move(signal));
    _signal->Fire(SetHudVisibilitySignal{SetHudVisibilitySignal::Visibility::HudVisible()});
}

void MatchBoardCommands::InitializeGame(const LoadMatchLevelSignal& data, bool open) {
    Log::Info("InitializeGame");
    Pairtile& board = GetPairtile();
    board.ExitView->SetRestartButtonActive(data.CanRestart);
    board.MagnetView->ResetButton();
    board.BombView->ResetButton();
    _signal->Fire(MatchLevelStartSignal{open});
}

Async<> MatchBoardCommands::OpenTransition() {
    return GetPairtile().Uncover();
}

Async<> MatchBoardCommands::CloseTransition() {
    return GetPairtile().CoverAndClear();
}

Async<> MatchBoardCommands::GoToGridAll(LoadMatchLevelSignal data) {
    Pairtile& board = GetPairtile();
    board.GridMask->SetEnabled(true);
    std::vector<BoardCardInitData>& cards = data.Cards.Cards;
    // Greater Y comes first, and the stable sort keeps the given order within a row: Y values 0,
    // 2, 1, 2 become 2, 2, 1, 0.
    std::ranges::stable_sort(cards, std::greater(), [](const auto& init) { return init.PositionData.Coordinate.Y; });

    std::vector<Async<>> flights;
    float delay = 0;
    // The delay grows before it is passed on, so with a step of 0.1 the cards start at 0.1, 0.2
    // and 0.3, not at 0.
    for (const auto& card : board.SpawnCards(cards))
        flights.push_back(DealCard(card, delay += _animationParameters->GoToGridDelay));
    co_await WhenAll(std::move(flights));
    board.GridMask->SetEnabled(false);
}

/// The card has been spawned at its place, and falls straight down to it.
Async<> MatchBoardCommands::DealCard(Ref<CardData> card, float delay) {
    Pairtile& board = GetPairtile();
    // The movement is built before the delay, so a takeover during the wait ends this deal at the
    // check below. The spawned position serves as the end; only the start is replaced.
    BasicMovementInfo flight(*card, card->Card().AnchoredPosition());
    flight.StartPosition = board.StartingPoint->AnchoredPosition() + Vec2{flight.EndPosition.X, 0};
    co_await Delay(delay);
    if (!flight.IsCurrent())
        co_return;

    board.Stack(*card, *board.Grid);
    if (card->Animation->HasClip(CardClips::AnimGridAll))
        card->Animation->Play(CardClips::AnimGridAll);
    co_await Move({flight}, _animationParameters->GoToGridAllCurve);
    // A dealt card reacts only after landing, unlike one flown by `MoveToGrid`, and only if this
    // deal still owns it.
    if (flight.IsCurrent())
        card->Interactable = true;
}

void MatchBoardCommands::OpenOutOfMoves() {
    GetPairtile().LoseViewOpen();
}

Async<> MatchBoardCommands::CollectUnusedItems(const CollectUnusedItemsSignal& signal) {
    std::vector<Async<>> rewards;
    float delay = 0;
    for (const auto& card : GetPairtile().GetCards(signal.UnusedCards)) {
        card->UnusedReward->SetText(std::to_string(signal.CardCoinReward));
        rewards.push_back(CollectUnusedCard(card, delay));
        delay += _animationParameters->UnusedRewardDelay;
    }
    // Boosts go on from the cards' delay without advancing it: after three cards with a step of
    // 0.1, every button gets 0.3. Boosts without a button are skipped.
    for (const SpecialEffectEntry& boost : signal.UnusedBoosts)
        if (MatchSpecialButtonView* button = ButtonOf(boost.Goal.Type))
            rewards.push_back(button->CollectUnused(signal.BoostCoinReward, delay));
    return WhenAll(std::move(rewards));
}

Async<> MatchBoardCommands::CollectUnusedCard(Ref<CardData> card, float delay) {
    co_await Delay(delay);
    if (card)
        co_await card->Play(CardClips::AnimUnusedReward);
}
