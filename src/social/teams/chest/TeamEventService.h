#pragma once

#include "data/currency/PlayerCurrency.h"
#include "data/kinds/TlEventType.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/DateTime.h"
#include "shell/history/HistorySources.h"
#include "social/teams/HeardTeamPoints.h"
#include "social/teams/chest/TeamChestBadgeView.h"
#include "social/teams/chest/TeamEventRecords.h"

#include <memory>
#include <string>
#include <vector>

class ConfigManifestService;
class CurrencyAdjustmentService;
class DataLoader;
class EventConfigService;
class EventQueue;
class EventService;
class Library;
class PlayerCurrencyService;
class SignalBus;
class TeamsService;
class UiOrchestrator;
struct EventData;
struct GameStats;
struct ProfileData;
struct SectionsState;
struct TeamCacheData;
struct TeamChestEventAddOnData;
struct TeamChestEventProgressData;
struct TeamEventUpdatedRequestSignal;
template <class T>
class Box;

/// The team chest: all members' points fill one shared target, and once it is full and the player has put in at least
/// `CHIPS_TO_UNLOCK_TEAM_CHEST` points of their own, the player opens the chest once. The server lists the events,
/// the player's own part of each is saved in `TeamEventCache`, the player's points go out over the hub, and the hub's
/// pushes bring everyone's points back, the player's own too.
///
/// It has its own activation, and asks nothing of the timed events' switch; its points come only from the team bingo.
class TeamEventService final : public Owner, public IInitializable, public ITeamHistory {
public:
    static constexpr int CHIPS_TO_UNLOCK_TEAM_CHEST = 10;

    void Initialize() override;

    /// Brings the saved records in line with the server's events, after every profile load.
    void ValidateTeamEvents();
    bool IsActive(TlEventType type, TeamEventData*& state);
    bool IsAnotherTeamChestRunning(const std::string& identifier) override;
    bool JoinTeamRewardRedeemed() const override;
    bool IsActive(TlEventType type) {
        TeamEventData* state = nullptr;
        return IsActive(type, state);
    }
    /// The latest date when none is active.
    DateTime GetEventEnd(TlEventType type);
    /// The sum of all contributors' points.
    int GetEventProgress(int identifier) const;
    int GetEventMaxProgress(int identifier) const;
    /// 10 at most; 0 or less once the player's points are in.
    int GetContributionNeededToUnlockTeamChest() const;
    /// The same for the chest of that event.
    int GetContributionNeededToUnlockTeamChest(int identifier) const;
    bool IsChestUnlockContributionMet() const { return GetContributionNeededToUnlockTeamChest() < 1; }
    /// A chest may be opened as soon as the team has filled it, before the event ends.
    bool CanClaimTeamEvent(int identifier) const;
    /// True, too, when the player has no record of the event.
    bool IsEventClaimed(int identifier) const;
    bool GetProgressData(int identifier, const TeamChestEventProgressData*& data) const;
    bool GetAdditionalData(int identifier, const TeamChestEventAddOnData*& data) const;
    /// What the chest pays now.
    std::vector<PlayerCurrency> GetTeamEventRewards(int identifier) const;
    static std::vector<TournamentRewardItemViewData> CreateRewardViewDatas(const std::vector<PlayerCurrency>& rewards,
                                                                           bool fullTitle);
    /// Once.
    void ClaimTeamEvent(int identifier, const std::vector<PlayerCurrency>& rewards);
    /// Sends the player's new points; the local progress follows only the server's push.
    void ProgressTeamEvent(TlEventType type, int points);
    bool GetTeamChestBadgeData(TeamChestBadgeViewData& viewData);
    /// Opens the claim popup for an ended chest that can still be claimed, on the teams section.
    bool TryCheckTeamEventRewards();
    /// After joining or founding a team.
    void TryActivateEvents();
    /// After leaving the team.
    void TryTerminateActiveEvents();
    /// The team is gone: the running chests forget their contributors.
    void ClearContributors();

private:
    void OnTeamEventUpdatedRequest(const TeamEventUpdatedRequestSignal& signal);
    /// Puts back what the hub told since, where a reload brought older points.
    void KeepHeardPoints();
    std::shared_ptr<ProfileData> GetProfileData() const;
    std::shared_ptr<TeamEventCache> Cache() const;
    bool GetTeamEventData(int identifier, TeamEventData*& record) const;
    TlEventType GetTeamEventTypeById(int identifier) const;
    std::shared_ptr<EventData> FindEvent(int identifier) const;
    const TeamEventRewardData* GetDefaultEventData(TlEventType type) const;
    bool TeamEventRequirmentsMet(const TeamEventData& record) const;
    bool InBoardGameGroup() const;
    std::string MyUserId() const;
    int ContributionNeeded(const EventData* event) const;

    Inject<Library> _library;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<EventService> _eventService;
    Inject<TeamsService> _teamsService;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signal;
    Inject<PlayerCurrencyService> _currency;
    Inject<DataLoader> _dataLoader;
    Inject<Box<ProfileData>> _profile;
    Inject<EventConfigService> _eventConfig;
    Inject<UiOrchestrator> _orchestrator;
    Inject<SectionsState> _sections;
    Inject<ConfigManifestService> _manifest;

    std::vector<TeamEventRewardData> _teamEventRewardDatas;
    /// The library's events as of the last validation, which outlive a small sync's new list. Pushes update them.
    std::vector<std::shared_ptr<EventData>> _eventDatas;
    /// What the hub's pushes told of the chests' points, put back over a reload's older figures.
    HeardTeamPoints _heard;
};
