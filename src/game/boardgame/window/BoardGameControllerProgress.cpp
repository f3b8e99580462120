// What a roll earned on the board: the card's reward, the order's animation, and the completed board.
#include "core/threading/AsyncProcessor.h"
#include "data/ProfileData.h"
#include "economy/CurrencyTweens.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "game/altbuilding/story/StoryService.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameSignals.h"
#include "game/boardgame/popups/BoardGamePopupArguments.h"
#include "game/boardgame/window/BoardGameController.h"
#include "game/tutorial/AltTutorial.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MechanicFault.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

void BoardGameController::FreezeRollDisplay(bool freeze) {
    _freezeRolls = freeze;
    if (!freeze)
        SetRollDisplay();
}

// Grants the reward of a card tile and fills the card's record, but shows nothing; SetLandedOnCard
// does that. RewardsData is emptied before any check, so each early return leaves it empty, which
// SetLandedOnCard reads as no card to show.
void BoardGameController::PrepareLandedOnCard() {
    BoardGameCardRewardViewData& card = *_state.CardRewardPopup;
    card.RewardsData.clear();
    const BoardGameEventCache* cache = _service->Cache();
    const auto roll = cache ? _service->GetSpinData(cache->RollIndex) : std::nullopt;
    if (!roll || roll->ItemType != BoardTileItemType::Card)
        return;
    const std::vector<PlayerCurrency> rewards = _service->GetCardReward(roll->ItemId);
    if (rewards.empty())
        return;
    std::string text;
    const Localization& texts = Localization::Instance();
    for (const PlayerCurrency& reward : rewards) {
        text += Format("{}:{}; ", ToString(reward.Type), reward.Count);
        card.RewardsData.push_back({false, reward.Type, texts.GetLocalizedAmount(reward), reward.Count});
    }
    // Two or more rewards make a jackpot, one does not. The last reward names the prize either
    // way, though BoardGameCardCurrencyView ignores its type and shows the jackpot's picture when
    // the flag is set.
    const bool jackpot = rewards.size() > 1;
    card.Story = _service->GetCardStory(rewards.back().Type, jackpot);
    card.WonPrize = {jackpot, rewards.back().Type};
    // The reward is granted here, before the card is seen. OnCollectCardPressed only closes the
    // card and moves the flow on, so granting there as well would pay twice.
    _service->GiveCardReward(rewards);
    _events->Enqueue("board-game-collectible", Json::Object({{"Type", "Card"}, {"Rewards", text}}));
}

// Must follow PrepareLandedOnCard, whose rewards decide the path. With none, the freeze is lifted
// and AfterAllDone called at once; with some, both wait for OnCollectCardPressed.
void BoardGameController::SetLandedOnCard() {
    if (_state.CardRewardPopup->RewardsData.empty()) {
        _freezeRolls = false;
        SetRollDisplay();
        return _service->AfterAllDone();
    }
    _service->SetCurrentBoardState(BoardGameState::Reward);
    SetCardRewardPopup(CardRewardAnimType::Appear);
}

void BoardGameController::SetCardRewardPopup(CardRewardAnimType anim) {
    BoardGameCardRewardViewData& card = *_state.CardRewardPopup;
    // Only an appearing card is enabled here. A disappearing one has to stay enabled while it
    // plays out, and CardDisappeared disables it afterwards.
    if (anim == CardRewardAnimType::Appear)
        card.Disabled = false;
    card.AnimType = anim;
    card.Dirtied.Invoke();
}

void BoardGameController::OnCardAppear(float seconds) {
    _async->Delay(TimeSpan::FromSeconds(seconds), this, &BoardGameController::CardAppeared);
}

void BoardGameController::OnDisappear(float seconds) {
    _async->Delay(TimeSpan::FromSeconds(seconds), this, &BoardGameController::CardDisappeared);
}

// Nothing is rendered here. Setting the type back to None keeps a later render of the same record,
// for whatever cause, from triggering and reporting the appearance again.
void BoardGameController::CardAppeared() {
    _state.CardRewardPopup->AnimType = CardRewardAnimType::None;
}

void BoardGameController::CardDisappeared() {
    _state.CardRewardPopup->AnimType = CardRewardAnimType::None;
    _state.CardRewardPopup->Disabled = true;
    _state.CardRewardPopup->Dirtied.Invoke();
}

void BoardGameController::OnCollectCardPressed() {
    _currencyTweens->FreezeCoins(false);
    _freezeRolls = false;
    SetRollDisplay();
    SetCardRewardPopup(CardRewardAnimType::Disappear);
    // Called while the card is still leaving; the flow does not wait for CardDisappeared.
    _service->AfterAllDone();
}

