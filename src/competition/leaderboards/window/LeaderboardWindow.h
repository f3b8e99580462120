/*
 * Declares the records and views of the leaderboard window. Data flows down:
 * LeaderboardWindowViewData holds a record for each tab, list and the invite view, the window
 * passes them to its children, and LeaderboardListView splits a list's record between the pooled
 * rows, the sub-tabs and the pinned row. Questions flow up: the list views tell which rows are in
 * sight, which is what pinning the own row depends on. Records are mostly held by shared pointer,
 * and the lists use pointer identity to tell whether their rows changed.
 */
#pragma once

#include "competition/leaderboards/LeaderboardRecords.h"
#include "engine/base/Math.h"
#include "shell/players/UserFrameView.h"
#include "social/friends/gifts/GiftsWindow.h"
#include "ui/layout/SizingViews.h"
#include "ui/lists/UIGroupViewPooled.h"
#include "ui/views/ObjectUIView.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredWindow.h"

class Image;
class Label;
class SpriteSheetResourceLoader;
class TeamBadgeLoader;

/// A main tab (players, teams, friends) or a sub-tab (global, local). Its event carries this record.
struct LeaderboardTabButtonViewData {
    // True for the tab on show, which then displays its `Off` face.
    bool Selected = false;
    LeaderboardType Type = LeaderboardType::Players;
    LeaderboardSubType SubType = LeaderboardSubType::Global;
    /// A main tab; false for a sub-tab.
    bool Primary = false;
    bool Disabled = false;

    bool operator==(const LeaderboardTabButtonViewData&) const = default;
};

// One view serves main tabs and sub-tabs alike; Primary, Type and SubType in its state tell
// whoever receives the event which one was pressed.
class LeaderboardTabButton final : public UIView<LeaderboardTabButtonViewData> {
public:
    static constexpr const char* EventTabSwitch = "TAB SWITCH";

private:
    void Render() override;

    /// The raised face of a tab that can be pressed, and the face of the tab on show.
    Child<SceneObject> _on{"On"};
    Child<SceneObject> _off{"Off"};
};

/// A player's row, or the invite row at the end of the friends.
struct LeaderboardEntryViewData : ObjectViewData {
    // Null in a hidden row; the name is then empty and the add button stays off.
    std::shared_ptr<UserData> User;
    // When null, the row's frame is not touched and keeps its earlier state, so a row that must
    // show no player needs empty frame data instead.
    std::shared_ptr<UserFrameViewData> UserFrameData;
    // Places count from 1. The default 0 gets no medal, and FirstVisiblePosition uses 0 to say
    // that no row is in sight.
    int Position = 0;
    int TicketCount = 0;
    // Picks the green plate, turns a position past 100 into "..." and hides the add button.
    bool Me = false;
    // Swaps the whole `Row` object for `InvitePanel`; the other fields are still written to the
    // labels, so they must hold valid values.
    bool InviteFriendPanel = false;
    /// Below 1 for none.
    int64_t TeamId = 0;
    std::string TeamName;
    int TeamBadgeId = 0;
    int64_t TeamCups = 0;
    /// Where the row was tapped.
    Vec2 ScreenPosition;
    std::string InviteText;
    // Hides the add button whatever the relationship is.
    bool DisableAddButton = false;
    int PlayerLevel = 0;
};

// Used both for the rows in the players' and friends' groups and for the pinned row of those
// lists, so Render has to set every part from the state and rely on nothing left from an earlier
// one.
class LeaderboardEntry final : public ObjectUIView<LeaderboardEntryViewData> {
public:
    static constexpr const char* EventInviteFriend = "INVITE_FRIEND";
    static constexpr const char* EventBackground = "BACKGROUND";
    /// 12 characters or more become the first 11 and "..".
    static std::string ShownName(const UserData* user);
    /// "..." for the player's own row past 100.
    static std::string ShownPosition(int position, bool me);

    void SetState(const std::shared_ptr<LeaderboardEntryViewData>& state) override;
    // Cleans the user frame. LeaderboardEntryGroup calls it on its rows when the window closes.
    void CleanUp();

private:
    void Render() override;

