/*
 * Sends the team requests, turns the answers into records and carries what concerns the player's
 * own team into the team cache, the chat and the team events. Callbacks are guarded by a shared
 * Told, and list answers must also belong to the newest request. A one-team answer that lists the
 * player becomes the cached team through UpdateMyTeam, which rewrites the player's own record too;
 * ClearMyTeamCache empties both. Tick fires the timed signals, while a small server sync loads the
 * history, whose answer fills the chat before the events, tournament and bingo are brought up to
 * date.
 */
#include "social/teams/TeamsService.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/SyncSignals.h"
#include "data/currency/Currencies.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/MeUserData.h"
#include "data/records/BingoEventRecords.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/system/IClock.h"
#include "net/config/ConfigService.h"
#include "net/requests/IServer.h"
#include "net/signals/EventMilestoneReachedSignal.h"
#include "net/signals/TeamHubSignals.h"
#include "net/signals/UserStatusChangedReceivedSignal.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "social/teams/TeamCacheData.h"
#include "social/teams/TeamEventsLoader.h"
#include "social/teams/TeamHubCalls.h"
#include "social/teams/TeamSignals.h"
#include "social/teams/TeamsSettings.h"
#include "social/teams/bingo/BingoEventService.h"
#include "social/teams/chest/TeamEventService.h"
#include "social/teams/dm/DirectMessageService.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/SectionsState.h"

#include <algorithm>

REGISTER_SERVICE(TeamsService, ITeamSectionNews);

namespace {

/// The section of the main screen that shows the teams.
constexpr int TeamsSection = 3;

template <class T>
std::string BodyOf(const T& value) {
    return ToJson(value).ToText();
}

/// A refusal's body would read as an empty answer.
Json AnswerOf(const HttpResponse& response) {
    if (!response.Succeeded())
        throw JsonError(Format("The teams request was answered with {}", response.Status));
    return Json::Parse(response.Body);
}

} // namespace

// The daily donation check comes last and does not wait for a signal, so a day that changed since
// the last session is noticed at start.
void TeamsService::Initialize() {
    _signal->Subscribe<TeamInviteReceivedSignal>(this, &TeamsService::HandleTeamInvites);
    _signal->Subscribe<UserStatusChangedReceivedSignal>(this, &TeamsService::UserStatusChanged);
    _signal->Subscribe<TeamEventUpdatedRequestSignal>(this, &TeamsService::OnTeamEventUpdatedRequest);
    _signal->Subscribe<DepositedCurrency>(this, &TeamsService::OnDepositedCurrency);
    _signal->Subscribe<ServerSyncCompletedSignal>(this, &TeamsService::OnServerSynced);
    _signal->Subscribe<EventMilestoneReachedSignal>(this, &TeamsService::OnEventMilestoneReached);
    TryResetDailyDonationAmount();
}

void TeamsService::Tick() {
    // The monotonic clock is used because a change of the device's date must not speed up or stall
    // the refresh. Calls within the same whole second end at the next check.
    const int64_t second = _clock->Monotonic().Ticks() / TimeSpan::TicksPerSecond;
    if (second == _lastSecond)
        return;
    // The first tick only sets the starting point, as `_lastSecond` begins at -1 and the clock's
    // whole reading would otherwise be added. Later gaps count in full: going from second 10 to
    // second 14 adds 4.
    if (_lastSecond >= 0)
        _timeForTeamRefresh += static_cast<float>(second - _lastSecond);
    _lastSecond = second;
    // The refresh time has been added above this check, so it also grows while another section is
    // open, and an overdue refresh fires on the first new second after the player returns.
    if (_sections->PositionIndex != TeamsSection)
        return;

    int64_t secondsLeft = 0;
    // The flag keeps the signal from firing every second: once set, the gift is not asked about
    // here again until the flag is cleared.
    if (!_teamGiftAvailable && CanClaimTeamGift(secondsLeft)) {
        _teamGiftAvailable = true;
        _signal->Fire<TeamGiftStateChangedSignal>();
    }
    // Server time in Unix seconds, the unit in which the offline times are kept; the monotonic
    // second above cannot be compared with them.
    const int64_t now = ServerTime::Now().ToUnixTimestamp();
    const size_t before = MembersGoneOfflineTimes.size();
    // A time equal to now is kept: an entry of 100 stays at second 100 and goes at 101. However
    // many entries go at once, one signal is fired.
    std::erase_if(MembersGoneOfflineTimes, [now](int64_t until) { return until < now; });
    if (MembersGoneOfflineTimes.size() != before)
        _signal->Fire<TeamMembersGoneOfflineSignal>();
    // The limit must be exceeded, so with a TTL of 300 the signal fires at 301 gathered seconds.
    // The counter restarts from 0 and does not carry the excess over.
    if (_timeForTeamRefresh > static_cast<float>(_settings->TeamsCacheTTLSeconds)) {
        _timeForTeamRefresh = 0;
        _signal->Fire<RefreshTeamsDataSignal>();
    }
}

