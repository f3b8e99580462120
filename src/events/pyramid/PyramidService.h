#pragma once

#include "data/configs/PyramidMissionConfig.h"
#include "data/currency/PlayerCurrency.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "events/pyramid/PyramidSpins.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ConfigService;
class EventQueue;
class EventService;
class KilnObjectLoader;
class Library;
class PlayerCurrencyService;
class PopupHistoryService;
class PyramidSpinProvider;
class RewardService;
class SignalBus;
class UiOrchestrator;
struct PyramidData;
struct PyramidSettings;

/// A mission's reward was claimed: the machine shows the next mission's box.
struct PyramidMissionClaimed {};

/// The rules of the pyramid quest: its missions, their bets and progress, and the claim of each mission's reward.
/// The player's place is the profile's `PyramidData`.
/// It offers the event panel among the bonuses between levels, first of them.
class PyramidService : public Owner, public IInitializable {
public:
    void Initialize() override;

    bool IsPyramidQuestUnlocked() const;
    /// 0 without a record.
    int GetCurrentMissionStage() const;
    /// The server's missions when its list is sound, else those of the game's own table.
    bool GetMissions(std::vector<PyramidMissionConfig>& missions) const;
    /// Only missions of the game's own table exist; the server's row replaces the table's when its list is sound.
    std::optional<PyramidMissionConfig> GetMissionConfig(int missionId) const;
    std::optional<PyramidMissionTarget> GetMissionTarget(int missionId) const;
    std::optional<std::vector<int64_t>> GetBetValues(int missionId) const;
    std::optional<int64_t> GetMaxBetValue(int missionId) const;
    std::optional<int> GetMaxBetIndex(int missionId) const;
    bool IsMissionComplete() const;
    bool IsPyramidDone() const;
    /// Once a spin: the coins it paid, or those of the bonus wheel. True when the mission moved.
    bool ProgressMission(int64_t coinAmount, bool bonusWheel);
    void ClaimMissionAndSetNext();
    /// The mission's reward, with its coins reduced; nothing without a reward row.
    std::optional<std::vector<PlayerCurrency>> GetPyramidReward(int missionId) const;
    const PyramidSpinRewards& GetRewardMultipliers() const { return _rewards; }
    const std::vector<int>& GetBonusWheelMultipliers() const { return _rewards.BonusRewards; }
    /// Opens the event panel when it is due, and its art is at hand; `villageRecentlyFinished` says a village was just
    /// completed.
    bool TryShowPyramidPanel(bool villageRecentlyFinished);

    // The pyramid's bets, all of the current mission.
    int GetBetIndex() const;
    void SetBetIndex(int index);
    /// 1 when the mission or the entry is missing.
    int64_t GetBetValue() const;
    int64_t GetBetValue(int index) const;
    /// 1 when the mission is missing.
    int GetHighestBetIndex() const;
    int64_t GetHighestBetValue() const;
    int64_t GetLowestBetValue() const;
    /// Lowers a bet index above the highest to the highest.
    void ValidateBet();

private:
    std::shared_ptr<PyramidData> Data() const;
    bool ServerConfigValid() const;

    Inject<Library> _data;
    Inject<ConfigService> _config;
    Inject<RewardService> _rewardService;
    Inject<PlayerCurrencyService> _currency;
    Inject<EventQueue> _telemetry;
    Inject<EventService> _events;
    Inject<KilnObjectLoader> _objects;
    Inject<PopupHistoryService> _popupHistory;
    Inject<UiOrchestrator> _orchestrator;
    Inject<PyramidSpinProvider> _provider;
    Inject<PyramidSettings> _settings;
    Inject<SignalBus> _signals;
    Inject<class PopupChain> _chain;

    /// A village was completed since the panel last opened.
    bool _villageRecentlyFinished = false;

    PyramidSpinRewards _rewards;
};
