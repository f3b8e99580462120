/*
 * Runs the leaderboard window: it keeps the chosen tab and subtab, turns the lists held in
 * `Leaderboards` into rows, and pins the player's own row to an edge while it is scrolled out of
 * sight. Opening the window and switching a tab both go through `SetSelectedTabViewData`, which
 * rebuilds all three lists, pushes the state and then calls `SetStickyUser`. The row builders
 * record the own row in the sticky fields that the pinning reads, so rows must be built before
 * anything is pinned.
 */
#include "competition/leaderboards/window/LeaderboardController.h"

#include "core/extensions/StringExtensions.h"
#include "core/text/CompositeFormat.h"
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/profile/FriendConnection.h"
#include "data/profile/MeUserData.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/RewardTarget.h"
#include "economy/rewards/RewardService.h"
#include "platform/share/IMessengerShare.h"
#include "shell/menu/MenuSources.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "social/friends/profile/UserInfoController.h"
#include "social/friends/social/SocialService.h"
#include "social/friends/views/UserFrames.h"
#include "social/teams/TeamsData.h"
#include "social/teams/TeamsService.h"
#include "social/teams/info/TeamInfoController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(LeaderboardController);
REGISTER_WINDOW_KIND(Leaderboard, {.PopupRank = 118});
REGISTER_MENU_ENTRY(LeaderboardController, {.Event = "LEADERBOARD"});

namespace {

/// Rows past this place are never pinned.
constexpr int PinnedUpTo = 100;

// `Primary` is what makes `OnTabSwitch` treat a press as a change of list; `SubTab` leaves it
// unset, and its press then changes only the global or local choice.
LeaderboardTabButtonViewData MainTab(LeaderboardType type, LeaderboardType selected, bool disabled = false) {
    return {.Selected = type == selected, .Type = type, .Primary = true, .Disabled = disabled};
}

LeaderboardTabButtonViewData SubTab(LeaderboardType type, LeaderboardSubType subType, LeaderboardSubType selected) {
    return {.Selected = subType == selected, .Type = type, .SubType = subType};
}

template <class Row, class Key>
void SortAndNumber(std::vector<std::shared_ptr<Row>>& rows, Key key) {
    // The sort is stable and descending, so equal rows keep their incoming order and still get
    // separate places: keys of 10, 30 and 30 become 30, 30 and 10 with places 1, 2 and 3.
    std::ranges::stable_sort(rows, std::greater<>(), [&](const auto& row) { return key(*row); });
    int position = 0;
    for (auto& row : rows)
        row->Position = ++position;
}

void Hide(StickyViewData& sticky) {
    sticky.StickTo = StickyViewData::Edge::None;
    sticky.Disabled = true;
}

/// An empty list whose pinned row is hidden; shown only while its tab is selected.
template <class List, class Row>
void ResetList(List& list, bool selected, std::shared_ptr<Row> hiddenRow) {
    list.Disabled = !selected;
    list.EntryDatas.clear();
    list.StickyUserData = std::move(hiddenRow);
    Hide(*list.StickyViewData);
}

template <class List>
void ResetSubTabs(List& list, LeaderboardType type, LeaderboardSubType selected) {
    list.GlobalData = SubTab(type, LeaderboardSubType::Global, selected);
    list.LocalData = SubTab(type, LeaderboardSubType::Local, selected);
}

} // namespace

int LeaderboardController::Tickets() const {
    return static_cast<int>(_currency->GetCount(CurrencyType::Tickets));
}