void TeamsService::OnServerSynced(const ServerSyncCompletedSignal& signal) {
    if (!HasTeam())
        return;
    // A full sync goes straight to the bingo start and the events signal. A small one asks for the
    // history, and OnHistoryAnswer takes those same two steps once the answer is there.
    if (signal.Type == SyncType::Full) {
        _bingo->StartupHandleOfflineFlow();
        _signal->Fire<TeamEventsDataUpdatedSignal>();
    } else if (signal.Type == SyncType::Small) {
        GetTeamHistoryLog(GetMyTeamId());
    }
}

// The player's team.

std::shared_ptr<TeamCacheData> TeamsService::Cache() const {
    return _library->Get<TeamCacheData>();
}

std::string TeamsService::MyUserId() const {
    const auto me = _library->Get<MeUserData>();
    return me ? me->UserId() : "";
}

bool TeamsService::IsTeamsUnlocked() const {
    const auto currencies = _library->Get<Currencies>();
    return currencies && currencies->Tickets >= _settings->UnlockTeamsTickets;
}

bool TeamsService::HasTeam() const {
    const auto cache = Cache();
    return cache && cache->IsInTeam();
}

int64_t TeamsService::GetMyTeamId() const {
    return HasTeam() ? Cache()->MyTeamData->TeamId : -1;
}

bool TeamsService::IsMyTeam(int64_t teamId) const {
    return HasTeam() && Cache()->MyTeamData->TeamId == teamId;
}

// Although const, this may put a new empty team into the cache. The caller gets the cached object
// itself, not a copy, so whatever it changes there changes the player's team.
std::shared_ptr<TeamsData> TeamsService::GetMyTeamCache() const {
    const auto cache = Cache();
    if (!cache)
        return nullptr;
    if (!cache->MyTeamData)
        cache->MyTeamData = std::make_shared<TeamsData>();
    return cache->MyTeamData;
}

bool TeamsService::GetProfileData(std::shared_ptr<ProfileData>& data) const {
    data = _library->Get<ProfileData>();
    return data != nullptr;
}

bool TeamsService::GetTeamCache(std::shared_ptr<TeamCacheData>& data) const {
    data = Cache();
    return data != nullptr;
}

void TeamsService::UpdateMyTeam(std::shared_ptr<TeamsData> team) {
    const auto cache = Cache();
    if (!cache || !team)
        return;
    // Sorts the shared list in place, highest tickets first, so everyone who holds this list sees
    // the new order. The key is the user record's Tickets, not the member's own field of that
    // name. Equal members keep their order: tickets 5, 9, 5 become 9, then the first 5, then the
    // second.
    std::ranges::stable_sort(*team->Members, std::greater<>(),
                             [](const TeamMemberData& member) { return member.UserData->Tickets; });
    cache->MyTeamData = team;
    if (const auto me = _library->Get<MeUserData>()) {
        me->TeamId = team->TeamId;
        me->TeamBadgeId = team->BadgeId;
        me->TeamName = team->Name;
    }
}

