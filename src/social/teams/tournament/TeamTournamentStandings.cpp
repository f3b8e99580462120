/*
 * Shows the standings of one tournament as a list of team rows, with the player's own row repeated
 * at the top or bottom edge while the real one is scrolled out of sight. On opening, the
 * controller settles which tournament to show, builds the rows from the service's cached opponents
 * and hands the whole state to the window, which passes each part to its view. Each update then
 * refreshes only the countdown and the pinned row, and closes the window when the service takes
 * over with the claim. The rows themselves are built once per opening.
 */
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "economy/IChapterProgress.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/tournament/TeamTournamentControllers.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(TeamTournamentController);
REGISTER_WINDOW_KIND(TeamTournament, {.PopupRank = 108});
REGISTER_COMPONENT(TeamTournamentEntry);
REGISTER_COMPONENT(TeamTournamentStickyEntry);
REGISTER_COMPONENT(TeamTournamentEntryGroup);
REGISTER_COMPONENT(TeamTournamentWindow);

namespace {

// Exactly one of the two is active: the medal when the place has a sprite, the number otherwise.
// Place 0 has its text blanked, so an unranked team does not show a zero.
void ShowMedal(Image& medal, Label& position, int place) {
    const std::string sprite = TournamentMedalSprite(place);
    medal.Object().SetActive(!sprite.empty());
    position.Object().SetActive(sprite.empty());
    if (!sprite.empty())
        medal.SetSpriteNamed(sprite);
    position.SetText(place == 0 ? "" : NumberExtensions::PrettyString(place));
}

} // namespace

// Rows.

void TeamTournamentEntry::SetState(const std::shared_ptr<TeamTournamentEntryViewData>& state) {
    // A null state skips the child views, which keep what they last had, but still reaches the
    // base class.
    if (state) {
        _rewards->SetState(state->Rewards);
        _teamBadge->SetState(state->BadgeData);
    }
    ObjectUIView::SetState(state);
}

void TeamTournamentEntry::Render() {
    static constexpr const char* Plates[] = {"kit/plate_gold", "kit/plate_white", "kit/plate"};
    // Team names are shown literally: with tags off, markup inside a name is not interpreted. The
    // same goes for the sticky row.
    _teamName->SetTagsEnabled(false);
    _teamName->SetText(State->TeamName);
    ShowMedal(*_medal, *_position, State->Position);
    _points->SetText(State->Points);
    _activeBackground->SetActive(State->MyTeam);
    // The background is optional. Places 1 to 3 index the plates from zero, so place 1 takes
    // "kit/plate_gold" and place 3 "kit/plate"; place 0 and places from 4 on fall to lilac, which
    // also keeps the index in range.
    if (_background)
        _background->SetSpriteNamed(State->Position >= 1 && State->Position <= 3 ? Plates[State->Position - 1]
                                                                                 : "kit/plate_lilac");
    _rewards->SetState(State->Rewards);
    _teamBadge->SetState(State->BadgeData);
}

void TeamTournamentStickyEntry::Render() {
    _teamName->SetTagsEnabled(false);
    _teamName->SetText(State.TeamName);
    ShowMedal(*_medal, *_position, State.Position);
    _points->SetText(State.Points);
    _rewards->SetState(State.Rewards);
    _teamBadge->SetState(State.BadgeData);
}

// Window.

void TeamTournamentWindow::SetState(const ViewData& state) {
    _infoButton->SetState(state.ButtonData);
    _timeView->SetState(state.TimeData);
    _destinationTitle->SetState(state.DestinationData);
    _entryList->SetState(state.DataEntries);
    _stickyView->SetState(state.StickyData);
    _stickRect->SetState(state.StickyRectData);
}

bool TeamTournamentWindow::IsUserVisible(const std::shared_ptr<TeamTournamentEntryViewData>& row) const {
    return _entryList->IsStateVisible(row);
}

std::shared_ptr<TeamTournamentEntryViewData> TeamTournamentWindow::FirstVisible(bool fromBottom) const {
    return _entryList->FirstVisibleItem(fromBottom);
}

// Controller.

void TeamTournamentController::Open(const std::any& parameters) {
    // The pointer form of any_cast gives null instead of throwing when the parameters are empty or
    // hold another type. In that case the saved copy from an earlier opening is dropped and OnOpen
    // looks for the running tournament.
    const auto* tournament = std::any_cast<TeamTournamentData>(&parameters);
    _tournament = tournament ? std::optional(*tournament) : std::nullopt;
    _justClaimed = tournament != nullptr;
    WiredController::Open(parameters);
}

void TeamTournamentController::OnWindowBound() {
    On("TOURNAMENT_INFO", [this] { _orchestrator->Open<TeamTournamentInfoController>(); });
    On("CLOSE", [this] { Dismiss(); });
}

