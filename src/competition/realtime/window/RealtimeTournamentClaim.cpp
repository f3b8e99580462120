/*
 * Runs the window that pays out a finished realtime tournament. The controller opens with a
 * tournament record and shows a loading panel until the standings are final, at once if they
 * already are, otherwise when the finalized signal arrives. Finalize works out the reward and
 * trophy, and BuildViewData turns them into what the window shows. The payment itself happens in
 * OnClose, so whichever button dismisses a finalized window also claims.
 */
#include "commerce/vip/VipExperienceService.h"
#include "commerce/vip/VipRecords.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/window/RealtimeTournamentWindows.h"
#include "competition/tournament/TournamentSignals.h"
#include "competition/trophies/TrophyService.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrenciesEvents.h"
#include "economy/rewards/TournamentRewardRows.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(RealtimeTournamentClaimController);
// Neither the back action nor a tap outside closes the window, so the player leaves through its
// buttons.
REGISTER_WINDOW_KIND(RealtimeTournamentClaim, {.PopupRank = 29, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(RealtimeTournamentClaimWindow);

namespace {

/// The six kinds in their fixed order, each disabled when the reward has none of it.
std::vector<TournamentRewardItemViewData> RealtimeClaimRows(const TournamentReward& reward) {
    using enum TournamentRewardKind;
    namespace Texts = TournamentRewardTexts;
    return TournamentRewardRows(reward, {.Rows = {{Coins, Texts::Grouped},
                                                  {Energy, Texts::Spins},
                                                  {Chest, Texts::ChestName},
                                                  {Experience, Texts::Grouped},
                                                  {Toolbox, Texts::Toolboxes},
                                                  {TeamToken, Texts::ShortTeamTokens}},
                                         .Missing = TournamentRewardLayout::Unpaid::HiddenRow});
}

} // namespace

// Path "trophies" with sprite "trophy_gold" gives "trophies/trophy_gold"; without a path the bare
// sprite name comes back, with no leading slash.
std::string RealtimeSpriteName(const SpriteSheetAddress& address) {
    return address.Path.empty() ? address.SpriteName : address.Path + "/" + address.SpriteName;
}

// Until the result is final only the two panels and the force button are touched, since the rest
// of the state hasn't been filled in yet.
void RealtimeTournamentClaimWindow::SetState(const ViewData& state) {
    _tournamentPanel->SetActive(state.Finalized);
    _loadingPanel->SetActive(!state.Finalized);
    _forceButton->SetState(state.ForceButton);
    if (!state.Finalized)
        return;
    _winnerView->SetState(state.UserData);
    if (state.UserData.UserFrameViewData)
        _frame->SetState(state.UserData.UserFrameViewData);
    _rewardGroup->SetState(state.RewardData);
    _collectButton->SetState(state.CollectButton);
    _resultsButton->SetState(state.ResultsButton);
    _trophy->SetState(state.TrophyData);
    // An index of -1 asks for the whole list; any other value shows that one reward enlarged in
    // its own view. In the empty state both stay hidden.
    const bool list = state.SingleRewardIndex == -1;
    _rewardGroup->Object().SetActive(list && !state.EmptyState);
    _singleReward->Object().SetActive(!list && !state.EmptyState);
    if (!list && !state.RewardData.empty()) {
        const auto index = static_cast<size_t>(state.SingleRewardIndex);
        // The index can equal the number of rows when BuildViewData found no enabled one, so
        // anything out of range falls back to the first row.
        _singleReward->SetState(state.RewardData[index < state.RewardData.size() ? index : 0]);
    }
    _won->SetActive(!state.EmptyState);
    _empty->SetActive(state.EmptyState);
    _okButton->SetState(state.OkButton);
}

// Keeps a copy of the tournament from the parameters. With anything else there is no tournament,
// and OnOpen dismisses the window. The state is reset because OnClose reads its Finalized flag,
// and a leftover true would count for the new tournament.
void RealtimeTournamentClaimController::Open(const std::any& parameters) {
    const auto* tournament = std::any_cast<RealtimeTournamentData>(&parameters);
    // Asked again while it shows that tournament, it keeps what it shows.
    if (IsOpen() && tournament && _tournament && tournament->Identifier == _tournament->Identifier)
        return;
    _tournament = tournament ? std::optional(*tournament) : std::nullopt;
    _state = {};
    WiredController::Open(parameters);
}

void RealtimeTournamentClaimController::OnWindowBound() {
    On("TOURNAMENT_CLAIM_REWARDS", [this] { Dismiss(); });
    On("TOURNAMENT_OK_PRESSED", [this] { Dismiss(); });
    On("TOURNAMENT_SEE_RESULS", &RealtimeTournamentClaimController::SeeResults);
    On("TOURNAMENT_FORCE_CLOSE_PRESSED", &RealtimeTournamentClaimController::ForceClose);
    // The signal may concern another tournament, or come while the window is closed or after it
    // was filled, so it counts only for the open, still waiting one.
    _signalBus->Subscribe<TournamentFinalizedSignal>(this, [this](const TournamentFinalizedSignal& signal) {
        if (_tournament && IsOpen() && !_state.Finalized && signal.Identifier == _tournament->Identifier)
            Finalize();
    });
}

// Looks up the service's own record by identifier on each call. The stored tournament is just a
// copy, and the record may be gone by now, so callers check for null.
RealtimeTournamentData* RealtimeTournamentClaimController::Tournament() const {
    return _tournament ? _service->GetTournamentById(_tournament->Identifier) : nullptr;
}

void RealtimeTournamentClaimController::OnOpen() {
    const RealtimeTournamentData* tournament = Tournament();
    if (!tournament) {
        // Cleared before dismissing, so OnClose finds no tournament and claims nothing.
        _tournament.reset();
        return Dismiss();
    }
    _tournament = *tournament;
    // A result that is already final fills the window straight away. Otherwise the loading state
    // below stays until the signal calls Finalize.
    if (tournament->Finalized)
        return Finalize();
    _state.ThemeData = tournament->Theme;
    _state.Finalized = false;
    SetState(_state);
}

// The tier comes first because both the reward and the trophy depend on it. The reward is kept in
// a field, so OnClose pays exactly what BuildViewData displayed. If the record has gone, the
// window stays in its loading state.
void RealtimeTournamentClaimController::Finalize() {
    const RealtimeTournamentData* tournament = Tournament();
    if (!tournament)
        return;
    _tournament = *tournament;
    const RealtimeTournamentTiers tier = _service->GetMyTier(tournament);
    _rewards = _service->GetTournamentReward(tournament, tier, tournament->Rank);
    TrophyService::GetTrophyType(static_cast<int>(tier), tournament->Rank, _trophy);
    _state.Finalized = true;
    BuildViewData();
}

// Needs the stored tournament, the rewards and the trophy to be set, which Finalize does just
// before.
void RealtimeTournamentClaimController::BuildViewData() {
    const RealtimeTournamentData& tournament = *_tournament;
    SpriteSheetAddress trophy;
    const bool hasTrophy = _trophyService->GetTrophySprite(_trophy, trophy);
    _state.TrophyData = {.Icon = hasTrophy ? RealtimeSpriteName(trophy) : "",
                         .TrophyName = Localize(ToString(_trophy)),
                         .Disabled = !hasTrophy};
    _state.RewardData = RealtimeClaimRows(_rewards);
    // Each test adds 0 or 1. Coins and energy without a trophy make 2 and show as a list. A chest
    // alone makes 1 and is shown singly, at index 2, as it is the third row. A trophy alone also
    // makes 1 but keeps the index at -1, since it has no row.
    const int count = hasTrophy + (_rewards.Chest != ChestType::NONE) + (_rewards.Energy > 0) + (_rewards.Coins > 0) +
                      (_rewards.Experience >= 1) + (_rewards.Toolbox >= 1) + (_rewards.TeamToken >= 1);
    _state.EmptyState = count < 1;
    _state.SingleRewardIndex = -1;
    if (count == 1 && !hasTrophy) {
        const auto first = std::ranges::find(_state.RewardData, false, &TournamentRewardItemViewData::Disabled);
        _state.SingleRewardIndex = static_cast<int>(first - _state.RewardData.begin());
    }
    auto frame = std::make_shared<UserFrameViewData>();
    int badgeId = 0;
    // Without a stored profile the frame carries no user, and the badge lookup goes ahead with id
    // 0.
    if (const auto me = _library->Get<MeUserData>()) {
        frame->User = std::make_shared<UserData>(*me);
        badgeId = me->AvatarBadgeId;
    }
    if (const auto vip = _vipExperienceService->GetClaimedLevelData()) {
        frame->Level = vip->Level;
        frame->FrameId = vip->VisualFrame;
    }
    if (AvatarBadgeInfo badge; _avatarBadgeService->GetAvatarBadgeInfoByID(badgeId, badge)) {
        frame->AvatarBadgeData = std::make_shared<AvatarBadgeViewData>();
        frame->AvatarBadgeData->AvatarBadgePath = badge.AvatarBadgePath;
    }
    frame->DontClearOnDisable = true;
    _state.UserData = {.Position = tournament.Rank, .UserFrameViewData = frame};
    _state.ThemeData = tournament.Theme;
    SetState(_state);
}

// Passing the tournament on makes the standings window open in its just-claimed mode, with the
// info button disabled.
void RealtimeTournamentClaimController::SeeResults() {
    if (!_tournament)
        return;
    const RealtimeTournamentData tournament = *_tournament;
    _orchestrator->OpenAndClose<RealtimeTournamentController, RealtimeTournamentClaimController>(tournament);
}

// Only a claim still waiting for its result is recorded as force-closed. After finalizing, the
// same button merely dismisses, and OnClose pays as usual.
void RealtimeTournamentClaimController::ForceClose() {
    if (_tournament && !_state.Finalized)
        _service->AddToForceClosedTournaments(_tournament->Identifier);
    Dismiss();
}

void RealtimeTournamentClaimController::OnClose() {
    // A claim closed before its standings came pays nothing; the main screen's game, which may be waiting for the
    // window between two of its rounds, goes on all the same.
    RealtimeTournamentData* tournament = Tournament();
    // The conditions run from left to right, so the claim is attempted only with a live record and
    // a finalized reward, and the coin and energy animations play only if it succeeds.
    if (tournament && _state.Finalized && _service->ClaimWithTrophy(_rewards, *tournament)) {
        _currenciesEvents->PlayClaimAnimation({CurrencyType::Coins, _rewards.Coins}, true);
        _currenciesEvents->PlayClaimAnimation({CurrencyType::Energy, _rewards.Energy}, true);
    }
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}
