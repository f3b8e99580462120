#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "game/village/UnitInfo.h"
#include "shell/village/IVillage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class AlertService;
class AssetBundlePreloadService;
class AudioController;
class CommerceService;
class ConfigService;
class CurrenciesEvents;
class CurrencyTweens;
class EventQueue;
class EventService;
class ITreeOfLife;
class Library;
class PlayerCurrencyService;
class SignalBus;
class SpecialOfferService;
class UiOrchestrator;
class UnitHintService;
class VibrationController;
struct AdServiceSettings;
struct GameSettingsSettings;
struct PlayerCurrency;
struct UnitConstData;
struct UnitState;
struct Upgrades;
struct VillageConstData;

/// Upgrades and repairs the units of the player's village. Every step built and every repair costs coins at the
/// village's coefficient and pays one ticket in the same context; a unit's income is paid out as it is rebuilt.
class UnitUpgradeService final : public Owner, public IVillage {
public:
    struct UnitRepair {
        int Id = 0;
        int64_t Cost = 0;
    };

    /// The damaged units that a video may repair now.
    std::vector<int> AdsRepairUnits;
    /// Of the move in progress: multiplies the level-up bonus.
    int VillageLevelsAdvancedAdditionally = 0;

    /// Whole villages bought beyond the current one, which the village-completed popup moves past. They are kept in
    /// the saved village, so that a restart loses no village that was paid for.
    int VillageLevelsToAdvanceAdditionally() const;
    void SetVillageLevelsToAdvanceAdditionally(int levels);

    // Prices, in coins. None where a step or a village does not exist.
    std::optional<PlayerCurrency> GetUpgradeCost(int unitIndex) const;
    std::optional<PlayerCurrency> GetRepairCost(int unitIndex) const;
    std::optional<PlayerCurrency> GetAdRepairCost(int unitIndex) const;
    std::optional<PlayerCurrency> GetUpgradeCost(int villageID, UnitID unit) const;
    std::optional<PlayerCurrency> GetUpgradeCost(const VillageUnitID& unit) const;
    std::optional<PlayerCurrency> GetUpgradeCost(int villageID, const std::vector<UnitID>& units) const;
    /// The sum of the units' own repair prices, which is what `RepairUnits` charges.
    std::optional<PlayerCurrency> GetRepairCost(int villageID, const std::vector<UnitID>& units) const;
    int64_t GetAllVillageCost(int villageLevel) const;
    std::optional<PlayerCurrency> GetFullVillageCost(int villageLevel) const override;
    std::optional<PlayerCurrency> GetVillageFinishCost() const;
    /// `amount` at the coefficient of that village; false where no coefficient applies, and the price stays.
    std::pair<int64_t, bool> GetUpgradeCostsWithMultiplier(int villageLevel, int64_t amount) const;
    std::pair<int64_t, bool> GetUpgradeCostsWithMultiplier(int64_t amount) const;

    // Checks and counts.
    bool CanUpgradeSingleUnit(int unitId) const;
    bool CanRepairSingleUnit(int unitId) const;
    bool CanAffordUnitAdsRepair(int unitIndex) const;
    bool HasAlreadyUsedAdsRepair(int unitIndex) const;
    bool CanUseMassUpgrade() const;
    bool IsMaxUpgrade(int villageID, UnitID unit) const;
    bool VillageMaxedOut() const;
    int GetAvailableUpgradeAndFixCount() const;
    int GetCurrentUpgradeCount() const;
    int GetMaxUpgradeCount() const;
    static bool GetUnblockWhileUpgrading(const std::vector<UnitState>& units, const std::vector<UnitConstData>& rows);
    int GetVillageBuildingCount(int villageLevel) const;
    int GetRepairableUnitCount() const;

    // Lists, appended to the buffer.
    int GetUpgradableUnits(std::vector<UnitID>& buffer) const;
    bool GetAllUnits(std::vector<UnitID>& buffer) const;
    int GetRepairableUnits(std::vector<UnitID>* buffer) const;
    /// The steps that a buyer takes with that many coins, always the cheapest next.
    int GetUnitsPlayerCanAfford(const PlayerCurrency& available, std::vector<UnitID>* buffer) const;

    // Actions.
    void UpgradeSingleUnit(int unitId) override;
    void FixSingleUnit(int unitId) override;
    void RewardedFixSingleUnit(int unitId);
    bool UpgradeUnits(const std::vector<UnitID>& input);
    bool RepairUnits(const std::vector<UnitID>& input);
    void IapRepairUnits(const std::vector<UnitID>& input);
    int BuildCompleteLocations(int num);
    void CheckAdsRepairUnits();
    void BuildEventCheck(int steps);
    void AddIncomeCoinsAndReset(int unitId);
    void SendUpgradeEvent(int unitId, bool damaged, int unitLevel, int villageLevel, int64_t cost,
                          std::string_view result);

    void RestoreUnitsPurchased() override;
    bool LevelUpFlowInProgress() const override;

private:
    std::shared_ptr<VillageConstData> CostRow(int villageLevel) const;
    std::shared_ptr<VillageConstData> CyclicRow() const;
    int CyclicIndex(int villageLevel) const;
    void OutOfCoins();
    void RepairOne(int unitId, const PlayerCurrency& price, std::string_view result, bool coins);
    /// The upgrades, while the unit is one of them and damaged.
    std::shared_ptr<Upgrades> WithDamagedUnit(int unitId) const;
    /// A unit of a batch repair, once paid: its ticket, its state, and what follows a repair.
    void MarkRepaired(Upgrades& upgrades, int unitId);

    Inject<Library> _library;
    Inject<CommerceService> _commerce;
    Inject<ConfigService> _config;
    Inject<GameSettingsSettings> _settings;
    Inject<AdServiceSettings> _adSettings;
    Inject<PlayerCurrencyService> _currencies;
    Inject<CurrencyTweens> _tweens;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<EventQueue> _eventQueue;
    Inject<EventService> _events;
    Inject<SignalBus> _signal;
    Inject<AudioController> _audio;
    Inject<VibrationController> _vibration;
    Inject<SpecialOfferService> _offers;
    Inject<AlertService> _alerts;
    Inject<UiOrchestrator> _orchestrator;
    Inject<ITreeOfLife> _tol;
    Inject<AssetBundlePreloadService> _preload;
    Inject<UnitHintService> _hints;
    Inject<class LevelupBonusController> _levelUp;
    Inject<class RestoreUnitsController> _restore;
    /// The village screen holds a built unit's income badge and its ticket until the build animation has played.
    Inject<class VillageController> _village;
};
