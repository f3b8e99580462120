#pragma once

#include "competition/leaderboards/Leaderboards.h"
#include "competition/leaderboards/window/LeaderboardWindow.h"
#include "engine/system/DateTime.h"
#include "ui/windows/WiredController.h"

class FacebookDataProvider;
class IMessengerShare;
class InviteFriendsService;
class Leaderboards;
class Library;
class PlayerCurrencyService;
class ProfileDataService;
class RewardService;
class SectionsState;
class ShareHandler;
class SocialService;
class TeamsService;
class UiOrchestrator;
class UserFrames;
struct ScreenChangedSignal;

/// The players ranked by their tickets, on three tabs: players and teams (each global or local), and friends. Each
/// list is numbered from 1, and the player's own row is pinned to the list's edge while it is out of sight. Only the
/// friends' list has rows: it is made on the device from the friends, and no request asks for the other two.
class LeaderboardController final : public WiredController<LeaderboardWindowViewData>, public IInitializable {
public:
    static constexpr const char* EventFbLogIn = "LOG_IN";

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Leaderboard; }
    void Initialize() override {}
    void OnUpdate() override { SetStickyUser(); }

    /// Shows the selected tab's list.
    void SetSelectedTabViewData();
    /// Pins the own row of the list on show to the list's edge while it is out of sight.
    void SetStickyUser();
    /// The friends and the player, by tickets, numbered from 1.
    std::vector<LeaderboardEntryData> GetFriendEntries();
    void FriendListUpdated() { SetSelectedTabViewData(); }
    const LeaderboardWindowViewData& Shown() const { return _state; }

    // What the answers of the server would go through, had the players' and the teams' lists a request.
    void CheckDataFreshnessAndReFetch();
    void FetchLeaderboard() {}
    Leaderboards::ExtendedPlayerLeaderboardEntryData GetBothEntries(const PlayerLeaderboardData& data);
    Leaderboards::ExtendedTeamLeaderboardEntryData GetBothEntries(const TeamLeaderboardData& data);
    std::vector<LeaderboardEntryData> GetEntries(std::vector<LeaderboardEntryData> entries, int playerPosition);
    void AfterBothLeaderboardsFetched();
    void OnScreenChangedSignal(const ScreenChangedSignal& signal);

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnTabSwitch(const LeaderboardTabButtonViewData& tab);
    void OnRowPressed(const std::shared_ptr<LeaderboardEntryViewData>& row);
    void OnTeamPressed(const std::shared_ptr<LeaderboardTeamEntryViewData>& row);
    /// Rows for the players' or the friends' list; on the friends' list an invite row ends it.
    std::vector<std::shared_ptr<LeaderboardEntryViewData>> PlayerRows(const std::vector<LeaderboardEntryData>& source,
                                                                      bool friends,
                                                                      std::shared_ptr<LeaderboardEntryViewData>& own);
    std::vector<std::shared_ptr<LeaderboardTeamEntryViewData>> TeamRows();
    std::string InviteText();
    /// The player's own row for the pinned place, or a hidden row without one.
    std::shared_ptr<LeaderboardEntryViewData> PinnedCopy(const std::shared_ptr<LeaderboardEntryViewData>& own) const;
    int Tickets() const;
    void DirtyViews();

    Inject<FacebookDataProvider> _facebook;
    Inject<Leaderboards> _leaderboards;
    Inject<UiOrchestrator> _orchestrator;
    Inject<InviteFriendsService> _invites;
    Inject<SocialService> _social;
    Inject<ShareHandler> _share;
    Inject<RewardService> _rewards;
    Inject<SectionsState> _sections;
    Inject<TeamsService> _teams;
    Inject<PlayerCurrencyService> _currency;
    Inject<ProfileDataService> _profile;
    Inject<Library> _library;
    Inject<UserFrames> _frames;
    Inject<IMessengerShare> _messenger;

    std::vector<LeaderboardEntryData> _emptyDataEntries;
    LeaderboardType _selectedTabType = LeaderboardType::Players;
    LeaderboardSubType _selectedSubType = LeaderboardSubType::Global;
    LeaderboardWindowViewData _state;
    std::shared_ptr<LeaderboardEntryViewData> _playerStickyData;
    std::shared_ptr<LeaderboardEntryViewData> _friendStickyData;
    std::shared_ptr<LeaderboardTeamEntryViewData> _teamStickyData;
    bool _cleanedUp = false;
    DateTime _lastTimeFetched = DateTime::MinValue();
    TimeSpan _fetchInterval = TimeSpan::FromMinutes(1);
    int _lastSectionIndex = -1;
};