void BoardGameController::UpdateLevelProgressView() {
    if (SectionOutOfView())
        return;
    // Items built again drop the animation whose report would end the order's phase, so the phase ends here: the
    // order is counted as its animation would have left it.
    if (_orderItemAnimating && _service->CurrentBoardState() == BoardGameState::OrderAnimation)
        return OnProgressOrderAnimationDone(true);
    BoardProgressPanelViewData& panel = *_state.LevelProgressData;
    panel.Items.clear();
    for (const BoardProgressItem& order : _service->GetCurrentProgressItems(4))
        panel.Items.push_back({.Id = order.Id,
                               .CollectibleId = order.CollectibleId,
                               .Amount = order.Amount,
                               .RequiredAmount = _service->GetOrderItemRequiredAmount(order)});
    panel.ProgressData.Current = _service->GetLevelCompletedOrderCount();
    panel.ProgressData.Max = _service->GetLevelMaxOrderCount();
    panel.Dirtied.Invoke();
}

void BoardGameController::SetOrdersProgressDisplay() {
    const int completed = _service->GetLevelCompletedOrderCount();
    const int max = _service->GetLevelMaxOrderCount();
    BoardGameOrdersDisplayViewData& orders = *_state.OrdersDisplayViewData;
    // With 3 of 4 orders done the bar fills to 0.75 and the text reads 3/4. The casts keep the
    // division from dropping to whole numbers, and a maximum of zero gives an empty bar instead of
    // a division by zero.
    orders.BarFill = max > 0 ? static_cast<float>(completed) / static_cast<float>(max) : 0;
    orders.Text = Format("{}/{}", completed, max);
    orders.Dirtied.Invoke();
}

void BoardGameController::StartProgressOrderAnimation(const BoardGameProgressItemUpdatedSignal& signal) {
    // Set before anything else, since OnProgressOrderAnimationDone ignores calls made in any other
    // state, the one for a missing item below included.
    _service->SetCurrentBoardState(BoardGameState::OrderAnimation);
    std::vector<BoardProgressItemViewData>& items = _state.LevelProgressData->Items;
    const auto match = std::ranges::find(items, signal.CollectibleId, &BoardProgressItemViewData::CollectibleId);
    if (match == items.end()) {
        _events->Enqueue("board_panel_anim_failed", signal.CollectibleId);
        // No item would report the end of its animation, which would hold the roll for good.
        return OnProgressOrderAnimationDone(true);
    }
    // The record still holds the amount before this collectible. At 2 of 3 it completes the order,
    // so the item exits and those after it move up. Of three items with the first complete, the
    // second gets AllDone and alone reports true; an exiting item with none after it has OnlyOne
    // set and reports itself.
    if (match->Amount + 1 == match->RequiredAmount) {
        match->AnimType = ProgressItemAnim::AddAndExit;
        match->OnlyOne = match + 1 == items.end();
        for (auto next = match + 1; next != items.end(); ++next) {
            next->AnimType = ProgressItemAnim::Move;
            next->AllDone = next == match + 1;
        }
    } else {
        match->AnimType = ProgressItemAnim::Add;
        // Nothing moves here, so the added item must report its own end, wherever it stands in the
        // list.
        match->OnlyOne = true;
    }
    _orderItemAnimating = true;
    _state.LevelProgressData->Dirtied.Invoke();
}

void BoardGameController::OnProgressOrderAnimationDone(bool allDone) {
    // Movers without AllDone report false and are passed over. The state check drops a report that
    // comes after the phase has ended.
    if (!allDone || _service->CurrentBoardState() != BoardGameState::OrderAnimation)
        return;
    // UpdateLevelProgressView, called below, hands back to this method while the flag is set in
    // this phase. Clearing the flag first makes it rebuild the items instead of recursing without
    // end.
    _orderItemAnimating = false;
    _service->UpdateBoardItems();
    SetRollPointer();
    UpdateLevelProgressView();
    SetOrdersProgressDisplay();
    _service->AfterAllDone();
}

void BoardGameController::SetUpBoard() {
    SetRollPointer();
    SetOrdersProgressDisplay();
    UpdateLevelProgressView();
    SetRewardsData();
}

void BoardGameController::SetRewardsData() {
    const BoardGameEventCache* cache = _service->Cache();
    if (!cache)
        return;
    const std::vector<PlayerCurrency> rewards = _service->GetChapterRewards(cache->Level);
    if (rewards.empty())
        return;
    BoardGameRewardPreviewViewData& preview = *_state.BoardGameRewardPreviewViewData;
    preview.Title = Localize("BoardRewardPreviewTitle");
    preview.Rewards.clear();
    for (const PlayerCurrency& reward : rewards)
        preview.Rewards.push_back(_service->GetRewardEntry(reward, false));
    // The same condition stands in SetTutorialState, so the two must change together, or the
    // preview's visibility would depend on which ran last.
    preview.Disabled = _boardGameSection || InTutorialStep("NoBGProgress");
    preview.Dirtied.Invoke();
}