// Looks the tournament up again on each call, because the controller holds only a copy. The id
// alone is not enough: a saved entry with the same id but a different start or end counts as
// another tournament and gives null. The result is the service's own entry, so writes through it
// reach the saved state.
TeamTournamentData* TeamTournamentController::Tournament() const {
    if (!_tournament)
        return nullptr;
    TeamTournamentData* saved = _service->GetTeamTournamentDataById(_tournament->Id);
    return saved && saved->ValidFrom == _tournament->ValidFrom && saved->ValidUntil == _tournament->ValidUntil
               ? saved
               : nullptr;
}

void TeamTournamentController::OnOpen() {
    _checkPopups = true;
    if (!_tournament)
        if (const TeamTournamentData* running = _service->GetActiveTournament(false))
            _tournament = *running;
    TeamTournamentData* tournament = Tournament();
    if (!tournament) {
        // Cleared before Dismiss, so that OnClose does not start the popup check for a window that
        // had nothing to show.
        _checkPopups = false;
        Dismiss();
        return;
    }
    tournament->SeenLeaderboard = true;
    // The info button is off when a tournament was passed in, and on when the running one was
    // picked.
    _state.ButtonData.Disabled = _justClaimed;
    _state.DestinationData.Text =
        Localize("TournamentDestination", _chapters->GetLatestUnlockedChapterId().value_or(0));
    UpdateTime();
    BuildRows();
    if (_stickyData) {
        _state.StickyData = {.BadgeData = _stickyData->BadgeData,
                             .TeamName = _stickyData->TeamName,
                             .Position = _stickyData->Position,
                             .Points = _stickyData->Points,
                             .Rewards = _stickyData->Rewards,
                             .Disabled = false};
    }
    SetState(_state);
    PlaceSticky();
}

void TeamTournamentController::UpdateTime() {
    const TimeSpan left = _service->GetTournamentTimeLeft(Tournament());
    _state.TimeData->Time =
        left <= TimeSpan() ? Localize("TournamentHasEnded")
                           : Localize("TimeLeftFormat", DateTimeExtensions::ToShortTimeString(Countdown::Left(left)));
    _state.TimeData->Dirtied.Invoke();
}

// Needs a tournament that Tournament() still finds; OnOpen checks this before calling.
void TeamTournamentController::BuildRows() {
    const auto cache = _library->Get<TeamCacheData>();
    if (!cache || !cache->MyTeamData)
        return;
    // Emptied before the lookup, so a tournament without standings gives no rows and no pinned
    // row.
    _state.DataEntries.clear();
    _stickyData.reset();
    std::vector<TeamTournamentOpponentData> teams;
    const TeamTournamentData* tournament = Tournament();
    if (!_service->GetTournamentOpponents(tournament->Id, teams))
        return;
    // The place comes from the index after sorting by points, highest first. The sort is stable,
    // so tied teams keep their incoming order and get separate places: 50, 80, 50 becomes 80 in
    // place 1 and the two 50s in 2 and 3.
    std::ranges::stable_sort(teams, std::greater<>(), &TeamTournamentOpponentData::Points);
    for (size_t index = 0; index < teams.size(); ++index) {
        const TeamTournamentOpponentData& team = teams[index];
        auto row = std::make_shared<TeamTournamentEntryViewData>();
        row->BadgeData.BadgeId = team.Badge;
        row->TeamName = team.Name;
        row->Position = static_cast<int>(index) + 1;
        row->Points = NumberExtensions::PrettyString(team.Points, 1000);
        row->MyTeam = team.Id == cache->MyTeamData->TeamId;
        row->Rewards =
            TeamTournamentService::CreateRewardList(_service->GetTournamentReward(tournament, row->Position), true);
        // Shares the list's row object instead of copying it, which lets PlaceSticky ask the
        // window whether that very row is visible.
        if (row->MyTeam)
            _stickyData = row;
        _state.DataEntries.push_back(std::move(row));
    }
}

void TeamTournamentController::PlaceSticky() {
    StickyViewData& rect = *_state.StickyRectData;
    auto* window = Window ? dynamic_cast<TeamTournamentWindow*>(Window.Get()) : nullptr;
    if (window && _stickyData && !window->IsUserVisible(_stickyData)) {
        const auto first = window->FirstVisible(false);
        const int firstPosition = first ? first->Position : 0;
        // With the own team in place 40 and place 12 topmost on screen, 12 < 40 means the row lies
        // further down, so it sticks to the bottom; with place 50 topmost it sticks to the top. No
        // visible row counts as 0 and gives the bottom.
        rect.StickTo = firstPosition < _stickyData->Position ? StickyViewData::Edge::Bottom : StickyViewData::Edge::Top;
        rect.Disabled = false;
    } else {
        rect.Disabled = true;
    }
    rect.Dirtied.Invoke();
}

void TeamTournamentController::OnUpdate() {
    UpdateTime();
    PlaceSticky();
    if (_service->TryOpenTournamentClaim(Tournament())) {
        // The popup check in OnClose must not run when the window closes in favour of the claim.
        _checkPopups = false;
        Dismiss();
    }
}

void TeamTournamentController::OnClose() {
    if (_checkPopups)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}