// Puts the window into a known empty state before the events are connected. The selected tabs are
// kept in the controller, so the choice from an earlier opening is still marked.
void LeaderboardController::OnWindowBound() {
    using enum LeaderboardType;
    _state.PlayerTabData = MainTab(Players, _selectedTabType);
    // The team tab stays disabled until teams are unlocked for the player.
    _state.TeamTabData = MainTab(Teams, _selectedTabType, !_teams->IsTeamsUnlocked());
    _state.FriendTabData = MainTab(Friends, _selectedTabType);

    ResetList(*_state.PlayerData, _selectedTabType == Players, HiddenLeaderboardRow());
    ResetSubTabs(*_state.PlayerData, Players, _selectedSubType);
    ResetList(*_state.TeamData, _selectedTabType == Teams, HiddenLeaderboardTeamRow());
    ResetSubTabs(*_state.TeamData, Teams, _selectedSubType);
    ResetList(*_state.FriendData, _selectedTabType == Friends, HiddenLeaderboardRow());

    _state.InviteData = {.Disabled = true, .IsSet = true, .UniversalButtonData = {}};

    On(LeaderboardTabButton::EventTabSwitch, &LeaderboardController::OnTabSwitch);
    On(LeaderboardEntry::EventBackground, &LeaderboardController::OnRowPressed);
    On(LeaderboardTeamEntry::EventTeamPressed, &LeaderboardController::OnTeamPressed);
    On(EventFbLogIn, [this] { _facebook->FbConnect(UiBlueprintType::None); });
    On(LeaderboardEntry::EventInviteFriend, [this] { _invites->OpenController(UiBlueprintType::Leaderboard); });
    On("INVITE_FRIENDS", [this] { _share->InviteTroughFirebase(); });
    On("INVITE_FB_FRIENDS", [this] { _facebook->InviteFriends(nullptr); });
    On("FRIEND_INVITE", [this] { _facebook->InviteFriends(nullptr); });
    On("CLOSE", [this] { _orchestrator->Close<LeaderboardController>(); });
    if (!_facebook->HasFb())
        _facebook->FbLoginDone.Add(this, [this] { _facebook->FbLoginDone.Remove(this); });
    SetState(_state);
    SetStickyUser();
}

void LeaderboardController::OnOpen() {
    // The list of the tab that was left selected is shown at once, without a press on it.
    SetSelectedTabViewData();
}

void LeaderboardController::OnTabSwitch(const LeaderboardTabButtonViewData& tab) {
    if (tab.Selected)
        return;
    if (tab.Primary) {
        _selectedTabType = tab.Type;
        for (LeaderboardTabButtonViewData* main : {&_state.PlayerTabData, &_state.TeamTabData, &_state.FriendTabData})
            main->Selected = main->Type == tab.Type;
        _state.PlayerData->Disabled = tab.Type != LeaderboardType::Players;
        _state.TeamData->Disabled = tab.Type != LeaderboardType::Teams;
        _state.FriendData->Disabled = tab.Type != LeaderboardType::Friends;
    } else {
        // The global or local choice is shared by players and teams, so all four buttons are
        // updated. Choosing Local under Players also leaves Teams on Local.
        _selectedSubType = tab.SubType;
        for (LeaderboardTabButtonViewData* sub : {&_state.PlayerData->GlobalData, &_state.PlayerData->LocalData,
                                                  &_state.TeamData->GlobalData, &_state.TeamData->LocalData})
            sub->Selected = sub->SubType == tab.SubType;
    }
    // The lists already held are shown at once; the freshness check comes after and may ask for
    // newer ones.
    SetSelectedTabViewData();
    CheckDataFreshnessAndReFetch();
}

