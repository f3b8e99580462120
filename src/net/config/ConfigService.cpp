/*
 * Fetches the server's configuration, keeps it in the library and hands out its blocks. An answer
 * is copied into the stored object only when its status is Changed; then the coin packs are
 * applied and ConfigLoadedSignal is fired. The getters read through Blocks, which offers an empty
 * config while none is stored, and many of them return nullopt for a block that holds nothing. The
 * checks at the end compare the player's progress with fixed limits.
 */
#include "net/config/ConfigService.h"

#include "data/GameStats.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/config/TablePatches.h"
#include "net/requests/IServer.h"
#include "net/telemetry/EventQueue.h"

REGISTER_SERVICE(ConfigService);

namespace {

// Turns a block that holds nothing into nullopt. A type without IsEmpty counts as empty when it
// equals a default-made block, so a received block whose values all match the defaults is treated
// as absent too.
template <class Block>
std::optional<Block> IfConfigured(const Block& block) {
    if constexpr (requires { block.IsEmpty(); })
        return block.IsEmpty() ? std::nullopt : std::optional(block);
    else
        return block == Block() ? std::nullopt : std::optional(block);
}

// The first match in the order of the rows wins, and the caller gets a copy of it.
template <class Row, class Predicate>
std::optional<Row> FirstConfigRow(const std::vector<Row>& rows, Predicate matches) {
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void ConfigService::FetchFromServer(std::vector<std::string> groups, std::string identifier) {
    const ConfigWrapper::ClientConfigRequest body{std::move(groups), std::move(identifier)};
    _server->Send(Api::Config, UploadAndDownloadObjectRequest<ConfigWrapper::ServerResult>(body)
                                   .OnRequestCompleted(this, &ConfigService::OnRequestCompleted)
                                   .OnRequestError(this, &ConfigService::OnRequestError));
}

// A refusal returns early, so it stores nothing, applies no packs and fires no signal.
void ConfigService::OnRequestCompleted(const ConfigWrapper::ServerResult& answer) {
    // The status of a refusal does not reach this handler, so its code is 0.
    if (!answer.Success)
        return ReportError(0, answer.Message);

    const ConfigWrapper::ConfigData& received = answer.Result;
    _eventQueue->Enqueue("config_setup_success",
                         Json::Object({{"id", received.Identifier}, {"status", ToString(received.Status)}}));
    if (received.Status == ConfigWrapper::ClientConfigStatus::Changed) {
        // Assigns into the stored object and does not replace it, so code that already holds this
        // shared pointer sees the new values.
        if (const auto stored = GetConfig())
            *stored = received;
        if (const auto stats = _library->Get<GameStats>())
            stats->ConfigDataIdentifier = received.Identifier;
    }
    // The packs are applied before the signal, so that listeners find them in place. Both steps
    // run for an unchanged answer as well, using the config that is already stored.
    TryApplyShopDataConfig();
    _signals->Fire<ConfigLoadedSignal>();
}

void ConfigService::OnRequestError(const RequestError& error) {
    ReportError(error.Code, error.Message);
}

void ConfigService::ReportError(int64_t code, std::string_view message) {
    constexpr size_t MaxCharacters = 50;
    _eventQueue->Enqueue("config_setup_error",
                         Json::Object({{"error", code}, {"message", Utf8::Prefix(message, MaxCharacters)}}));
}

bool ConfigService::TryApplyShopDataConfig() {
    const auto config = GetCurrencyConfig();
    // CurrencyPacks can be dereferenced here because GetCurrencyConfig returns a value only when
    // the packs are present.
    return config && TablePatches::TryApplyCoinPacks(*_library, *config->CurrencyPacks);
}

std::shared_ptr<ConfigWrapper::ConfigData> ConfigService::GetConfig() const {
    return _library->Get<ConfigWrapper::ConfigData>();
}

const ConfigWrapper::Config& ConfigService::Blocks() const {
    // Being static, the empty config can be returned by reference. A reference into the stored
    // config lives only as long as that object does, so read from it at once and do not keep it.
    static const ConfigWrapper::Config empty;
    const auto stored = GetConfig();
    return stored ? stored->Config : empty;
}

std::optional<ConfigWrapper::Store> ConfigService::GetStoreConfigById(CurrencyType type, int id) const {
    return FirstConfigRow(Blocks().Modifiers.Store, [&](const auto& row) { return row.Type == type && row.Id == id; });
}

std::optional<ConfigWrapper::Store> ConfigService::GetStoreConfigByProductId(CurrencyType type, int productId) const {
    return FirstConfigRow(Blocks().Modifiers.Store,
                          [&](const auto& row) { return row.Type == type && row.ProductId == productId; });
}

std::optional<ConfigWrapper::Multipliers> ConfigService::GetMultiplierConfig() const {
    // The only getter here that also waits for ShouldUseConfig; until then a configured block is
    // held back.
    return ShouldUseConfig() ? IfConfigured(Blocks().Modifiers.Multipliers) : std::nullopt;
}

std::optional<ConfigWrapper::EnergyConfig> ConfigService::GetEnergyConfig() const {
    return IfConfigured(Blocks().EnergyConfig);
}

std::optional<ConfigWrapper::BonusSpins> ConfigService::GetBonusSpinsConfig() const {
    // Asks whether a config is stored, not whether the block is empty, so a block of default
    // values is still returned. The getter for the packs follows the same rule.
    return GetConfig() ? std::optional(Blocks().BonusSpins) : std::nullopt;
}

std::optional<ConfigWrapper::BonusSpinsPacks> ConfigService::GetBonusSpinsPackConfig() const {
    return GetConfig() ? std::optional(Blocks().BonusSpinsPacks) : std::nullopt;
}

std::optional<ConfigWrapper::DynamicSpinListConfig> ConfigService::GetDynamicListConfig(std::string_view type) const {
    const auto& lists = Blocks().SpinListConfig.Configs;
    if (!lists)
        return std::nullopt;
    const auto list = FirstConfigRow(*lists, [&](const auto& row) { return row.Type == type; });
    // A list without steps is treated like a missing one. Only the first list of the type is
    // looked at, so a later one does not stand in for it.
    return list && !list->Steps.empty() ? list : std::nullopt;
}

std::optional<ConfigWrapper::DynamicSpinListEnergyConfig>
ConfigService::GetDynamicListEnergyConfig(int purchases) const {
    const ConfigWrapper::SpinListConfig& block = Blocks().SpinListConfig;
    std::optional<ConfigWrapper::DynamicSpinListEnergyConfig> chosen;
    // The last entry whose minimum is met wins, so the entries need ascending minimums for that to
    // be the highest one. With minimums 0, 3 and 10, 5 purchases choose the entry for 3.
    for (const auto& entry : block.EnergyConfigs) {
        if (entry.MinPurchases <= purchases)
            chosen = entry;
    }
    // The block's Configs must be present too, although the result comes from EnergyConfigs. A
    // chosen entry without configs gives nullopt and does not fall back to an earlier entry.
    return block.Configs && chosen && !chosen->Configs.empty() ? chosen : std::nullopt;
}

std::vector<EventGenerationRequirement> ConfigService::GetEventGenerationConfig() const {
    std::vector<EventGenerationRequirement> requirements;
    // Only EventRequirement is carried over; whatever else a requirement holds keeps its default.
    // Without a stored config the result is an empty list.
    for (const EventSpinConfig& entry : Blocks().SpinListConfig.EventConfigs)
        requirements.push_back({.EventRequirement = entry.Requirement.EventRequirement});
    return requirements;
}

std::optional<ConfigWrapper::AdsConfigNew> ConfigService::GetAdsConfig() const {
    return IfConfigured(Blocks().AdsExtendedConfig);
}

std::optional<ConfigWrapper::AdsRewardData> ConfigService::GetAdsConfigNew(std::string_view adType,
                                                                           int villageLevel) const {
    for (const ConfigWrapper::AdsData& ad : Blocks().AdsExtendedConfig.AdsData) {
        if (ad.Type != adType)
            continue;
        // An ad of this type without rewards ends the search, whereas one whose rewards lack the
        // level lets it go on to later ads of the type.
        if (ad.Rewards.empty())
            break;
        // The level must match exactly: a reward for level 5 is not used at level 6. The first
        // match decides, even when its empty currencies turn the answer into nullopt.
        if (auto reward = FirstConfigRow(ad.Rewards, [&](const auto& row) { return row.VillageLevel == villageLevel; }))
            return reward->Currencies.empty() ? std::nullopt : reward;
    }
    return std::nullopt;
}

std::optional<ConfigWrapper::UpgradeCostsConfig> ConfigService::GetUpgradeCostsConfig() const {
    return IfConfigured(Blocks().UpgradeCostsConfig);
}

std::optional<ConfigWrapper::PyramidQuestConfig> ConfigService::GetPyramidQuestConfig() const {
    return IfConfigured(Blocks().PyramidQuestConfig);
}

std::optional<ConfigWrapper::TeamsConfig> ConfigService::GetTeamsConfig() const {
    return IfConfigured(Blocks().TeamsConfig);
}

std::optional<ConfigWrapper::CurrencyConfig> ConfigService::GetCurrencyConfig() const {
    const ConfigWrapper::CurrencyConfig& block = Blocks().CurrencyConfig;
    return block.CurrencyPacks ? std::optional(block) : std::nullopt;
}

std::vector<ConfigWrapper::RestoreUnitConfig> ConfigService::TryGetRestoreUnitsConfig() const {
    return Blocks().RestoreUnitConfig;
}

bool ConfigService::ShouldUseConfig() const {
    const auto stats = _library->Get<GameStats>();
    // The count must be above the limit, not equal to it, unlike the spin limits below, which
    // include their own value.
    return stats && stats->AltBuildingTasksCompleted > TASKS_COMPLETED_FOR_CONFIG;
}

int ConfigService::GetRaidCoefSpins() const {
    return _manifest->InGroup(ConfigManifestService::BOARD_GAME) ? -1 : SPINS_NEEDED_FOR_RAID_COEF;
}

// Being in the group lifts the spin limit but not the need for stats: without them the answer is
// false.
bool ConfigService::UseAttackCoefs() const {
    const auto stats = _library->Get<GameStats>();
    return stats &&
           (_manifest->InGroup(ConfigManifestService::BOARD_GAME) || stats->TotalSpins >= SPINS_NEEDED_FOR_ATTACK_COEF);
}

// The group makes no difference here, unlike in UseAttackCoefs; only the spins count, and missing
// stats give false.
bool ConfigService::UseSpinnerValues() const {
    const auto stats = _library->Get<GameStats>();
    return stats && stats->TotalSpins >= SPINS_NEEDED_FOR_SPINNER_VALUES;
}
