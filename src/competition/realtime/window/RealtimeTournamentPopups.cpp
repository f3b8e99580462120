/*
 * Fills two secondary windows for the active realtime tournament: the info window with its point
 * rules and tier ladder, and the locked window with the unlock progress and a sample reward. Each
 * controller rebuilds its view data when it opens and dismisses itself if no tournament is active.
 * The info window is a snapshot, while the locked one refreshes its time on every update. On
 * closing, both can hand control back to the main screen's popup check, the info window only under
 * a condition.
 */
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/realtime/RealtimeTournamentSettings.h"
#include "competition/realtime/window/RealtimeTournamentWindows.h"
#include "core/Saturating.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(RealtimeTournamentInfoController);
REGISTER_WINDOW_KIND(RealtimeTournamentInfo, {.SubPopup = true});
REGISTER_SERVICE(RealtimeTournamentLockedController);
REGISTER_WINDOW_KIND(RealtimeTournamentLocked, {.PopupRank = 67});
REGISTER_COMPONENT(RealtimeTournamentTierEntry);
REGISTER_COMPONENT(RealtimeTournamentTierInfoGroup);
REGISTER_COMPONENT(RealtimeTournamentInfoItem);
REGISTER_COMPONENT(RealtimeTournamentInfoGroup);
REGISTER_COMPONENT(RealtimeTournamentInfoWindow);
REGISTER_COMPONENT(RealtimeTournamentLockedWindow);

// The tier ladder and the point rules.

void RealtimeTournamentTierEntry::SetState(const ViewData& state) {
    // The rewards go to their group here, as Render covers only the labels and the image.
    _rewards->SetState(state.Rewards);
    UIView::SetState(state);
}

void RealtimeTournamentTierEntry::Render() {
    _title->SetText(State.Title);
    _subtitle->SetText(State.Subtitle);
    _points->SetText(State.PointsNeed);
    _players->SetText(State.PlayersReached);
    // A tier without a sprite name leaves the image as it was.
    if (!State.Icon.SpriteName.empty())
        _image->SetSpriteNamed(RealtimeSpriteName(State.Icon));
}

void RealtimeTournamentInfoItem::Render() {
    _action->SetText(State.Action);
    _points->SetText(State.Points);
}

void RealtimeTournamentInfoWindow::SetState(const ViewData& state) {
    _infoGroup->SetState(state.InfoItems);
    _subtitle->SetState(state.SubtitleView);
    _tierGroup->SetState(state.TierInfoDatas);
}

void RealtimeTournamentInfoController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
}

// Remembers which tournament it opened for, with -1 for none, so that OnClose can tell whether the
// active one has changed meanwhile.
void RealtimeTournamentInfoController::OnOpen() {
    const RealtimeTournamentData* tournament = _service->GetActiveTournament();
    if (!tournament) {
        _tournamentId = -1;
        return Dismiss();
    }
    _tournamentId = tournament->Identifier;
    _state.Theme = tournament->Theme;
    const RealtimeTournamentThemeVisuals* visuals = _settings->GetThemeVisual(tournament->Theme);
    // The theme lookup gives null only when no themes are configured; the icon name then falls
    // back to "Gem".
    const std::string pointIcon = visuals ? visuals->PointIconText : "Gem";
    // The state outlives the window's showing, so the lists are emptied first; otherwise each
    // opening would append the same rows again.
    _state.InfoItems.clear();
    for (const TournamentInfoItemViewData& item : _service->CreateInfoItemViews(tournament->Theme))
        _state.InfoItems.push_back(
            {.Action = Localize(Format("RealtimeTournamentAction{}", ToString(item.PointValue.Action))),
             .Points = Localize("RealtimeTournamentActionPoints", item.PointValue.Points,
                                Format("<sprite name=\"{}\">", item.SpriteName))});
    _state.SubtitleView.Text = Localize("TournamentInfoBet", Format("<sprite name=\"{}\">", pointIcon));
    _state.TierInfoDatas.clear();
    for (const auto& row : _library->GetAll<RealtimeTournamentTierData>()) {
        // The ladder leaves out the top tier.
        if (row->TierType == RealtimeTournamentTiers::Top10)
            continue;
        // With a tier minimum of 500 and 320 points, 180 are still to reach. With 650 points the
        // difference is -150 and is raised to 0, which leaves the text blank. A tier without info
        // also counts as 0 points to reach, and shows 0 players.
        const std::optional<TierInfo> info = _service->GetTournamentTierInfo(tournament, row->TierType);
        const int64_t toReach =
            info ? std::max<int64_t>(Saturating::Subtract(info->MinPoints, tournament->Points), 0) : 0;
        const int64_t players = info ? info->PlayerCount : 0;
        _state.TierInfoDatas.push_back(
            {.Title = Localize(row->Title),
             .Subtitle = Localize(row->Subtitle),
             .PointsNeed = toReach < 1 ? ""
                                       : Localize("RealtimeTournamentTierPointsToReach",
                                                  NumberExtensions::PrettyString(toReach, 1000)),
             .PlayersReached = Localize("RealtimeTournamentTierPlayers", NumberExtensions::PrettyString(players, 1000)),
             .Rewards = _service->CreateRewardList(_service->GetTournamentReward(tournament, row->TierType, 1), true),
             .Icon = _settings->GetTierVisual(row->TierType)});
    }
    SetState(_state);
}

