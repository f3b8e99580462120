#pragma once

#include "data/currency/CurrencyType.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"
#include "engine/system/TimeSpan.h"
#include "net/hub/HubPushes.h"
#include "shell/footer/FooterSources.h"
#include "social/teams/TeamMemberEntryData.h"
#include "social/teams/TeamsData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AlertService;
class AsyncProcessor;
class ConfigManifestService;
class ConfigService;
class ConnectionService;
class TeamHubCalls;
class CurrencyAdjustmentService;
class DataLoader;
class DirectMessageService;
class EventQueue;
class EventService;
class IClock;
class IServer;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class PlayerExperienceService;
class RequestAddress;
class SignalBus;
class TeamEventService;
class UiOrchestrator;
class UserFrames;
struct DepositedCurrency;
struct EventMilestoneReachedSignal;
struct PlayerCurrency;
struct ProfileData;
struct SectionsState;
struct ServerSyncCompletedSignal;
struct TeamCacheData;
struct TeamEventUpdatedRequestSignal;
struct TeamInviteReceivedSignal;
struct TeamsSettings;
struct UserStatusChangedReceivedSignal;

/// The one service of teams, which every team window asks about the player's team. It sends the teams' requests and
/// hands each answer to the caller that asked, keeps the player's team in the saved team cache, sends chat lines,
/// pleas, donations and invitations over the hub, applies the team's pushes, and pays the free gift and the reward
/// for joining. It holds no window.
///
///     _teams->GetTeams(TeamsFilterType::Activity, [this](bool ok, auto teams, TeamsFilterType sort) { ... });
class TeamsService final : public Owner, public IInitializable, public ITickable, public ITeamSectionNews {
public:
    using TeamListCallback = std::function<void(bool, std::shared_ptr<const std::vector<TeamsData>>)>;
    using BrowseCallback = std::function<void(bool, std::shared_ptr<const std::vector<TeamsData>>, TeamsFilterType)>;
    using TeamCallback = std::function<void(bool, std::shared_ptr<TeamsData>)>;

    /// A line of the chat that ends in one of these tells of a completed collection.
    static const std::vector<std::string> SetCompletionTranslations;
    /// The count of a milestone that reports a completed bingo collection.
    static constexpr int MagicNumberCollectionCompleted = 666;
    /// Seconds from one free gift to the next.
    static constexpr int64_t TeamGiftPeriod = 43'200;
    /// Seconds for which a member who went offline still counts as online.
    static constexpr int64_t GoingOfflineSeconds = 60;

    void Initialize() override;
    void Tick() override;

    // The player's team.

    bool IsTeamsUnlocked() const override;
    bool HasTeam() const override;
    /// -1 without a team.
    int64_t GetMyTeamId() const;
    bool IsMyTeam(int64_t teamId) const;
    /// An empty team when the player has none; null without a profile.
    std::shared_ptr<TeamsData> GetMyTeamCache() const;
    bool GetProfileData(std::shared_ptr<ProfileData>& data) const;
    bool GetTeamCache(std::shared_ptr<TeamCacheData>& data) const;
    /// Keeps the team as the player's, its members by tickets, and the player's own record names it.
    void UpdateMyTeam(std::shared_ptr<TeamsData> team);
    void UpdateMyTeamIfThisIsMyTeam(const std::shared_ptr<TeamsData>& team);
    void ClearMyTeamCache();

    // Requests. Each answer reaches the caller of its own request, and an error reaches it as a failure; of searches,
    // and of browses by one sort, only the newest request is answered.

    void GetSearchTeam(const std::string& input, TeamListCallback onSearchReceived);
    /// Only the three sorts.
    void GetTeams(TeamsFilterType type, BrowseCallback callback);
    void GetTeamData(int64_t teamId, TeamCallback onTeamDataReceived);
    /// The player's own.
    void GetTeamData(TeamCallback onTeamDataReceived);
    void GetTeamHistoryLog(int64_t teamId);

    // Chat and helpers.

    /// An empty line fails at once.
    void SendChatMessage(const std::string& message, std::function<void(bool, int64_t)> callback);
    /// Within `SpamTimeSeconds` of the last guarded action: an alert, and true.
    bool CheckUserSpamming();
    std::string GetReadableTime(DateTime time, bool showLiteralNow) const;
    /// Unix seconds; 0 is no time.
    std::string GetReadableTime(int64_t time, bool showLiteralNow) const;

    // Pleas and donations.