void LeaderboardController::SetSelectedTabViewData() {
    // This first value of `Disabled` rests on the friends' list of the previous build. It is
    // worked out again below, once the list has been renewed.
    _state.InviteData = {
        .Disabled = _selectedTabType != LeaderboardType::Friends || _leaderboards->FriendEntries.size() > 1,
        .IsSet = true,
    };
    // Must follow the assignment above, which replaces the whole record.
    _state.InviteData.UniversalButtonData.MessengerActive = _messenger->CanShow();
    const bool global = _selectedSubType == LeaderboardSubType::Global;
    const auto& players =
        global ? _leaderboards->PlayersEntries.GlobalEntries : _leaderboards->PlayersEntries.LocalEntries;
    // `PlayerRows` also sets `_playerStickyData`, so the pinned copy on the next line has to come
    // after it.
    _state.PlayerData->EntryDatas = PlayerRows(players, false, _playerStickyData);
    _state.PlayerData->StickyUserData = PinnedCopy(_playerStickyData);
    _state.TeamData->EntryDatas = TeamRows();
    // The pinned team gets a record of its own, for the same reason as in `PinnedCopy`. `MyTeam`
    // can be set outright because `TeamRows` keeps only a row of the player's team here.
    if (_teamStickyData) {
        auto copy = std::make_shared<LeaderboardTeamEntryViewData>();
        copy->TeamId = _teamStickyData->TeamId;
        copy->TeamName = _teamStickyData->TeamName;
        copy->TeamBadgeId = _teamStickyData->TeamBadgeId;
        copy->Position = _teamStickyData->Position;
        copy->Tickets = _teamStickyData->Tickets;
        copy->MyTeam = true;
        copy->TeamsData = _teamStickyData->TeamsData;
        _state.TeamData->StickyUserData = copy;
    } else {
        _state.TeamData->StickyUserData = HiddenLeaderboardTeamRow();
    }

    // Built anew each time, so a changed ticket count or friends' list shows up at the next
    // redraw.
    _leaderboards->FriendEntries = GetFriendEntries();
    // The player is in the list too, so one entry means no friends.
    const bool hasFriends = _leaderboards->FriendEntries.size() > 1;
    _state.InviteData.Disabled = _selectedTabType != LeaderboardType::Friends || hasFriends;
    // Without friends an empty list is passed, which drops the player's own row and the invite row
    // as well; the separate invite panel is shown in their place.
    _state.FriendData->EntryDatas =
        PlayerRows(hasFriends ? _leaderboards->FriendEntries : _emptyDataEntries, true, _friendStickyData);
    _state.FriendData->StickyUserData = PinnedCopy(_friendStickyData);
    SetState(_state);
    DirtyViews();
    // Comes last because it asks the window which rows are visible, and so needs the new rows to
    // have been handed over.
    SetStickyUser();
}

// The lists are changed in place behind the pointers in `_state`, so each one announces its own
// change.
void LeaderboardController::DirtyViews() {
    _state.FriendData->Dirtied.Invoke();
    _state.PlayerData->Dirtied.Invoke();
    _state.TeamData->Dirtied.Invoke();
}

std::vector<LeaderboardEntryData> LeaderboardController::GetFriendEntries() {
    std::vector<LeaderboardEntryData> entries;
    const auto me = _library->Get<MeUserData>();
    for (const auto& friendData : _social->Friends()) {
        if (!friendData)
            continue;
        // A friend in the player's team takes the team name and badge from the player's record, so
        // both rows show the same team. This writes into the friend's shared record, not into a
        // copy.
        if (me && friendData->TeamId == me->TeamId) {
            friendData->TeamName = me->TeamName;
            friendData->TeamBadgeId = me->TeamBadgeId;
        }
        entries.push_back({.UserData = friendData,
                           .Tickets = friendData->Tickets,
                           .Experience = friendData->VipExperience,
                           .PlayerExperience = friendData->PlayerExperience});
    }
    // The player is added after the friends, and the stable sort keeps that order on a tie. With
    // friends at 40 and 25 tickets and the player at 25, the player comes third. The experience
    // fields stay 0 here, as `PlayerRows` takes them from the currencies.
    entries.push_back({.UserData = me, .Tickets = Tickets(), .Me = true});
    std::ranges::stable_sort(entries, std::greater<>(), &LeaderboardEntryData::Tickets);
    int position = 0;
    for (LeaderboardEntryData& entry : entries)
        entry.Position = ++position;
    return entries;
}