// True is returned only for a Full board. A Last one may open its reward as well, yet answers
// false, so the result does not tell whether a window was opened.
bool BoardGameController::TryCompleteCurrentBoard() {
    const BoardGameEventCache* cache = _service->Cache();
    if (!cache)
        return false;
    const int level = cache->Level;
    switch (_service->IsBoardCompleted(level)) {
    case BoardCompleteType::Full: CompleteBoard(level); return true;
    case BoardCompleteType::Last: CompleteLastBoard(level); return false;
    default: return false;
    }
}

void BoardGameController::CompleteBoard(int level) {
    _fault->BoardCompleted();
    _service->SetLocation(level + 1);
    // For a finished level 3 the location is already 4, while the reward and the map still take 3;
    // the map's callback then sets up board 4.
    _service->TryDepositPlayerReward(level);
    _orchestrator->Open(UiBlueprintType::BoardGameReward,
                        BoardGameRewardParameters{level, [this, level] {
                                                      if (_service->CheckIfAllBoardsCompleted())
                                                          _orchestrator->Open(
                                                              UiBlueprintType::BoardGameAllBoardsComplete);
                                                      else
                                                          ShowMapProgress(level);
                                                  }});
    ToggleHeaderFooter(true);
}

void BoardGameController::ShowMapProgress(int level) {
    _orchestrator->Open(UiBlueprintType::BoardGameMap,
                        std::make_shared<BoardGameMapAnimationParameters>(
                            BoardGameMapAnimationParameters{level, [this, level] {
                                                                _service->SetUpBoard(level + 1);
                                                                _service->AfterAllDone();
                                                            }}));
    ToggleHeaderFooter(false);
}

void BoardGameController::CompleteLastBoard(int level) {
    const BoardGameEventCache* cache = _service->Cache();
    // A claim at or above this level ends the call before anything is paid or opened: with 5
    // claimed, level 5 returns and level 6 goes on.
    if (!cache || cache->LastBoardRewardClaimed >= level)
        return;
    _fault->BoardCompleted();
    _service->TryDepositPlayerReward(level);
    ToggleHeaderFooter(true);
    _orchestrator->Open(UiBlueprintType::BoardGameReward,
                        BoardGameRewardParameters{level, [this] {
                                                      ToggleHeaderFooter(false);
                                                      _orchestrator->Open(UiBlueprintType::BoardGameAllBoardsComplete);
                                                  }});
}

// At most one of the two footers shows: the section's inside the board's section, the window's
// elsewhere. Passing false therefore brings back only the one that belongs, and true hides both
// along with the header.
void BoardGameController::ToggleHeaderFooter(bool hidden) {
    _state.DisableFooter->Disabled = hidden || _boardGameSection;
    _state.AltFooter->Disabled = hidden || !_boardGameSection;
    _state.AltFooter->Dirtied.Invoke();
    _state.DisableHeader->Disabled = hidden;
    _state.DisableFooter->Dirtied.Invoke();
    _state.DisableHeader->Dirtied.Invoke();
}

void BoardGameController::SetTutorialNextFrame() {
    _async->DelayToNextFrame(this, &BoardGameController::SetTutorialState);
}

void BoardGameController::SetTutorialState() {
    if (SectionOutOfView())
        return;
    // In the board's section the window's own footer stays hidden behind the section's.
    const bool noFooter = InTutorialStep("NoBGFooter");
    _state.DisableFooter->Disabled = _boardGameSection || noFooter;
    _state.AltFooter->Disabled = !_boardGameSection || noFooter;
    _state.AltFooter->Dirtied.Invoke();
    const bool noProgress = InTutorialStep("NoBGProgress");
    _state.LevelProgressData->Disabled = noProgress;
    _state.BoardGameRewardPreviewViewData->Disabled = _boardGameSection || noProgress;
    // This can run several times within one tutorial step, so the story is not asked for again
    // while one is under way.
    if (InTutorialStep("ForceShow") && !_stories->StoryInProgress())
        _stories->TryShowStory("BoardGameIntro", DialogType::Custom);
    if (_boardGameSection)
        _state.VictimData->Disabled = InTutorialStep("NoVictim");
    SetRollPointer();
    _state.DisableFooter->Dirtied.Invoke();
    _state.LevelProgressData->Dirtied.Invoke();
    _state.BoardGameRewardPreviewViewData->Dirtied.Invoke();
    if (_boardGameSection)
        _state.VictimData->Dirtied.Invoke();
}