    /// False, with an alert, while the cooldown runs or the last plea is open. `failureCallback` hears of a plea that
    /// was sent but that the hub refused or never answered.
    bool RequestEnergy(std::function<void()> successCallback, std::function<void()> failureCallback = {});
    bool CanRequestEnergy() const;
    TimeSpan GetRequestEnergyTimeLeft() const;
    DateTime GetNextRequestEnergyTime() const;
    bool IsMyEnergyRequestActive() const { return _energyRequestActive; }
    void UpdateEnergyRequestState(bool state) { _energyRequestActive = state; }
    /// False, with an alert, without donations left today or for a plea given to already.
    bool DonateEnergy(int64_t id, std::function<void(bool)> callback);
    /// Fills a plea with what it lacks, without any check.
    bool AutoDonateMaxEnergy(int64_t id, int64_t missingEnergy, std::function<void(bool)> callback);
    bool CanDonateEnergy() const;
    bool AlreadyDonatedToPlea(int64_t id) const;
    bool CanDonateToThisPlea(int64_t id) const { return !AlreadyDonatedToPlea(id); }
    /// Clears the plea row's `CanDonate` when the player has given to it already.
    template <class PleaViewData>
    void ValidatePleaStatus(int64_t id, PleaViewData& viewData) const {
        if (AlreadyDonatedToPlea(id))
            viewData.CanDonate = false;
    }
    /// Marks the plea as helped when the push tells of the player's own donation.
    bool TryAddPleaHelp(const PleadUpdatedRequest& plead);
    /// On a new day, the day's donations again.
    void TryResetDailyDonationAmount();
    /// A plea of the loaded history: pays what the player's own plea has gained.
    void UpdateMyPlead(const ChatMessageEntry& data);
    /// A push about the player's own plea: pays what it has gained. Another plea's push changes nothing, and a
    /// lower progress than the one paid is no gain.
    void UpdateMyPlead(int64_t pleaId, int64_t newAmount, const std::string& userId, bool autoDonation);
    void UpdatePleadDonors(const std::vector<PleadDonor>& donors);
    void UpdatePleadDonors(const std::string& userId, int64_t amount);
    /// Lives, or in the "board_game" group rolls.
    CurrencyType PleaCurrency() const;

    // Presence and pushes.

    void UserStatusChanged(const UserStatusChangedReceivedSignal& signal);
    void SetOnlineStatusLocally(const std::string& userId, bool online);
    void SetRoleLocally(const std::string& userId, TeamMemberRole role);
    bool UpdateOnlineMemberCount();
    int GetOnlineMemberCount() const;
    bool IsUserOnline(const std::string& userId) const;
    void OnDepositedCurrency(const DepositedCurrency& signal);
    void OnTeamEventUpdatedRequest(const TeamEventUpdatedRequestSignal& signal);
    void OnEventMilestoneReached(const EventMilestoneReachedSignal& signal);
    void UpdateEventPoints(int64_t teamEventId, int64_t points, std::function<void(bool)> callback = {});
    void UpdateEventMilestone(int64_t teamEventId);
    bool IsPlayerEligibleForTeamEvent(DateTime eventStartTime) const { return true; }
    bool IsThisMessageAboutCompletingASet(const std::string* message) const;
    /// The side buttons of the teams screen.
    void GetFooterNotifications(std::string& donationsAvailableNotification,
                                std::string& energyRequestAvailableNotification,
                                std::string& unreadMessagesNotification, std::string& usersOnlineNotification) const;
    /// The footer's teams button.
    void GetFooterNotifications(bool& hasChatNotification, bool& hasDmNotification,
                                std::string& teamTokenNotification) const override;
    int GetMyBingoRank() const;

    // The free gift, the join reward and invitations.

    bool CanClaimTeamGift(int64_t& secondsLeft) const override;
    bool HasBingoNumbersEarned() const override;
    void GetTeamGiftRewards(std::vector<PlayerCurrency>& rewards) const;
    void ClaimTeamGift(const std::vector<PlayerCurrency>& rewards);
    /// Clears the badge's `Disabled` when the gift can be claimed.
    template <class BadgeViewData>
    bool GetTeamFreeGiftBadgeData(BadgeViewData& viewData) const {
        int64_t secondsLeft = 0;
        if (!CanClaimTeamGift(secondsLeft))
            return false;
        viewData.Disabled = false;
        return true;
    }
    bool GetTeamJoinReward(std::vector<PlayerCurrency>& rewards) const;
    bool TryRedeemJoinReward();
    void TryShowTeamJoinPopupFlow(bool showIntro);
    bool TryShowTeamJoinReward();
    void CheckIntroPopup();
    void SendTeamInvite(const UserData& user, std::function<void(bool)> callback);
    void RejectInvite(const TeamInviteReceivedRequest& request);
    void HandleTeamInvites(const TeamInviteReceivedSignal& signal);
    void AddInviteIfTeamIsUnq(const TeamInviteReceivedRequest& invite);
    void CheckOfflineInvites();
    int64_t GetInviteDate(int64_t inviteId);

    // The member list, roles and users.

