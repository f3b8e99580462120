/*
 * Runs the team tournament popups: the claim of a finished tournament, the hype with the player's
 * progress, the locked notice with the top reward, and an info popup. The claim and the hype are
 * opened with a copy of the tournament and look up the saved state through the service when they
 * need it. The claim pays when it closes, not when it opens. In the first three, _checkPopups
 * carries the way out: it starts true and is cleared when the player moves on to another screen,
 * so the popup chain and auto spin resume only after a plain dismissal.
 */
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrenciesEvents.h"
#include "economy/rewards/TournamentRewardRows.h"
#include "engine/ui/Image.h"
#include "net/Countdown.h"
#include "shell/mechanic/ISlotMachine.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/teams/TeamsService.h"
#include "social/teams/tournament/TeamTournamentControllers.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "social/teams/tournament/TeamTournamentSettings.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TeamTournamentClaimController);
// Back and outside taps are off, so the player leaves through the popup's own buttons, and OnClose
// then pays the reward.
REGISTER_WINDOW_KIND(TeamTournamentClaim, {.PopupRank = 109, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_SERVICE(TeamTournamentHypeController);
REGISTER_WINDOW_KIND(TeamTournamentHype, {.PopupRank = 107});
REGISTER_SERVICE(TeamTournamentLockedController);
REGISTER_WINDOW_KIND(TeamTournamentLocked, {.PopupRank = 106});
REGISTER_SERVICE(TeamTournamentInfoController);
REGISTER_WINDOW_KIND(TeamTournamentInfo, {.SubPopup = true});
REGISTER_COMPONENT(TeamTournamentClaimWindow);
REGISTER_COMPONENT(TeamTournamentHypeWindow);
REGISTER_COMPONENT(TeamTournamentLockedWindow);
REGISTER_COMPONENT(TeamTournamentInfoWindow);

namespace {

// The popups send the player to this section; the service compares the current section with the
// same index before it opens a claim.
constexpr int TeamsSectionIndex = 3;

// The pointer form of any_cast gives null for an empty or differently typed parameter instead of
// throwing; the popup then dismisses itself in OnOpen.
std::optional<TeamTournamentData> TournamentOf(const std::any& parameters) {
    const auto* tournament = std::any_cast<TeamTournamentData>(&parameters);
    return tournament ? std::optional(*tournament) : std::nullopt;
}

/// The saved state that the copy stands for; a load may have replaced it.
TeamTournamentData* SavedState(const TeamTournamentService& service, const std::optional<TeamTournamentData>& copy) {
    if (!copy)
        return nullptr;
    // The id finds the state and the dates confirm it. A state with the same id but another period
    // yields null, and ClaimTournament does nothing with null.
    TeamTournamentData* saved = service.GetTeamTournamentDataById(copy->Id);
    return saved && saved->ValidFrom == copy->ValidFrom && saved->ValidUntil == copy->ValidUntil ? saved : nullptr;
}

std::string EndsIn(TimeSpan left) {
    return Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(left)));
}

/// The six kinds in their fixed order, each disabled when the reward has none of it.
std::vector<TournamentRewardItemViewData> ClaimRows(const TournamentReward& reward) {
    using enum TournamentRewardKind;
    namespace Texts = TournamentRewardTexts;
    constexpr auto experience = [](int64_t amount) { return std::to_string(amount) + " " + Localize("Experience"); };
    constexpr auto toolboxes = [](int64_t amount) {
        return Localization::Instance().GetShortLocalizedAmount({CurrencyType::ToolBoxRegular, amount});
    };
    return TournamentRewardRows(reward, {.Rows = {{Coins, Texts::Grouped},
                                                  {Energy, Texts::Spins},
                                                  {Chest, Texts::ChestName},
                                                  {Experience, experience},
                                                  {Toolbox, toolboxes},
                                                  {TeamToken, Texts::ShortTeamTokens}},
                                         .Missing = TournamentRewardLayout::Unpaid::HiddenRow});
}

// Counts the kinds, not the amounts: 500 coins alone make 1 and Single, 500 coins with a silver
// chest make 2 and Multi, and a reward with nothing in it is Empty.
TeamTournamentClaim ClaimType(const TournamentReward& reward) {
    const int kinds = (reward.Coins > 0) + (reward.Energy >= 1) + (reward.Chest != ChestType::NONE) +
                      (reward.Experience > 0) + (reward.Toolbox > 0) + (reward.TeamToken > 0);
    return kinds == 0   ? TeamTournamentClaim::Empty
           : kinds == 1 ? TeamTournamentClaim::Single
                        : TeamTournamentClaim::Multi;
}

} // namespace

