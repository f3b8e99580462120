// The teams screen's browse list, its search, and joining a team.

#include "core/extensions/NumberExtensions.h"
#include "core/text/CompositeFormat.h"
#include "core/threading/AsyncProcessor.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/system/IClock.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/alerts/AlertService.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamsService.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/section/TeamsController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

// Fetches teams by filter or by search text, turns them into rows for the window, and sends the
// player's request to join one. Browse answers go into one cache slot for each filter with the
// time they came, while a search keeps its own list; a tapped row carries only an id, which is
// looked up again in those lists. The ways of joining put the chosen team in `_teamToJoin` before
// the request goes out, because `OnTeamJoinedResponse` takes the joined team from there. The big
// loader goes up with a request and comes down in its answer, on success and failure alike.
class TeamInfoController;

namespace {

std::string Translated(std::string_view key) {
    return Localization::Instance().GetValue(key);
}

// The filter's numeric value is used directly as an index into the three-slot cache arrays, so it
// must stay below 3.
size_t Slot(TeamsFilterType type) {
    return static_cast<size_t>(type);
}

// Copies the teams that have at least one member, in their given order, and leaves the source list
// as it was.
std::vector<TeamsData> WithMembers(const std::vector<TeamsData>& teams) {
    std::vector<TeamsData> kept;
    std::ranges::copy_if(teams, std::back_inserter(kept), [](const TeamsData& team) { return team.TotalMembers > 0; });
    return kept;
}

// The pointer leads into the given vector, so it holds only until that vector is changed or
// replaced; a caller that keeps the team must copy it. Null when no team has the id.
const TeamsData* FindTeam(const std::vector<TeamsData>& teams, int64_t teamId) {
    const auto found = std::ranges::find(teams, teamId, &TeamsData::TeamId);
    return found == teams.end() ? nullptr : &*found;
}

} // namespace