    Child<SceneObject> _row{"Row"};
    Child<SceneObject> _invitePanel{"InvitePanel"};
    Child<Label> _inviteText{"InviteText"};
    Child<UserFrameView> _frame;
    Child<Label> _name{"Name"};
    Child<Label> _level{"PlayerLevel"};
    Child<Label> _position{"Position"};
    Child<Image> _medal{"Medal"};
    Child<Label> _tickets{"Tickets"};
    Child<SceneObject> _team{"Team"};
    Child<Image> _teamBadge{"TeamBadge"};
    Child<Label> _teamName{"TeamName"};
    Child<SceneObject> _add{"Add"};
    Child<Image> _panel{"Panel"};
    Inject<TeamBadgeLoader> _teamBadges;
    Inject<SpriteSheetResourceLoader> _sprites;
};

struct LeaderboardTeamEntryViewData : ObjectViewData {
    int64_t TeamId = 0;
    std::string TeamName;
    int TeamBadgeId = 0;
    int Position = 0;
    int Tickets = 0;
    // Picks the green plate. Unlike a player's own row, the team's position is written out even
    // past 100.
    bool MyTeam = false;
    // The leading :: names the global type, which the member of the same name hides inside this
    // struct.
    std::shared_ptr<::TeamsData> TeamsData;
};

class LeaderboardTeamEntry final : public ObjectUIView<LeaderboardTeamEntryViewData> {
public:
    static constexpr const char* EventTeamPressed = "LEADERBOARD_TEAM_PRESSED";

private:
    void Render() override;

    Child<Label> _position{"Position"};
    Child<Image> _medal{"Medal"};
    Child<Label> _tickets{"Tickets"};
    Child<Image> _teamBadge{"TeamBadge"};
    Child<Label> _teamName{"TeamName"};
    Child<Image> _panel{"Panel"};
    Inject<TeamBadgeLoader> _teamBadges;
    Inject<SpriteSheetResourceLoader> _sprites;
};

// Adds a clean-up to the pooled group because player rows hold user frames; team rows do not, so
// their group needs nothing more.
class LeaderboardEntryGroup final : public UIGroupViewPooled<std::shared_ptr<LeaderboardEntryViewData>> {
public:
    void CleanUp();
};

class LeaderboardTeamEntryGroup final : public UIGroupViewPooled<std::shared_ptr<LeaderboardTeamEntryViewData>> {};

/// The hidden pinned row that a list shows while its own row is in sight, or it has none.
std::shared_ptr<LeaderboardEntryViewData> HiddenLeaderboardRow();
std::shared_ptr<LeaderboardTeamEntryViewData> HiddenLeaderboardTeamRow();

// LeaderboardListView reads EntryDatas, StickyUserData and StickyViewData by name from whichever
// record it is given, so the three list records must keep these names alike.
struct PlayerLeaderboardViewData : ObjectViewData {
    std::vector<std::shared_ptr<LeaderboardEntryViewData>> EntryDatas;
    LeaderboardTabButtonViewData GlobalData;
    LeaderboardTabButtonViewData LocalData;
    // Starts as a hidden row, not as null, so the pinned view has a valid state before any own row
    // is known.
    std::shared_ptr<LeaderboardEntryViewData> StickyUserData = HiddenLeaderboardRow();
    // In the initializer the plain name would mean this member, so the type is written with ::.
    std::shared_ptr<StickyViewData> StickyViewData = std::make_shared<::StickyViewData>();
};

struct TeamLeaderboardViewData : ObjectViewData {
    std::vector<std::shared_ptr<LeaderboardTeamEntryViewData>> EntryDatas;
    LeaderboardTabButtonViewData GlobalData;
    LeaderboardTabButtonViewData LocalData;
    std::shared_ptr<LeaderboardTeamEntryViewData> StickyUserData = HiddenLeaderboardTeamRow();
    std::shared_ptr<StickyViewData> StickyViewData = std::make_shared<::StickyViewData>();
};

// Has no sub-tab records, which is why its view derives from LeaderboardListView directly.
struct FriendLeaderboardViewData : ObjectViewData {
    std::vector<std::shared_ptr<LeaderboardEntryViewData>> EntryDatas;
    std::shared_ptr<LeaderboardEntryViewData> StickyUserData = HiddenLeaderboardRow();
    std::shared_ptr<StickyViewData> StickyViewData = std::make_shared<::StickyViewData>();
};

/// A list of rows and its pinned row. Setting its state passes each part on, the rows only when they changed.
template <class ListData, class RowView, class RowGroup>
class LeaderboardListView : public ObjectUIView<ListData> {
public:
    using Row = typename decltype(ListData::EntryDatas)::value_type;