// Claim.

void TeamTournamentClaimWindow::SetState(const ViewData& state) {
    const bool empty = state.Type == TeamTournamentClaim::Empty;
    _emptyState->SetActive(empty);
    _normalState->SetActive(!empty);
    _singleState->SetActive(state.Type == TeamTournamentClaim::Single);
    _multiState->SetActive(state.Type == TeamTournamentClaim::Multi);
    // The views are filled whatever the type, so a hidden one holds nothing stale from an earlier
    // opening.
    _winnerView->SetState(state.TopWinnerData);
    _rewardGroup->SetState(state.RewardData);
    _singleReward->SetState(state.SingleRewardData);
    _collectButton->SetState(state.CollectButton);
    _okButton->SetState(state.OkButton);
    _resultsButton->SetState(state.ResultsButton);
    _teamBadgeView->SetState(state.TeamBadge);
}

void TeamTournamentClaimController::Open(const std::any& parameters) {
    // Both fields are set before the base Open, so that whatever it triggers already works with
    // this opening's values.
    _checkPopups = true;
    _tournament = TournamentOf(parameters);
    WiredController::Open(parameters);
}

void TeamTournamentClaimController::OnWindowBound() {
    On("TOURNAMENT_CLAIM_REWARDS", [this] { Dismiss(); });
    On("TOURNAMENT_OK_PRESSED", [this] { Dismiss(); });
    On("TOURNAMENT_SEE_RESULTS", &TeamTournamentClaimController::SeeResults);
}

void TeamTournamentClaimController::OnOpen() {
    if (!_tournament)
        return Dismiss();
    const TeamTournamentData* tournament = SavedState(*_service, _tournament);
    // The rank comes first because it picks the row of the reward table. If the saved state is
    // gone, the reward is the empty one and the popup shows its empty layout.
    const int rank = _service->GetTournamentRank(tournament);
    _rewards = _service->GetTournamentReward(tournament, rank);
    const auto me = _library->Get<MeUserData>();
    _state.TopWinnerData = {.Position = rank};
    _state.TeamBadge.BadgeId = me ? me->TeamBadgeId : 0;
    _state.RewardData = ClaimRows(_rewards);
    _state.Type = ClaimType(_rewards);
    // Finds the first row that has something in it, which for the Single type is the one reward.
    // With no such row a default item is shown.
    const auto single = std::ranges::find(_state.RewardData, false, &TournamentRewardItemViewData::Disabled);
    _state.SingleRewardData = single == _state.RewardData.end() ? TournamentRewardItemViewData{} : *single;
    _state.CollectButton.EventId = "TOURNAMENT_CLAIM_REWARDS";
    _state.OkButton.EventId = "TOURNAMENT_CLAIM_REWARDS";
    _state.ResultsButton.EventId = "TOURNAMENT_SEE_RESULTS";
    SetState(_state);
}

void TeamTournamentClaimController::SeeResults() {
    // OnClose still runs and pays. With the flag off it leaves the popup chain alone, which could
    // otherwise put another popup over the standings.
    _checkPopups = false;
    const std::optional<TeamTournamentData> tournament = _tournament;
    _orchestrator->OpenAndClose<TeamTournamentController, TeamTournamentClaimController>(*tournament);
}