// The player's id among the members decides, not the team's id, so a newly joined team is taken
// over even while the cache still names another. A team without members is never taken.
void TeamsService::UpdateMyTeamIfThisIsMyTeam(const std::shared_ptr<TeamsData>& team) {
    if (!team)
        return;
    const std::string me = MyUserId();
    if (std::ranges::any_of(*team->Members,
                            [&](const TeamMemberData& member) { return member.UserData->UserId() == me; }))
        UpdateMyTeam(team);
}

void TeamsService::ClearMyTeamCache() {
    const auto cache = Cache();
    if (!cache)
        return;
    // A new object replaces the old team instead of the old one being emptied, so whoever still
    // holds the former team keeps its data unchanged.
    cache->MyTeamData = std::make_shared<TeamsData>();
    if (const auto me = _library->Get<MeUserData>()) {
        me->TeamId = 0;
        me->TeamBadgeId = 0;
        me->TeamName.clear();
    }
    _teamEvents->ClearContributors();
    if (BingoEventProgressData* progress = _bingo->Progress()) {
        _bingo->ResetCache(true, false);
        progress->Contributors.clear();
        if (const auto bingo = _bingo->Cache())
            bingo->MyEventPoints = 0;
    }
    _directMessages->ClearDirectMessageHistory();
}

// Requests.

namespace {

/// What the caller of a request has heard. A failed attempt is sent again, and may then succeed: the caller hears
/// the first failure, to let go of what waits, and still the success that follows; never the same outcome twice.
struct Told {
    bool Failure = false;
    bool Success = false;

    // True when this outcome should be passed on. For failure, failure, success, failure the
    // results are true, false, true, false: the second failure is a repeat, and after a success
    // nothing more gets through.
    bool First(bool success) {
        if (Success || (!success && Failure))
            return false;
        (success ? Success : Failure) = true;
        return true;
    }
};

} // namespace

// Called for each failed attempt, before Told is asked, so telemetry also counts the repeats that
// the caller does not hear.
void TeamsService::ReportRequestError(const RequestAddress& address, int64_t code, const std::string& message) {
    _eventQueue->Enqueue(
        "teams_server_request_error",
        Json::Object({{"RequestAddress", address.ToString()}, {"ErrorCode", code}, {"ErrorMessage", message}}));
}

void TeamsService::GetSearchTeam(const std::string& input, TeamListCallback onSearchReceived) {
    // The answer keeps its own number while `_searchRequest` moves on. If searches 4 and 5 are
    // both under way, the answer to 4 finds 5 here and is dropped, whichever arrives first.
    const uint64_t request = _searchRequest = ++_requests;
    // Held by pointer because the answer function is copied into both the success and the error
    // handler; separate Told values would not know of each other's outcome.
    const auto told = std::make_shared<Told>();
    const auto answer = [this, request, told, callback = std::move(onSearchReceived)](
                            bool success, std::shared_ptr<const std::vector<TeamsData>> teams) {
        if (!told->First(success) || request != _searchRequest || !callback)
            return;
        callback(success, std::move(teams));
    };
    SendTeamList(Api::TeamsSearch, BodyOf(SearchParameters{input}), std::move(answer));
}

void TeamsService::GetTeams(TeamsFilterType type, BrowseCallback callback) {
    // A value outside the three sorts is still sent, but with the callback dropped its caller
    // hears nothing.
    if (type != TeamsFilterType::Region && type != TeamsFilterType::Activity && type != TeamsFilterType::Auto)
        callback = nullptr;
    // The newest number is kept for each sort, so a browse by Activity does not cancel one by
    // Region; only a second browse by the same sort does.
    const uint64_t request = _browseRequests[type] = ++_requests;
    const auto told = std::make_shared<Told>();
    const auto answer = [this, request, type, told, callback = std::move(callback)](
                            bool success, std::shared_ptr<const std::vector<TeamsData>> teams) {
        if (!told->First(success) || request != _browseRequests[type] || !callback)
            return;
        callback(success, std::move(teams), type);
    };
    SendTeamList(Api::TeamsBrowse, BodyOf(BrowsePrameters{type}), std::move(answer));
}