// Builds one row for each entry, sorts and numbers them, and returns the player's own row through
// `own`. `friends` adds the invite row.
std::vector<std::shared_ptr<LeaderboardEntryViewData>>
LeaderboardController::PlayerRows(const std::vector<LeaderboardEntryData>& source, bool friends,
                                  std::shared_ptr<LeaderboardEntryViewData>& own) {
    // Cleared first, so that a list without the player does not leave the previous list's row
    // pinned.
    own.reset();
    std::vector<std::shared_ptr<LeaderboardEntryViewData>> rows;
    const auto me = _library->Get<MeUserData>();
    for (const LeaderboardEntryData& entry : source) {
        std::shared_ptr<UserData> user = entry.UserData;
        if (entry.Me && me) {
            // The player's shared record is brought up to date before the frame and the level are
            // taken from it.
            me->VipExperience = _currency->GetCount(CurrencyType::VipExperience);
            me->PlayerExperience = _currency->GetCount(CurrencyType::PlayerExperience);
            user = me;
        }
        auto row = std::make_shared<LeaderboardEntryViewData>();
        row->User = user;
        row->UserFrameData = _frames->Of(user);
        row->UserFrameData->DontClearOnDisable = entry.Me;
        row->PlayerLevel = user ? _frames->PlayerLevel(*user) : 0;
        row->Position = entry.Position;
        // The own row uses the live ticket count. It can therefore land on another place than the
        // entry's `Position`, which the numbering below replaces.
        row->TicketCount = entry.Me ? Tickets() : entry.Tickets;
        row->Me = entry.Me;
        row->DisableAddButton = entry.Me;
        if (user) {
            row->TeamId = user->TeamId;
            row->TeamName = user->TeamName;
            row->TeamBadgeId = user->TeamBadgeId;
        }
        rows.push_back(std::move(row));
    }
    // The invite row is added before the sort, so it is ranked by its ticket count and takes a
    // place number like the others. Being added last, it stays behind rows with an equal count.
    if (friends && !source.empty()) {
        auto invite = HiddenLeaderboardRow();
        invite->Disabled = false;
        invite->InviteFriendPanel = true;
        invite->InviteText = InviteText();
        rows.push_back(std::move(invite));
    }
    SortAndNumber(rows, [](const LeaderboardEntryViewData& row) { return row.TicketCount; });
    // At place 100 the player's row can be pinned; at 101 `own` stays null and `PinnedCopy` gives
    // a hidden row.
    for (const auto& row : rows)
        if (row->Me && row->Position <= PinnedUpTo)
            own = row;
    return rows;
}

// With more than one super invite friend, the text is the reward for the number of connections so
// far, or empty when there are no reward items. Otherwise it is the energy amount, the word for
// free in capitals and the energy icon, such as "+50 FREE" and the icon for an amount of 50.
std::string LeaderboardController::InviteText() {
    if (_invites->GetSuperInviteFriendCount() > 1) {
        const auto connections = _library->Get<FriendConnections>();
        // Missing connection data counts as no connections.
        const int count = connections ? static_cast<int>(connections->Connections.size()) : 0;
        const auto items = _rewards->GetRewardItems(RewardTarget::InviteFriends(count));
        return items ? _rewards->GetSingleRewardText(*items, true) : std::string();
    }
    return CompositeFormat("+{0} {1} {2}", _invites->GetSuperInviteEnergyAmount(),
                           StringExtensions::ToUpper(Localize("Free")), "<sprite name=\"Energy\">");
}

// The team counterpart of `PlayerRows`: it reads the global or local list by the selected subtab
// and leaves the player's team in `_teamStickyData` if it is within the first 100.
std::vector<std::shared_ptr<LeaderboardTeamEntryViewData>> LeaderboardController::TeamRows() {
    _teamStickyData.reset();
    const auto me = _library->Get<MeUserData>();
    const auto& source = _selectedSubType == LeaderboardSubType::Global ? _leaderboards->TeamsEntries.GlobalEntries
                                                                        : _leaderboards->TeamsEntries.LocalEntries;
    std::vector<std::shared_ptr<LeaderboardTeamEntryViewData>> rows;
    for (const auto& team : source) {
        if (!team)
            continue;
        auto row = std::make_shared<LeaderboardTeamEntryViewData>();
        row->TeamId = team->TeamId;
        row->TeamName = team->Name;
        row->TeamBadgeId = team->BadgeId;
        row->Position = team->Position;
        row->Tickets = team->NumTickets;
        row->TeamsData = team;
        row->MyTeam = me && team->TeamId == me->TeamId;
        rows.push_back(std::move(row));
    }
    // The place follows from the order by tickets and replaces the `Position` copied from the team
    // above.
    SortAndNumber(rows, [](const LeaderboardTeamEntryViewData& row) { return row.Tickets; });
    for (const auto& row : rows)
        if (row->MyTeam && row->Position <= PinnedUpTo)
            _teamStickyData = row;
    return rows;
}

