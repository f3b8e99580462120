/*
 * Pays the bonus rewards of a tournament and shows them in a popup whose gift box is closed at
 * first. Opening stores the rewards, fills the window's state, pays and starts a timer, in that
 * order. The timer or a tap then opens the box, which changes only the picture, since the payment
 * is already made. Closing lifts the freeze on coins and lets the main mechanic go on.
 */
#include "competition/tournament/window/TournamentBonusRewardController.h"

#include "competition/TournamentViews.h"
#include "competition/achievements/AchievementService.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentService.h"
#include "economy/CurrencyTweens.h"
#include "engine/async/Time.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "events/core/rewards/EventRewardRows.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TournamentBonusRewardController);
REGISTER_WINDOW_KIND(BonusBarReward, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(TournamentBonusRewardWindow);

void TournamentBonusRewardWindow::SetState(const ViewData& state) {
    // `Claim` picks the sprite as well as one of the two panels, so these three lines must agree
    // on it.
    _prize->SetSpriteNamed(TournamentBonusRewardItem::PrizeSprite(state.RewardId, state.Claim));
    _closedState->SetActive(!state.Claim);
    _openState->SetActive(state.Claim);
    _rewards->SetState(state.RegularRewardData);
}

void TournamentBonusRewardController::Open(const std::any& parameters) {
    // The pointer form of the cast gives null for another type instead of throwing, and OnOpen
    // then finds no rewards and stops.
    const auto* rewards = std::any_cast<BonusRewardData>(&parameters);
    // Stored before the base call, because OnOpen reads it.
    _rewardData = rewards ? std::optional(*rewards) : std::nullopt;
    WiredController::Open(parameters);
}

void TournamentBonusRewardController::OnWindowBound() {
    On("COLLECT", [this] { Dismiss(); });
    On("CLOSE", [this] { Dismiss(); });
    On("BONUS_PRIZE_OPEN", &TournamentBonusRewardController::OpenPrize);
}

void TournamentBonusRewardController::OnOpen() {
    if (!_rewardData)
        return;
    // Comes before Pay, so that the freeze is already on when the rewards are handed over. OnClose
    // lifts it.
    _tweens->FreezeCoins(true);
    // Tiers 1, 2 and 3 passed together show the box of tier 3; without tiers the first box is
    // shown.
    _state.RewardId = _rewardData->TierIds.empty() ? 1 : _rewardData->TierIds.back();
    _state.Claim = false;
    // The state outlives one opening, so the rows of the last one would otherwise stay above the
    // new ones.
    _state.RegularRewardData.clear();
    for (const PlayerCurrency& reward : _rewardData->BonusRewards)
        _state.RegularRewardData.push_back(
            {.Type = reward.Type, .Amount = Localization::Instance().GetLocalizedText(reward, false)});
    _state.Theme = _rewardData->Type;
    SetState(_state);
    Pay();
    _autoOpenTimer = AUTO_OPEN_DELAY;
    _openedOnce = false;
}

// Reads `_rewardData` without a check and pays on each call, so it must be called once for an
// opening and only after OnOpen has made sure of the rewards.
void TournamentBonusRewardController::Pay() {
    if (_rewardData->Realtime)
        _realtimeTournaments->PayTournamentBonusRewards(*_rewardData);
    else
        _tournaments->PayTournamentBonusRewards(*_rewardData);
    Json rewards = Json::Array();
    for (const PlayerCurrency& reward : _rewardData->BonusRewards) {
        if (reward.Type == CurrencyType::ShieldMinutes)
            _achievements->Increment(AchievementType::Shields, reward.Count);
        if (reward.Type == CurrencyType::Coins)
            _achievements->Increment(AchievementType::Coins, reward.Count);
        rewards.Add(Json::Object({{"Type", ToString(reward.Type)}, {"Amount", reward.Count}}));
    }
    // The identifier and points for the event come from the active tournament of the same sort as
    // the rewards, realtime or classic.
    std::optional<std::pair<int, int64_t>> tournament;
    if (!_rewardData->Realtime) {
        if (const TournamentProgress* classic = _tournaments->GetActiveTournament())
            tournament.emplace(classic->Identifier, classic->Points);
    } else if (const RealtimeTournamentData* realtime = _realtimeTournaments->GetActiveTournament()) {
        tournament.emplace(realtime->Identifier, realtime->Points);
    }
    // By now the rewards are paid and the achievements counted; without an active tournament only
    // the event is left out.
    if (!tournament)
        return;
    _eventQueue->Enqueue("TournamentAddOn", Json::Object({{"ID", tournament->first},
                                                          {"TierCount", static_cast<int>(_rewardData->TierIds.size())},
                                                          {"Rewards", std::move(rewards)},
                                                          {"Points", tournament->second}}));
}

void TournamentBonusRewardController::OnUpdate() {
    if (_autoOpenTimer > 0)
        _autoOpenTimer -= Time::Delta();
    // Stays true in every frame after the delay, and OpenPrize ignores the repeated calls.
    if (_autoOpenTimer <= 0)
        OpenPrize();
}

void TournamentBonusRewardController::OpenPrize() {
    // The first call, from the timer or a tap, opens the box; later ones return until OnOpen
    // resets the flag.
    if (std::exchange(_openedOnce, true))
        return;
    _state.Claim = true;
    SetState(_state);
}

// The freeze is lifted before the main mechanic is asked to go on, so a spin it may start does not
// run with coins still frozen.
void TournamentBonusRewardController::OnClose() {
    _tweens->FreezeCoins(false);
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}