// The popup check runs only if the active tournament differs from the one at opening. None then
// and none now compare as -1 and -1, so nothing runs.
void RealtimeTournamentInfoController::OnClose() {
    const RealtimeTournamentData* tournament = _service->GetActiveTournament();
    if ((tournament ? int64_t{tournament->Identifier} : int64_t{-1}) != _tournamentId)
        _mainMechanicService->CheckPopupsAndTryAutoSpin();
}

// The locked window.

void RealtimeTournamentLockedWindow::SetState(const ViewData& state) {
    _rewardGroup->SetState(state.RewardData);
    _timeView->SetState(state.TimeViewData);
    _progress->SetText(state.Progress);
}

void RealtimeTournamentLockedController::OnWindowBound() {
    On("CLOSE", [this] { Dismiss(); });
}

// Keeps a copy of the tournament, because the time is refreshed on later updates, when the pointer
// from the service may no longer hold. The copy must be set before UpdateTime, which dereferences
// it.
void RealtimeTournamentLockedController::OnOpen() {
    const RealtimeTournamentData* tournament = _service->GetActiveTournament();
    _tournament = tournament ? std::optional(*tournament) : std::nullopt;
    if (!_tournament)
        return Dismiss();
    UpdateTime();
    // The sample is the prize for first place in the top tier, with the chest taken out before the
    // list is built.
    TournamentReward first = _service->GetTournamentReward(tournament, RealtimeTournamentTiers::Top10, 1);
    first.Chest = ChestType::NONE;
    _state.RewardData = _service->CreateRewardList(first, false);
    _state.ThemeType = tournament->Theme;
    // With 30 points of 100 needed this reads "30/100".
    _state.Progress = Format("{}/{}", tournament->Points, tournament->UnlockPoints);
    SetState(_state);
}

// Requires a stored tournament; both callers check for one first. It changes the shared time data
// in place and signals just that, without setting the whole window's state again.
void RealtimeTournamentLockedController::UpdateTime() {
    _state.TimeViewData->Time = Localize("EndsIn", _service->GetTournamentTimeLeftFormated(&*_tournament));
    _state.TimeViewData->Dirtied.Invoke();
}

// Dismissing doesn't clear the stored tournament, so the check at the top covers only an opening
// that found none.
void RealtimeTournamentLockedController::OnUpdate() {
    if (!_tournament)
        return;
    // A record without an end time has nothing to count down to.
    if (_tournament->ValidUntil <= 0)
        return Dismiss();
    UpdateTime();
}

void RealtimeTournamentLockedController::OnClose() {
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}