// Decides for the selected tab alone whether the own row is pinned, and to which edge. Without a
// leaderboard window there is no view to ask, and the pinned row is hidden.
void LeaderboardController::SetStickyUser() {
    auto* window = Window ? dynamic_cast<LeaderboardWindow*>(Window.Get()) : nullptr;
    const auto pin = [](const auto* view, auto& data, const auto& own) {
        StickyViewData& sticky = *data.StickyViewData;
        const StickyViewData before = sticky;
        // The check for an empty list matters when the window is bound again: the rows have been
        // cleared by then, but the sticky field can still hold a row from an earlier opening.
        if (!view || !own || data.EntryDatas.empty() || view->IsUserVisible(own)) {
            Hide(sticky);
        } else {
            // The row is pinned on the side where it would be found. With place 10 at the top of
            // the view and the player at 40, it sticks to the bottom; once place 60 is at the top,
            // it sticks to the top.
            sticky.StickTo =
                view->FirstVisiblePosition() < own->Position ? StickyViewData::Edge::Bottom : StickyViewData::Edge::Top;
            sticky.Disabled = false;
        }
        // The view is told only of a real change, so repeated calls with the same outcome cause no
        // redraw.
        if (sticky.Disabled != before.Disabled || sticky.StickTo != before.StickTo)
            sticky.Dirtied.Invoke();
    };
    switch (_selectedTabType) {
    case LeaderboardType::Players:
        return pin(window ? &window->Players() : nullptr, *_state.PlayerData, _playerStickyData);
    case LeaderboardType::Teams: return pin(window ? &window->Teams() : nullptr, *_state.TeamData, _teamStickyData);
    case LeaderboardType::Friends:
        return pin(window ? &window->Friends() : nullptr, *_state.FriendData, _friendStickyData);
    }
}

std::shared_ptr<LeaderboardEntryViewData>
LeaderboardController::PinnedCopy(const std::shared_ptr<LeaderboardEntryViewData>& own) const {
    // A hidden row is used instead of null, so the list still has a record for its pinned view.
    if (!own)
        return HiddenLeaderboardRow();
    // A row's record drives one view, so the pinned copy has its own, and its own frame.
    auto copy = std::make_shared<LeaderboardEntryViewData>();
    copy->User = own->User;
    copy->UserFrameData = _frames->Of(own->User);
    copy->UserFrameData->DontClearOnDisable = true;
    copy->Position = own->Position;
    copy->TicketCount = own->TicketCount;
    copy->Me = own->Me;
    copy->TeamId = own->TeamId;
    copy->TeamName = own->TeamName;
    copy->TeamBadgeId = own->TeamBadgeId;
    copy->DisableAddButton = own->DisableAddButton;
    copy->PlayerLevel = own->PlayerLevel;
    return copy;
}

void LeaderboardController::OnRowPressed(const std::shared_ptr<LeaderboardEntryViewData>& row) {
    const auto me = _library->Get<MeUserData>();
    // Nothing opens before the profile is loaded, for a row without a user, or for the player's
    // own row.
    if (!_profile->GetProfileData() || !row || !row->User || (me && row->User->UserId() == me->UserId()))
        return;
    _orchestrator->Open<UserInfoController>(UserDataOfAStranger{row->User});
}

void LeaderboardController::OnTeamPressed(const std::shared_ptr<LeaderboardTeamEntryViewData>& row) {
    // Unlike a player's page, the team page replaces this window, which is closed as it opens.
    if (row && row->TeamsData)
        _orchestrator->OpenAndClose<TeamInfoController, LeaderboardController>(row->TeamsData);
}

