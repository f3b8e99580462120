#pragma once

#include "data/configs/ConfigWrapper.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"

#include <memory>
#include <optional>

class ConfigManifestService;
class EventQueue;
class IServer;
class Library;
class SignalBus;
struct RequestError;

/// The server has confirmed or replaced the configuration.
struct ConfigLoadedSignal {};

/// Fetches the server's configuration, which is kept on the device between runs, and reads its blocks.
/// A getter gives nothing while its block is not configured.
class ConfigService : public Owner {
public:
    static constexpr int TASKS_COMPLETED_FOR_CONFIG = 6;
    static constexpr int SPINS_NEEDED_FOR_RAID_COEF = 69;
    static constexpr int SPINS_NEEDED_FOR_ATTACK_COEF = 62;
    static constexpr int SPINS_NEEDED_FOR_SPINNER_VALUES = 75;

    /// `identifier` is that of the configuration which the device holds, or "-1".
    void FetchFromServer(std::vector<std::string> groups, std::string identifier);

    /// Replaces the shop's coin packs with the configured ones: all of them, or none.
    bool TryApplyShopDataConfig();

    /// Null until the caches are loaded.
    std::shared_ptr<ConfigWrapper::ConfigData> GetConfig() const;

    std::optional<ConfigWrapper::Store> GetStoreConfigById(CurrencyType type, int id) const;
    std::optional<ConfigWrapper::Store> GetStoreConfigByProductId(CurrencyType type, int productId) const;
    /// Nothing until `ShouldUseConfig`.
    std::optional<ConfigWrapper::Multipliers> GetMultiplierConfig() const;
    std::optional<ConfigWrapper::EnergyConfig> GetEnergyConfig() const;
    /// These two are given even while all their coefficients are 0.
    std::optional<ConfigWrapper::BonusSpins> GetBonusSpinsConfig() const;
    std::optional<ConfigWrapper::BonusSpinsPacks> GetBonusSpinsPackConfig() const;
    std::optional<ConfigWrapper::DynamicSpinListConfig> GetDynamicListConfig(std::string_view type) const;
    std::optional<ConfigWrapper::DynamicSpinListEnergyConfig> GetDynamicListEnergyConfig(int purchases) const;
    std::vector<EventGenerationRequirement> GetEventGenerationConfig() const;
    std::optional<ConfigWrapper::AdsConfigNew> GetAdsConfig() const;
    std::optional<ConfigWrapper::AdsRewardData> GetAdsConfigNew(std::string_view adType, int villageLevel) const;
    std::optional<ConfigWrapper::UpgradeCostsConfig> GetUpgradeCostsConfig() const;
    std::optional<ConfigWrapper::PyramidQuestConfig> GetPyramidQuestConfig() const;
    std::optional<ConfigWrapper::TeamsConfig> GetTeamsConfig() const;
    std::optional<ConfigWrapper::CurrencyConfig> GetCurrencyConfig() const;
    std::vector<ConfigWrapper::RestoreUnitConfig> TryGetRestoreUnitsConfig() const;
    // The choice of a bet by configuration is switched off.
    std::optional<ConfigWrapper::BetUnlockConfig> GetBetAutoSelectConfig(int /*betValue*/) const { return {}; }
    std::vector<ConfigWrapper::BetUnlockConfig> GetAllBetAutoSelectConfig() const { return {}; }

    // Parts of the configuration apply only from some progress on.
    bool ShouldUseConfig() const;
    int GetRaidCoefSpins() const;
    bool UseAttackCoefs() const;
    bool UseSpinnerValues() const;

private:
    void OnRequestCompleted(const ConfigWrapper::ServerResult& answer);
    void OnRequestError(const RequestError& error);
    void ReportError(int64_t code, std::string_view message);
    /// The stored blocks, or empty ones. Do not keep the reference.
    const ConfigWrapper::Config& Blocks() const;

    Inject<IServer> _server;
    Inject<Library> _library;
    Inject<SignalBus> _signals;
    Inject<EventQueue> _eventQueue;
    Inject<ConfigManifestService> _manifest;
};