    // The state must not be null, since it is dereferenced at once. Each part is handed on here,
    // which is why Render below is empty.
    void SetState(const std::shared_ptr<ListData>& state) override {
        ObjectUIView<ListData>::SetState(state);
        // The vectors compare shared pointers, not contents. The same row objects in the same
        // order leave the group alone even if a field inside one was altered, so a changed row has
        // to arrive as a new object.
        if (_group->States != state->EntryDatas)
            _group->SetState(state->EntryDatas);
        SetTabs(*state);
        _sticky->SetState(state->StickyUserData);
        _stickyView->SetState(state->StickyViewData);
    }
    bool IsUserVisible(const Row& entry) const { return _group->IsStateVisible(entry); }
    /// The position of the first row in sight, 0 with none.
    int FirstVisiblePosition() const {
        // The group may return a null row, for instance from an empty list, so it is tested before
        // its position is read.
        const Row first = _group->FirstVisibleItem(false);
        return first ? first->Position : 0;
    }

protected:
    // Called by SetState for each new record. Lists without sub-tabs keep this empty version.
    virtual void SetTabs(const ListData&) {}

    Child<RowGroup> _group;

private:
    void Render() override {}

    // A single extra row outside the group, fed its own record, so pinning or hiding it does not
    // rebuild the list.
    Child<RowView> _sticky{"Sticky"};
    Child<StickyView> _stickyView{"StickyRect"};
};

/// A list with the global and local sub-tabs above it.
template <class ListData, class RowView, class RowGroup>
class LeaderboardTabbedListView : public LeaderboardListView<ListData, RowView, RowGroup> {
    // Private here, yet still reached, because the base calls it as a virtual method.
    void SetTabs(const ListData& state) override {
        _global->SetState(state.GlobalData);
        _local->SetState(state.LocalData);
    }

    Child<LeaderboardTabButton> _global{"Global"};
    Child<LeaderboardTabButton> _local{"Local"};
};

class PlayerLeaderboardView final
    : public LeaderboardTabbedListView<PlayerLeaderboardViewData, LeaderboardEntry, LeaderboardEntryGroup> {
public:
    void CleanUp() { _group->CleanUp(); }
};

class TeamLeaderboardView final
    : public LeaderboardTabbedListView<TeamLeaderboardViewData, LeaderboardTeamEntry, LeaderboardTeamEntryGroup> {};

class FriendLeaderboardView final
    : public LeaderboardListView<FriendLeaderboardViewData, LeaderboardEntry, LeaderboardEntryGroup> {
public:
    void CleanUp() { _group->CleanUp(); }
};

struct LeaderboardWindowViewData {
    LeaderboardTabButtonViewData PlayerTabData;
    LeaderboardTabButtonViewData TeamTabData;
    LeaderboardTabButtonViewData FriendTabData;
    // The three lists exist from the start because LeaderboardListView dereferences the record it
    // gets. A copy of this struct shares them: a change made through one copy shows in the other.
    std::shared_ptr<PlayerLeaderboardViewData> PlayerData = std::make_shared<PlayerLeaderboardViewData>();
    std::shared_ptr<TeamLeaderboardViewData> TeamData = std::make_shared<TeamLeaderboardViewData>();
    std::shared_ptr<FriendLeaderboardViewData> FriendData = std::make_shared<FriendLeaderboardViewData>();
    GiftInviteViewData InviteData;
};

// Writing `class LeaderboardController` in the base list declares the type on the spot. Including
// its header instead would be circular, as that header includes this one.
class LeaderboardWindow final : public WiredWindow<class LeaderboardController, LeaderboardWindowViewData>,
                                public IIsFocused {
public:
    void SetState(const ViewData& state) override;
    void Close() override;

    // These give out the live list views, so that the caller can ask which rows are in sight.
    PlayerLeaderboardView& Players() const { return *_players; }
    TeamLeaderboardView& Teams() const { return *_teams; }
    FriendLeaderboardView& Friends() const { return *_friends; }

private:
    Child<LeaderboardTabButton> _playerTab{"PlayersTab"};
    Child<LeaderboardTabButton> _teamTab{"TeamsTab"};
    Child<LeaderboardTabButton> _friendTab{"FriendsTab"};
    Child<PlayerLeaderboardView> _players;
    Child<TeamLeaderboardView> _teams;
    Child<FriendLeaderboardView> _friends;
    Child<GiftInviteView> _invite;
};