void LeaderboardController::CheckDataFreshnessAndReFetch() {
    // The comparison is strict: after a fetch at 12:00 with an interval of five minutes, a new one
    // starts only once it is later than 12:05.
    if (_lastTimeFetched + _fetchInterval < ServerTime::Now())
        FetchLeaderboard();
}

// Prepares one fetched list for showing: marks or adds the player, sorts by tickets and numbers
// the places. `entries` is a copy, but its user records are shared with the source, so a
// relationship written below is seen there too.
std::vector<LeaderboardEntryData> LeaderboardController::GetEntries(std::vector<LeaderboardEntryData> entries,
                                                                    int playerPosition) {
    const auto me = _library->Get<MeUserData>();
    bool found = false;
    for (LeaderboardEntryData& entry : entries)
        if (me && entry.UserData && entry.UserData->UserId() == me->UserId()) {
            // The fetched count may lag behind, so the live one replaces it before the sort.
            entry.Tickets = Tickets();
            entry.Me = true;
            found = true;
        }
    // A player missing from the fetched rows is added, so the list holds an own row in either
    // case.
    if (!found)
        entries.push_back({.UserData = me, .Position = playerPosition, .Tickets = Tickets(), .Me = true});
    std::ranges::stable_sort(entries, std::greater<>(), &LeaderboardEntryData::Tickets);
    int position = 0;
    for (LeaderboardEntryData& entry : entries) {
        entry.Position = ++position;
        // Fetched users take over the relationship from the record the social service has for
        // them; users it does not know keep theirs.
        if (entry.UserData && !entry.Me)
            if (const auto known = _social->GetUserData(entry.UserData->UserId(), entry.UserData->FbId))
                entry.UserData->Relationship = known->Relationship;
    }
    // The list may hold only the top of the ranking. With 100 fetched rows, the player added as
    // number 101 and a server place of 5000, the entry gets 5000 instead of its place in this
    // short list. With a server place of 50, the sorted place stands.
    if (!found && static_cast<int>(entries.size()) < playerPosition)
        for (LeaderboardEntryData& entry : entries)
            if (entry.Me)
                entry.Position = playerPosition;
    return entries;
}

// Both lists receive the same `PlayerPosition`, as the data carries only one.
Leaderboards::ExtendedPlayerLeaderboardEntryData
LeaderboardController::GetBothEntries(const PlayerLeaderboardData& data) {
    return {GetEntries(data.GlobalEntries, data.PlayerPosition), GetEntries(data.LocalEntries, data.PlayerPosition)};
}

Leaderboards::ExtendedTeamLeaderboardEntryData LeaderboardController::GetBothEntries(const TeamLeaderboardData& data) {
    const auto ordered = [](std::vector<std::shared_ptr<TeamsData>> teams) {
        // Null teams must go before the sort, whose key dereferences each pointer. Only the vector
        // is copied, so the places are written into the team records that `data` shares.
        std::erase(teams, nullptr);
        SortAndNumber(teams, [](const TeamsData& team) { return team.NumTickets; });
        return teams;
    };
    return {ordered(data.GlobalEntries), ordered(data.LocalEntries)};
}

void LeaderboardController::AfterBothLeaderboardsFetched() {
    _leaderboards->FriendEntries = GetFriendEntries();
    SetSelectedTabViewData();
}

// Keeps the window tied to section 4: a signal there checks for stale data, and a signal from
// elsewhere closes the window.
void LeaderboardController::OnScreenChangedSignal(const ScreenChangedSignal&) {
    const int index = _sections->PositionIndex;
    if (index == 4) {
        CheckDataFreshnessAndReFetch();
        _cleanedUp = false;
        // Redraws only on arrival from another section, not on further signals while staying in
        // this one.
        if (_lastSectionIndex != 4)
            SetSelectedTabViewData();
    } else if (!_cleanedUp) {
        // The flag limits the closing to once for each time the section is left. Going from 4 to 2
        // and on to 1 closes the window at 2 only; a return to 4 arms it again.
        _cleanedUp = true;
        _orchestrator->Close<LeaderboardController>();
    }
    _lastSectionIndex = index;
}
