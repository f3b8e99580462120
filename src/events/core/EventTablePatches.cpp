/*
 * Turns event configurations into reward rows and stage data and patches them into the library
 * over the rows they supersede. Apply works on its own copy of the list: the settings' override
 * may rewrite one configuration, then three steps patch the event rewards, the stages and the
 * pyramid rewards. The override must run first because all three steps read the list it changes.
 * An empty list leaves the tables as they are.
 */
#include "events/core/EventTablePatches.h"

#include "data/Library.h"
#include "data/configs/OverrideData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/RewardData.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "events/core/EventConfig.h"
#include "events/core/EventStageData.h"
#include "net/config/TablePatches.h"

#include <algorithm>
#include <span>

REGISTER_SERVICE(EventTablePatches);

namespace {

// The three lists grow together, so one index means the same stage in each of them.
std::shared_ptr<EventStageData> StagesOf(const EventConfig& config) {
    const auto stages = std::make_shared<EventStageData>(EventStageData{.Type = config.Type});
    for (const RewardConfigData& stage : config.Datas) {
        stages->Amounts.push_back(stage.Points);
        stages->MinAmounts.push_back(stage.MinPoints);
        stages->Joined.push_back(stage.Joined);
    }
    return stages;
}

bool TryApplyEventRewardConfig(Library& library, std::span<const EventConfig> configs) {
    std::vector<RewardData> added;
    for (const EventConfig& config : configs) {
        // Stage IDs drop by one on their way into a reward target: ID 3 pays at index 2.
        const int type = static_cast<int>(config.Type);
        for (const RewardConfigData& stage : config.Datas)
            added.push_back({{RewardSourceType::Event, type, stage.ID - 1}, stage.ToPlayerCurrency()});
        for (const FestivalAddOnData& stage : config.AddOnDatas)
            added.push_back({{RewardSourceType::EventAddOn, type, stage.ID - 1}, stage.ToPlayerCurrency()});
    }
    // Compares type and subtype but not the stage index. When ten old stages give way to four new
    // ones, all ten are outdated, and none of the last six lingers. An event without new rows
    // keeps its old ones, and add-on rows are judged apart from stage rows.
    const auto isOutdated = [&](const RewardTarget& target) {
        return std::ranges::any_of(added, [&](const RewardData& row) {
            return row.Target.Type == target.Type && row.Target.SubType == target.SubType;
        });
    };
    return !configs.empty() && TablePatches::ReplaceRows(library, isOutdated, added);
}

/// Of two events of one type, the first gives the stages.
bool TryApplyEventStageConfig(Library& library, std::span<const EventConfig> configs) {
    if (configs.empty() || !library.GetComponentRepository<EventStageData, TlEventType>())
        return false;

    // Builds a whole new table and swaps it in at the end, starting with the rows that no
    // configuration replaces.
    const auto table = std::make_shared<ComponentRepository<EventStageData, TlEventType>>(&EventStageData::Type);
    for (const auto& row : library.GetAll<EventStageData, TlEventType>()) {
        const auto replaces = [&](const EventConfig& config) {
            // A configuration without stages replaces nothing, so the type keeps its present row.
            return config.Type == row->Type && !config.Datas.empty();
        };
        if (std::ranges::none_of(configs, replaces))
            table->Add(row);
    }
    for (const EventConfig& config : configs) {
        if (!config.Datas.empty())
            table->Add(StagesOf(config));
    }
    library.Patch(table);
    return true;
}

bool TryApplyPyramidRewardConfig(Library& library, std::span<const EventConfig> configs) {
    std::vector<RewardData> added;
    for (const EventConfig& config : configs) {
        if (config.Type != TlEventType::Pyramid)
            continue;
        // Here the ID goes into the target unshifted, unlike in the event rewards.
        for (const RewardConfigData& step : config.Datas)
            added.push_back({{RewardSourceType::Pyramid, step.ID}, step.ToPlayerCurrency()});
    }
    const auto isOutdated = [&](const RewardTarget& target) {
        // Without the check for added rows, a list that has no pyramid steps would drop every
        // pyramid reward.
        return !added.empty() && target.Type == RewardSourceType::Pyramid;
    };
    return !configs.empty() && TablePatches::ReplaceRows(library, isOutdated, added);
}

} // namespace

void EventTablePatches::Apply(std::vector<EventConfig> configs) {
    TryOverride(configs);
    TryApplyEventRewardConfig(*_library, configs);
    TryApplyEventStageConfig(*_library, configs);
    TryApplyPyramidRewardConfig(*_library, configs);
}

// Swaps the stages of the configuration whose type the settings name for the OverrideData rows.
// Its add-on rows stay, and a type that is not in the list is not added.
void EventTablePatches::TryOverride(std::vector<EventConfig>& configs) const {
    const TlEventType type = _gameSettings->Override;
    if (type == TlEventType::None)
        return;
    // Logged before the search, so the message appears even when no configuration matches.
    Log::Error("Overriding {}, Do not push ProjectContext with Override to git!", ToString(type));

    const auto config = std::ranges::find(configs, type, &EventConfig::Type);
    if (config == configs.end())
        return;
    config->Datas.clear();
    // The values are matched by position, so their order must follow the fields of
    // RewardConfigData.
    for (const auto& row : _library->GetAll<OverrideData>())
        config->Datas.push_back(
            {row->ID, row->Points, row->MinPoints, row->Joined, row->Energy, row->Experience, row->Chest, row->Coins});
}