void TeamTournamentClaimController::OnClose() {
    // The state is looked up again because the pointer from OnOpen may be stale by now. The
    // deposit comes before the animations, which only show it.
    _service->ClaimTournament(SavedState(*_service, _tournament));
    _currenciesEvents->PlayClaimAnimation({CurrencyType::Coins, _rewards.Coins}, true);
    _currenciesEvents->PlayClaimAnimation({CurrencyType::Energy, _rewards.Energy}, true);
    if (_checkPopups)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

// Hype.

void TeamTournamentHypeWindow::SetState(const ViewData& state) {
    _button->SetState(state.ButtonData);
    _amountText->SetState(state.AmountData);
    _timeView->SetState(state.TimeViewData);
    _lockedIcon->SetActive(!state.Unlocked);
}

void TeamTournamentHypeController::Open(const std::any& parameters) {
    _checkPopups = true;
    _tournament = TournamentOf(parameters);
    WiredController::Open(parameters);
}

void TeamTournamentHypeController::OnWindowBound() {
    On("OK PRESSED", &TeamTournamentHypeController::OkPressed);
    On("CLOSE", [this] { Dismiss(); });
}

void TeamTournamentHypeController::OnOpen() {
    if (!_tournament)
        return Dismiss();
    int64_t chipsNeed = 0;
    const bool unlocked = _service->IsTeamTournamentUnlocked(SavedState(*_service, _tournament), chipsNeed);
    const int64_t unlockAmount = _settings->Settings.UnlockAmount;
    _state.Unlocked = unlocked;
    _state.AmountData.Disabled = unlocked;
    // chipsNeed is what is still missing, so the difference is what the player has spent: with 100
    // to unlock and 30 spent, chipsNeed is 70 and the text gets 30 and 100. Once unlocked, the
    // amount is disabled.
    _state.AmountData.Text = Localize("TeamTournamentHypeAmount", unlockAmount - chipsNeed, unlockAmount);
    UpdateTime();
    SetState(_state);
}

void TeamTournamentHypeController::UpdateTime() {
    // The time is that of the running tournament, not of the copy from Open. The view hears of the
    // change through Dirtied, so OnUpdate needs no new SetState.
    _state.TimeViewData->Time = EndsIn(_service->GetActiveTournamentTimeLeft());
    _state.TimeViewData->Dirtied.Invoke();
}

void TeamTournamentHypeController::OnUpdate() {
    if (_tournament)
        UpdateTime();
}

void TeamTournamentHypeController::OkPressed() {
    // Without a team the button leads to the teams section. Auto spin is switched off for the
    // move, and the cleared flag keeps OnClose from trying to start it again. With a team the
    // button just dismisses.
    if (!_teams->HasTeam()) {
        _checkPopups = false;
        if (ISlotMachine* slotMachine = _slotMachine.Get())
            slotMachine->SetAutoSpinState(false);
        _orchestrator->GoToSection(TeamsSectionIndex, SectionChangeType::Other, UiBlueprintType::TeamTournamentHype);
    }
    Dismiss();
}

void TeamTournamentHypeController::OnClose() {
    if (_checkPopups)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

// Locked.

void TeamTournamentLockedWindow::SetState(const ViewData& state) {
    _rewardGroup->SetState(state.RewardData);
    _timeView->SetState(state.TimeViewData);
    _joinButton->SetState(state.JoinTeamButtonData);
}

void TeamTournamentLockedController::OnWindowBound() {
    On("MOVE TO TEAMS", &TeamTournamentLockedController::MoveToTeams);
    On("CLOSE", [this] { Dismiss(); });
}

void TeamTournamentLockedController::OnOpen() {
    _checkPopups = true;
    // This popup takes no tournament as a parameter but shows the one that runs now. The copy
    // tells OnUpdate whether there is a time to count down, and it is reset here so that none is
    // left from an earlier opening.
    const TeamTournamentData* running = _service->GetActiveTournament(false);
    _tournament = running ? std::optional(*running) : std::nullopt;
    if (!running) {
        Dismiss();
        return;
    }
    UpdateTime();
    // Place 1 picks the first row of the reward table, so the popup shows the top prize and not
    // what the team would get at its present place.
    _state.RewardData = TeamTournamentService::CreateRewardList(_service->GetTournamentReward(running, 1), false);
    SetState(_state);
}

void TeamTournamentLockedController::UpdateTime() {
    _state.TimeViewData->Time = EndsIn(_service->GetActiveTournamentTimeLeft());
    _state.TimeViewData->Dirtied.Invoke();
}

void TeamTournamentLockedController::OnUpdate() {
    if (_tournament)
        UpdateTime();
}

void TeamTournamentLockedController::MoveToTeams() {
    // Cleared before Dismiss, because OnClose reads it.
    _checkPopups = false;
    if (ISlotMachine* slotMachine = _slotMachine.Get())
        slotMachine->SetAutoSpinState(false);
    _orchestrator->GoToSection(TeamsSectionIndex, SectionChangeType::Other, UiBlueprintType::TeamTournamentLocked);
    Dismiss();
}

void TeamTournamentLockedController::OnClose() {
    // Asks the slot machine directly, where the claim and the hype go through the main mechanic,
    // and does nothing when there is no machine. The string is an argument whose content is not
    // used here.
    if (ISlotMachine* slotMachine = _slotMachine.Get(); slotMachine && _checkPopups) {
        std::string dropped;
        slotMachine->CheckPopupsAndTryAutoSpin(dropped, false);
    }
}

// Info.

void TeamTournamentInfoController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
}
