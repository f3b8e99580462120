#pragma once

#include "assets/holders/IBuildingEventArt.h"
#include "core/collections/StringHash.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/di/Service.h"
#include "engine/system/DateTime.h"
#include "events/buildingevent/BuildingEventRecords.h"
#include "events/core/rewards/EventRewardRowData.h"
#include "ui/widgets/DisplayViews.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AlertService;
class ConfigManifestService;
class CurrencyAdjustmentService;
class EventConfigService;
class IAvatarBadgePictures;
class EventQueue;
class EventService;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class PopupOrchestrator;
class RewardService;
class SignalBus;
class ToolboxService;
class UiOrchestrator;
struct ApplicationPausingSignal;
struct BuildingEventSettings;
struct CurrentScreenType;
struct EventData;
struct EventSettings;

/// The rules of the building event: its unlock, the daily free toolbox, the special reward, what buildings,
/// locations and grand levels pay, which locations are locked or completed, which buildings can be built and what
/// a location needs. Its records are the profile's `BuildingEventCache` and `SupplyCache`; a new occurrence of the
/// event resets them, but for the grand level and the seen unlock.
class BuildingEventService : public Owner, public IInitializable, public ITickable, public IBuildingEventArt {
public:
    /// The event's key among the server's unlock thresholds.
    static const StringHash BuildingEvent;
    static constexpr int BuildingEventHypeRequiredSpins = 63;
    static constexpr int BuildingEventHypeRequiredTickets = 250;

    void Initialize() override;
    void Tick() override;

    // The unlock and its popups.

    bool IsBuildEventUnlocked() const;
    int64_t GetBuildingEventTicketRequirement() const;
    bool CanShowBuildingEventHype() const;
    /// Whether the side panel points at the event's badge.
    bool HaveBuildEventPointer() const;
    bool TryShowBuildingEventUnlocked();
    bool IsBuildingEventSession() const;

    // The free toolbox and the special reward.

    bool IsFreeRewardClaimable() const;
    TimeSpan TimeLeftForFreeReward() const;
    void TryClaimFreeRewards();
    bool TryGetNextSpecialReward(ToolboxRewardRequirements& requirement) const;
    bool CheckIfSpecialRewardRequirementCompleted(int goal) const;
    void ClaimSpecialReward();
    void UpdateSpecialRewardProgress(int amount);
    /// The daily refresh of the special reward, at 06:00 of the local day after the last one.
    void ValidateSpecialReward();
    /// The moment of the next daily refresh, on the local clock.
    DateTime NextSpecialRewardRefresh() const;

    // Rewards.

    bool TryGetLocationReward(const BuildingEventLocationData& location, std::vector<PlayerCurrency>& rewards) const;
    bool TryGetBuildingReward(const BuildingEventBuildingData& row, std::vector<PlayerCurrency>& rewards) const;
    bool GetGrandRewardByLevel(int level, std::vector<PlayerCurrency>& buffer) const;
    void GetGrandRewards(std::vector<PlayerCurrency>& rewards, int level) const;
    float GetGrandPrizeProgress() const;
    EventSimpleRewardEntryViewData GetRewardEntry(const PlayerCurrency& currency, bool fullItemNames) const;

    // Locations and buildings.

    bool CheckIfLocationLocked(const BuildingEventLocationData& location) const;
    bool CheckIfLocationCompleted(const BuildingEventLocationData& location, int level) const;
    bool CheckIfLocationCompleted(int locationId, int level) const;
    bool CheckIfAllLocationCompleted() const;
    bool GetLocationLevel(const BuildingEventLocationData& location, int& level) const;
    bool CheckIfLocationHasNotifications(const BuildingEventLocationData& location) const;
    std::string GetLocationName(int locationId) const;
    int GetMaxBuildingLevel() const;
    bool TryGetBuildingDatas(const BuildingEventLocationData& location,
                             std::vector<BuildingEventBuildingData>& rows) const;
    bool TryGetBuildingData(const BuildingEventBuilding& building, BuildingEventBuildingData& row) const;
    std::vector<BuildingEventBuildingData> GetAllLevelBuildingDataForLocation(int locationId) const;
    int GetBuildingUpgradedLevel(int locationId, int buildingId) const;
    int GetBuiltBuildingLevel(const BuildingEventBuilding& building) const;
    bool CheckIfBuildingBuildable(const BuildingEventBuildingData& row) const;
    /// "New" for an affordable next level, "Ready" for an affordable level already built.
    bool GetNotificationData(const BuildingEventBuildingData& row, SimpleUiTextViewData& text) const;
    bool GetBuildableBuilding(BuildingEventBuildingData& row) const;
    void IncreaseBuildingLevels();

    // Supplies.

    bool GetSupplyDataById(int id, SupplyData& supply) const;
    int GetSupplyAmountById(int id) const;
    bool HasEnoughSupplies(const std::vector<SimpleSupply>& required) const;
    void GetBuildingsWithSupply(int supplyId, std::vector<BuildingEventBuildingData>* rows) const;
    std::vector<SupplyData> GetAllSuppliesForSpecificLocation(const BuildingEventLocationData& location,
                                                              SupplyType type,
                                                              const std::vector<SupplyData>& excluded) const;
    /// The supplies of the first two buildings, once per occurrence.
    void GiveDefaultSupplies();
    /// A new occurrence of the event starts its progress afresh.
    void ResetEventData(const EventData& eventData);

    /// The building, location and grand levels, in table order; filled at the start.
    const std::vector<BuildingEventBuildingData>& BuildingConfig() const;
    const std::vector<BuildingEventLocationData>& LocationConfig() const;

    BuildingEventCache* Cache() const;
    SupplyCache* Supplies() const;
    int Theme() const;
    bool HasSavedState() const override;
    bool PlaysBoardGame() const;

private:
    void OnApplicationPaused(const ApplicationPausingSignal& signal);
    const BuildingEventAddOnData* AddOn() const;
    std::vector<ToolboxRewardRequirements> Requirements() const;
    void AppendAdjusted(const std::vector<PlayerCurrency>& source, std::vector<PlayerCurrency>& rewards) const;
    const BuildingEventCache::LocationData* SavedLocation(int locationId) const;

    mutable std::vector<BuildingEventBuildingData> _buildingConfig;
    mutable std::vector<BuildingEventLocationData> _locationConfig;
    bool _previousFreeGiftState = false;
    bool _buildingEventSession = false;

    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<BuildingEventSettings> _settings;
    Inject<EventService> _events;
    Inject<EventConfigService> _eventConfig;
    Inject<ConfigManifestService> _manifest;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyAdjustmentService> _adjustment;
    Inject<RewardService> _rewards;
    Inject<EventSettings> _eventSettings;
    Inject<AlertService> _alerts;
    Inject<EventQueue> _eventQueue;
    Inject<ToolboxService> _toolboxes;
    Inject<UiOrchestrator> _orchestrator;
    Inject<CurrentScreenType> _currentScreen;
    Inject<MainMechanicService> _mainMechanic;
    InjectOptional<class ISlotMachine> _slotMachine;
    Inject<PopupOrchestrator> _popups;
    Inject<IAvatarBadgePictures> _badges;
    Inject<class Random> _random;
};

/// Bound once beside the event's services; it keeps none of its own.
class SupplyService {
    Inject<BuildingEventService> _buildingEvent;
    Inject<ToolboxService> _toolboxes;
};