// Makes one row for each team in the same order. A row holds the id and not the team, which is why
// `OnTeamEntryPressed` has to find the team in a cache again.
std::vector<std::shared_ptr<TeamEntryViewData>> TeamsController::MakeViewData(const std::vector<TeamsData>& teams,
                                                                              bool showOpenButton) const {
    std::vector<std::shared_ptr<TeamEntryViewData>> rows;
    for (const TeamsData& team : teams) {
        auto row = std::make_shared<TeamEntryViewData>();
        row->Name = team.Name;
        row->Description = team.Description();
        row->MembersCount = team.TotalMembers;
        row->TeamId = team.TeamId;
        row->BadgeId = team.BadgeId;
        row->ShowOpenButton = showOpenButton;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The browse list.

void TeamsController::UpdateTeamsData(TeamsFilterType type, bool ignoreCacheTime) {
    TeamsTabViewData& tab = *_state.TabTeamsData;
    if (!ignoreCacheTime) {
        // A list younger than the limit is shown from the cache without a request, even when that
        // list is empty. With a limit of 60 seconds, an age of 59.9 uses the cache and an age of
        // exactly 60 asks the server.
        const TimeSpan age = _clock->UtcNow() - _teamsCacheTimes[Slot(type)];
        if (age.TotalSeconds() < _teamsSettings->TeamsCacheTTLSeconds) {
            tab.TeamEntryData = MakeViewData(_teamsCache[Slot(type)]);
            tab.Dirtied.Invoke();
            return;
        }
    }
    if (_orchestrator->IsScreenClear())
        SetBigLoader(true);
    _teamsService->GetTeams(type, WeakCallback<bool, std::shared_ptr<const std::vector<TeamsData>>, TeamsFilterType>(
                                      this, &TeamsController::OnBrowseAnswer));
    tab.Dirtied.Invoke();
}

// The filter comes back with the answer and picks the slot, so an answer that arrives after the
// player has changed the filter still refreshes the cache it belongs to.
void TeamsController::OnBrowseAnswer(bool success, std::shared_ptr<const std::vector<TeamsData>> teams,
                                     TeamsFilterType type) {
    // Sent before the outcome is looked at, so failures are counted as well. The count is null
    // without a list, and otherwise includes the teams without members that are dropped below.
    _events->Enqueue("teams_browse_request",
                     Json::Object({{"Success", success},
                                   {"ResultsCount", teams ? Json(static_cast<int64_t>(teams->size())) : Json()},
                                   {"TeamsFilter", ToString(type)}}));
    TeamsTabViewData& tab = *_state.TabTeamsData;
    if (success && teams) {
        _teamsCache[Slot(type)] = WithMembers(*teams);
        _teamsCacheTimes[Slot(type)] = _clock->UtcNow();
        tab.TeamEntryData = MakeViewData(_teamsCache[Slot(type)]);
        // A region without teams falls back to the activity filter, whose cache may be used if it
        // is fresh. The fallback cannot repeat itself, since it applies to the region filter
        // alone.
        if (_teamsCache[Slot(type)].empty() && type == TeamsFilterType::Region) {
            _selectedTeamsFilterType = TeamsFilterType::Activity;
            UpdateTeamsData(_selectedTeamsFilterType, false);
        }
        TryAutoJoinTeam();
    } else {
        // A failure empties the rows on the tab but touches neither the cache nor its time, so an
        // older list can still be used while it is within its limit.
        _alertService->GeneralServerError();
        tab.TeamEntryData.clear();
    }
    tab.Dirtied.Invoke();
    // The loader comes down one frame after the tab has been told of its rows, and does so after a
    // failure too.
    _async->DelayToNextFrame(this, [this] { SetBigLoader(false); });
}

void TeamsController::SetJoinRewardTexts() {
    TeamsTabViewData& tab = *_state.TabTeamsData;
    const auto stats = _library->Get<GameStats>();
    // Without a stats record the player counts as one who has never joined a team, so the bonus
    // shows.
    tab.BonusAvalible = !(stats && stats->HasEverJoinedTeam);
    // All four texts are hidden first and each reward then brings back its own; otherwise a
    // currency missing from this reward would keep the text of an earlier call.
    for (SimpleUiTextViewData* text :
         {&tab.CoinRewardText, &tab.EnergyRewardText, &tab.TeamTokenRewardText, &tab.RollRewardText})
        text->Disabled = true;

    std::vector<PlayerCurrency> rewards;
    _teamsService->GetTeamJoinReward(rewards);
    // A second reward of the same currency replaces the text of the first and is not added to it.
    // Currencies without a text here are passed over.
    for (const PlayerCurrency& reward : rewards) {
        const std::string amount = NumberExtensions::PrettyString(reward.Count);
        switch (reward.Type) {
        case CurrencyType::Coins:
            tab.CoinRewardText = {CompositeFormat(Translated("TabTeamsGetCoins"), amount), false};
            break;
        case CurrencyType::Energy:
            tab.EnergyRewardText = {CompositeFormat(Translated("TabTeamsGetSpins"), amount), false};
            break;
        case CurrencyType::TeamToken:
            tab.TeamTokenRewardText = {CompositeFormat(Translated("TabTeamsTeamChips"), amount), false};
            break;
        case CurrencyType::Rolls: tab.RollRewardText = {amount + " " + Translated("Dices"), false}; break;
        default: break;
        }
    }
    tab.Dirtied.Invoke();
}

// The search.

void TeamsController::OnSearchPressed(const std::string& text) {
    // The length is in UTF-16 units, spaces included. Three Latin letters pass; a single emoji
    // outside the basic plane counts as 2 and is refused, while two of them count as 4 and pass.
    if (Utf8::Utf16Length(text) <= 2) {
        _alertController->ShowAlert(Translated("AtLeastThreeCharactersNeeded"), AlertType::Error);
        return;
    }
    // The running search is tested first, so a tap during one returns without asking the spam
    // guard.
    if (_searchInProgress || _teamsService->CheckUserSpamming())
        return;
    // The flag stays up until `OnSearchAnswer` runs, so the service has to answer failures too, or
    // further searches would be turned away.
    _searchInProgress = true;
    SetBigLoader(true);
    _teamsService->GetSearchTeam(text, WeakCallback<bool, std::shared_ptr<const std::vector<TeamsData>>>(
                                           this, &TeamsController::OnSearchAnswer));
}

void TeamsController::OnSearchAnswer(bool success, std::shared_ptr<const std::vector<TeamsData>> teams) {
    SetBigLoader(false);
    _searchInProgress = false;
    TeamsSearchViewData& search = *_state.TabSearchData;
    // The old results go before the outcome is known, so a failed or fruitless search leaves an
    // empty list behind its alert.
    search.SearchedTeamsData.clear();
    _events->Enqueue(
        "teams_search_request",
        Json::Object({{"Success", success}, {"Results", teams ? static_cast<int64_t>(teams->size()) : 0}}));
    if (success) {
        // The cache keeps the whole answer, and only the rows leave out teams without members.
        // After a failed search the previous cache stays.
        _teamsSearchCache = teams ? *teams : std::vector<TeamsData>{};
        const std::vector<TeamsData> found = WithMembers(_teamsSearchCache);
        if (!found.empty()) {
            search.SearchedTeamsData = MakeViewData(found, _teamsService->HasTeam());
            search.Dirtied.Invoke();
            return;
        }
        _alertController->ShowAlert(Translated("NoTeamsFoundWithThisKeyword"), AlertType::Error);
    } else {
        _alertController->ShowAlert(Translated("ProblemWithFetchingTeamsTryAgainLater"), AlertType::Error);
    }
    search.Dirtied.Invoke();
}

// Opening and joining a team.

void TeamsController::OnTeamEntryPressed(const std::shared_ptr<TeamEntryViewData>& row) {
    if (!row)
        return;
    // The selected filter's cache is searched first and the search results second, so a team found
    // in both opens with the browse list's data.
    const TeamsData* team = FindTeam(_teamsCache[Slot(_selectedTeamsFilterType)], row->TeamId);
    if (!team)
        team = FindTeam(_teamsSearchCache, row->TeamId);
    if (!team)
        return;
    // The popup gets its own copy, because `team` points into a cache that the next answer
    // replaces.
    _orchestrator->Open<TeamInfoController>(std::make_shared<TeamsData>(*team));
}

// `_teamToJoin` must be set before this is called; it is read here without a test.
void TeamsController::SendJoin(JoinAnswer answer) {
    _connection->JoinTeam(JoinTeamRequest{_teamToJoin->TeamId}, std::move(answer));
}

void TeamsController::JoinTeam(const TeamsData& team) {
    _teamToJoin = team;
    if (_teamsService->CheckUserSpamming())
        return;
    // The loader goes up only once the spam guard has agreed, because after a refusal there is no
    // answer to take it down.
    SetBigLoader(true);
    SendJoin(WeakCallback<std::optional<SimpleServerResponseObject>>(this, &TeamsController::OnTeamJoinedResponse));
}

// Shows no loader and does not pass through `OnTeamJoinedResponse`: the signal, the alerts and the
// new team's setup are left to the caller's `answer`.
bool TeamsController::JoinTeamCustomResponse(const TeamsData& team, JoinAnswer answer) {
    _teamToJoin = team;
    if (_teamsService->CheckUserSpamming())
        return false;
    SendJoin(std::move(answer));
    return true;
}

void TeamsController::JoinTeam(int64_t teamId) {
    // One loader covers both the fetch and the join. A failed fetch takes it down in the callback
    // below; after a good one it stays up until the join is answered.
    SetBigLoader(true);
    _teamsService->GetTeamData(teamId, WeakCallback<bool, std::shared_ptr<TeamsData>>(
                                           this, [this](bool success, std::shared_ptr<TeamsData> team) {
                                               if (!success || !team) {
                                                   SetBigLoader(false);
                                                   _alertService->GeneralServerError();
                                                   return;
                                               }
                                               _teamToJoin = *team;
                                               SendJoin(WeakCallback<std::optional<SimpleServerResponseObject>>(
                                                   this, &TeamsController::OnTeamJoinedResponse));
                                           }));
}

void TeamsController::OnTeamJoinedResponse(std::optional<SimpleServerResponseObject> reply) {
    SetBigLoader(false);
    const bool success = reply && reply->Success;
    // Listeners hear of a refused join as well, with `false`.
    _signal->Fire(OnJoinedTeam{success});
    if (!success) {
        _alertService->SpecificServerError(reply ? &*reply : nullptr);
        return;
    }
    if (_teamToJoin) {
        _attribution->Log("team_joined");
        _events->Enqueue("team_joined", Json::Object({{"TeamId", _teamToJoin->TeamId},
                                                      {"TeamName", _teamToJoin->Name},
                                                      {"TeamRegion", _teamToJoin->Region},
                                                      {"TeamJoinType", ToString(_teamToJoin->Type)}}));
        // Joining a closed team only sends a request, so the player has no team yet: the method
        // ends before any team data is set or the tab is switched.
        if (_teamToJoin->Type == TeamJoinType::Closed) {
            Log::Info("Team invite request sent successfully");
            return;
        }
        // The team is copied out before `_teamToJoin` is emptied, so the shared record outlives
        // it.
        const auto team = std::make_shared<TeamsData>(*_teamToJoin);
        SetMyTeamData(team);
        _teamsService->GetTeamHistoryLog(team->TeamId);
        _teamToJoin.reset();
    }
    SwitchTab(TeamsTabType::BingoEvent);
    _teamEvents->TryActivateEvents();
    _teamsService->TryShowTeamJoinPopupFlow(false);
    SetViewDatas();
    CheckClaimablePopups();
}

// The automatic join, which nothing switches on.

void TeamsController::TryAutoJoinTeam() {
    if (!_shouldAutoJoin || !_teamsService->IsTeamsUnlocked() || _teamsService->HasTeam())
        return;
    const auto stats = _library->Get<GameStats>();
    if (!_manifest->InGroup(ConfigManifestService::BOARD_GAME) || (stats && stats->HasEverJoinedTeam))
        return;
    const auto currencies = _library->Get<Currencies>();
    // Without a currency record the player counts as having 0 tickets, which leaves just the teams
    // that ask for none.
    const int64_t tickets = currencies ? currencies->Tickets : 0;
    // Takes the first fitting team, going through the filters in this order. With 120 tickets, a
    // team that asks for 100 and has 49 members is joined; one with 50 members is passed over.
    for (const TeamsFilterType type : {TeamsFilterType::Auto, TeamsFilterType::Activity, TeamsFilterType::Region})
        for (const TeamsData& team : _teamsCache[Slot(type)])
            if (tickets >= team.NumTicketsRequiredToJoin && team.TotalMembers <= 49 &&
                team.Type != TeamJoinType::Closed) {
                // Cleared before the join, so the next browse answer does not start a second one.
                _shouldAutoJoin = false;
                JoinTeam(team);
                return;
            }
}