void TeamsService::SendTeamList(const RequestAddress& address, std::string body, TeamListAnswer answer) {
    _server->Send(address,
                  ServerRequest<std::vector<TeamsData>>(
                      std::move(body),
                      [](const HttpResponse& response) { return TeamsDataReaders::ReadTeamList(AnswerOf(response)); })
                      .OnRequestCompleted(this,
                                          [answer](const std::vector<TeamsData>& teams) {
                                              // The list is copied once into a shared constant,
                                              // which the caller may keep after the request is
                                              // gone.
                                              answer(true, std::make_shared<const std::vector<TeamsData>>(teams));
                                          })
                      .OnRequestError(this, [this, answer](const RequestError& error) {
                          ReportRequestError(error.Address, error.Code, error.Message);
                          answer(false, nullptr);
                      }));
}

/// Unlike the lists, every answer reaches its own caller: the answer about the player's own team, which a join
/// waits for, is never lost to a look at another team.
void TeamsService::SendOneTeamRequest(const RequestAddress& address, std::string body, TeamCallback callback) {
    const auto told = std::make_shared<Told>();
    const auto answer = [told, callback = std::move(callback)](bool success, std::shared_ptr<TeamsData> team) {
        if (told->First(success) && callback)
            callback(success, team);
    };
    _server->Send(address, ServerRequest<TeamsData>(std::move(body),
                                                    [](const HttpResponse& response) {
                                                        return TeamsDataReaders::ReadServerTeam(AnswerOf(response));
                                                    })
                               .OnRequestCompleted(this,
                                                   [this, answer](const TeamsData& received) {
                                                       auto team = std::make_shared<TeamsData>(received);
                                                       // The caller hears first, so during its callback the
                                                       // cache has not yet taken this team and the members
                                                       // are still unsorted. It receives the same object
                                                       // that may then become the cached team. The cache
                                                       // update does not depend on Told or on there being a
                                                       // callback.
                                                       answer(true, team);
                                                       UpdateMyTeamIfThisIsMyTeam(team);
                                                   })
                               .OnRequestError(this, [this, answer](const RequestError& error) {
                                   ReportRequestError(error.Address, error.Code, error.Message);
                                   answer(false, nullptr);
                               }));
}

void TeamsService::GetTeamData(int64_t teamId, TeamCallback onTeamDataReceived) {
    SendOneTeamRequest(Api::TeamsData, BodyOf(TeamIDData{teamId}), std::move(onTeamDataReceived));
}

// No id is sent: the body is empty and the address alone asks for the player's own team.
void TeamsService::GetTeamData(TeamCallback onTeamDataReceived) {
    SendOneTeamRequest(Api::MyTeamData, "", std::move(onTeamDataReceived));
}

// The answer is stored in the player's cached team without a look at `teamId`, so pass the id of
// the player's own team, as OnServerSynced does.
void TeamsService::GetTeamHistoryLog(int64_t teamId) {
    const auto told = std::make_shared<Told>();
    _server->Send(Api::TeamsHistory,
                  ServerRequest<TeamHistoryData>(
                      BodyOf(TeamIDData{teamId}),
                      [](const HttpResponse& response) { return TeamHistoryData::ReadServer(AnswerOf(response)); })
                      .OnRequestCompleted(this,
                                          [this, told](const TeamHistoryData& history) {
                                              if (told->First(true))
                                                  OnHistoryAnswer(history);
                                          })
                      .OnRequestError(this, [this, told](const RequestError& error) {
                          ReportRequestError(error.Address, error.Code, error.Message);
                          if (told->First(false))
                              OnHistoryError(error.Code, error.Message);
                      }));
}