    /// Sets the team's tickets and member count too.
    TeamMemberEntryList PopulateTeamMembersData(TeamsData& teamData);
    static TeamMemberEntryList SortAndUpdatePositions(TeamMemberEntryList rows);
    static bool SortMembersByActivity(const std::vector<TeamMemberData>& members,
                                      std::vector<TeamMemberData>& sortedMembers);
    bool IsOwner() const;
    bool IsOwner(const std::string& userId) const;
    bool IsAdmin() const;
    bool IsAdmin(const std::string& userId) const;
    bool TeamIsOpenOrIsAdminOrOwner() const;
    bool WillTheTeamBeLeftLeaderlessIfILeave() const;
    bool GetTeamMemberById(const std::string& userId, std::shared_ptr<UserData>& data) const;
    bool CheckIfUserInMyTeam(const std::string& userId) const;
    std::shared_ptr<UserData> GetUserDataById(const std::string& userId, bool returnNullIfNotFound) const;
    std::optional<std::string> GetUserFbIdById(const std::string& userId) const;

    /// Invitations from other teams, one a team, oldest first.
    std::vector<TeamInviteReceivedRequest> ReceivedInvites;
    /// Members who have left, so that older chat lines still show them.
    std::map<std::string, std::shared_ptr<UserData>> PastUsers;
    /// Unix seconds at which members who went offline stop counting as online.
    std::vector<int64_t> MembersGoneOfflineTimes;

private:
    struct TeamsConfigValues {
        int SpinRequestCooldownInMinutes = 0;
        int MaxPleadEnergyAmount = 0;
        int DonationEnergyGain = 0;
    };
    /// The server's three values when it gives any, else the settings'.
    TeamsConfigValues PleaValues() const;
    std::shared_ptr<TeamCacheData> Cache() const;
    std::string MyUserId() const;
    TeamMemberData* FindMember(const std::string& userId) const;
    bool HasRole(const std::string& userId, TeamMemberRole role) const;
    void OnServerSynced(const ServerSyncCompletedSignal& signal);
    void OnHistoryAnswer(const TeamHistoryData& history);
    void OnHistoryError(int64_t code, const std::string& message);
    void ReportRequestError(const RequestAddress& address, int64_t code, const std::string& message);
    using TeamListAnswer = std::function<void(bool, std::shared_ptr<const std::vector<TeamsData>>)>;
    /// Asks for a list of teams; the answer hears whether it came, and the list.
    void SendTeamList(const RequestAddress& address, std::string body, TeamListAnswer answer);
    void SendOneTeamRequest(const RequestAddress& address, std::string body, TeamCallback callback);
    void OnMyTeamAnswer(const std::string& userId, bool success, const std::shared_ptr<TeamsData>& team);
    void DepositPleaGain(int64_t increase);
    TeamMemberData NewMember(const UserStatusChangedRequest& status, TeamMemberRole role) const;
    // What a mate's change of status does; `player` tells that it is the player's own.
    void MemberLoggedOn(const UserStatusChangedRequest& status, bool player);
    void MemberLoggedOff(const UserStatusChangedRequest& status, bool player);
    void MemberJoinedTeam(const UserStatusChangedRequest& status, bool player);
    void MemberLeftTeam(const UserStatusChangedRequest& status, bool player);
    void RoleChanged(const std::string& userId, TeamMemberRole role);

    Inject<IServer> _server;
    Inject<Library> _library;
    Inject<AlertService> _alertService;
    Inject<PlayerCurrencyService> _currency;
    Inject<DataLoader> _dataLoader;
    Inject<SignalBus> _signal;
    Inject<ConnectionService> _connection;
    Inject<TeamHubCalls> _calls;
    Inject<TeamsSettings> _settings;
    Inject<EventService> _eventService;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanic;
    Inject<EventQueue> _eventQueue;
    Inject<ConfigService> _configService;
    Inject<PlayerExperienceService> _playerExperience;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<SectionsState> _sections;
    Inject<ConfigManifestService> _manifest;
    Inject<UserFrames> _userFrames;
    Inject<IClock> _clock;
    Inject<AsyncProcessor> _async;
    Inject<class TeamTournamentService> _teamTournament;
    Inject<TeamEventService> _teamEvents;
    Inject<DirectMessageService> _directMessages;
    Inject<class TeamsSocialInfoController> _socialInfo;
    Inject<class ITeamBanners> _banners;
    Inject<class BingoEventService> _bingo;

    // The newest search and browse of each sort, whose answers alone reach their callers.
    uint64_t _searchRequest = 0;
    std::map<TeamsFilterType, uint64_t> _browseRequests;
    uint64_t _requests = 0;

    DateTime _lastServerRequestTime;
    bool _energyRequestActive = false;
    bool _teamGiftAvailable = false;
    int64_t _lastSecond = -1;
    float _timeForTeamRefresh = 0;
};