void TeamsService::OnHistoryAnswer(const TeamHistoryData& history) {
    // Reported before the cache is looked at, so the answer is counted even when there is no team
    // to store it in.
    _eventQueue->Enqueue(
        "teams_chat_log_request",
        Json::Object({{"Success", true}, {"MessageCount", static_cast<int64_t>(history.ChatMessages.size())}}));
    const auto cache = Cache();
    if (!cache || !cache->MyTeamData)
        return;
    *cache->MyTeamData->ChatMessages = history.ChatMessages;
    // The messages were written into the existing list, so holders of that list already see them
    // when this signal arrives.
    _signal->Fire<ChatEntriesUpdatedSignals>();
    _signal->Fire(ChatMessagesLoadingSignal{false});
    // The events are loaded before the tournament and bingo steps, and the signal that their data
    // changed comes last, after all three have run.
    TeamEventsLoader::Load(*_library, history.TeamEventsJson);
    _teamTournament->TryActivateTournament(history.CurrentPoints, history.Opponents);
    _bingo->StartupHandleOfflineFlow();
    _signal->Fire<TeamEventsDataUpdatedSignal>();
}

void TeamsService::OnHistoryError(int64_t code, const std::string& message) {
    // The chat already loaded stays as it is; only the loading state ends.
    Log::Info("Get chat - error: {0}, message:{1}", code, message);
    _signal->Fire(ChatMessagesLoadingSignal{false});
}

// Chat and helpers.

void TeamsService::SendChatMessage(const std::string& message, std::function<void(bool, int64_t)> callback) {
    // The callback runs before this method returns, with 0 as the id, and nothing goes to the hub.
    if (message.empty()) {
        if (callback)
            callback(false, 0);
        return;
    }
    _calls->SendChat({.Message = message}, WeakCallback<bool, int64_t>(this, [callback](bool ok, int64_t id) {
                         if (callback)
                             callback(ok, id);
                     }));
}

// Asking also records: a call that is let through starts a new wait, so ask once for each action.
// A refused call does not prolong the wait. With a limit of 2 seconds, calls at 0, 1 and 2 are let
// through, refused and let through.
bool TeamsService::CheckUserSpamming() {
    const DateTime now = _clock->UtcNow();
    if ((now - _lastServerRequestTime).TotalSeconds() < _settings->SpamTimeSeconds) {
        _alertService->StopSpammingServerError();
        return true;
    }
    _lastServerRequestTime = now;
    return false;
}

std::string TeamsService::GetReadableTime(DateTime time, bool showLiteralNow) const {
    if (time == DateTime::MinValue())
        return "";
    const TimeSpan age = ServerTime::Now() - time;
    // The age must exceed the limit: with 5 minutes, an age of exactly 5 still gives "Now" or
    // nothing. A time slightly ahead of the server's clock has a negative age and counts as new
    // too.
    if (age.TotalMinutes() > _settings->HideChatMessageTimeIfNewerThanMinutes)
        return DateTimeExtensions::ToPrettyTimeString(age, true) + " " + Localize("Ago");
    return showLiteralNow ? "Now" : "";
}

// Zero is caught before the conversion, since it would become the start of 1970, which is not
// `MinValue`, and would be shown as an age of decades.
std::string TeamsService::GetReadableTime(int64_t time, bool showLiteralNow) const {
    return time == 0 ? "" : GetReadableTime(DateTime::FromUnixTimestamp(time), showLiteralNow);
}

// The three values come from one source together and are never mixed, so a 0 from the server
// stands and is not replaced by the setting.
TeamsService::TeamsConfigValues TeamsService::PleaValues() const {
    if (const auto server = _configService->GetTeamsConfig())
        return {server->SpinRequestCooldownInMinutes, server->MaxPleadEnergyAmount, server->DonationEnergyGain};
    return {_settings->SpinRequestCooldownInMinutes, _settings->MaxPleadEnergyAmount, _settings->DonationEnergyGain};
}

// Only whether there are numbers matters; the count is thrown away. The online numbers are asked
// for only when there are none from offline.
bool TeamsService::HasBingoNumbersEarned() const {
    int earned = 0;
    return _bingo->GetBingoNumbersEarnedOffline(earned) || _bingo->GetBingoNumbersEarnedOnline(earned);
}
