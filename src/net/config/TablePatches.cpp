#include "net/config/TablePatches.h"

#include "commerce/shop/ShopCommerceData.h"
#include "data/Library.h"
#include "data/configs/ConfigWrapper.h"
#include "economy/RewardData.h"
#include "events/core/EventConfig.h"
#include "events/core/EventStageData.h"

#include <algorithm>

namespace {

/// Replaces a table that is keyed by `Target` with its rows but the outdated ones, followed by `added`.
template <class Row, class Predicate>
bool ReplaceRows(Library& library, Predicate isOutdated, const std::vector<Row>& added) {
    using Key = decltype(Row::Target);
    const auto current = library.GetStructRepository<Row, Key>();
    if (!current)
        return false;

    std::vector<Row> rows = current->Entries();
    std::erase_if(rows, [&](const Row& row) { return isOutdated(row.Target); });
    rows.insert(rows.end(), added.begin(), added.end());
    const auto table = std::make_shared<StructReadOnlyRepository<Row, Key>>(&Row::Target);
    table->SetData(std::move(rows));
    library.Patch(table);
    return true;
}

bool IsSellable(const Library& library, const ConfigWrapper::CurrencyPack& pack) {
    const auto row = library.GetValue<ShopCommerceData, CommerceTarget>({ProductType::CoinPack, pack.ProductId});
    const bool hasCost = row && (!row->Price.IsEmpty() || !row->Sku.empty());
    return hasCost && !pack.Currencies.empty() &&
           std::ranges::all_of(pack.Currencies, [](const PlayerCurrency& amount) { return amount.Count >= 1; });
}

std::shared_ptr<EventStageData> StagesOf(const EventConfig& config) {
    const auto stages = std::make_shared<EventStageData>(EventStageData{.Type = config.Type});
    for (const RewardConfigData& stage : config.Datas) {
        stages->Amounts.push_back(stage.Points);
        stages->MinAmounts.push_back(stage.MinPoints);
        stages->Joined.push_back(stage.Joined);
    }
    return stages;
}

} // namespace

bool TablePatches::TryApplyCoinPacks(Library& library, std::span<const ConfigWrapper::CurrencyPack> packs) {
    std::vector<ShopCommerceData> added;
    for (const ConfigWrapper::CurrencyPack& pack : packs) {
        const CommerceTarget target{pack.ProductType, pack.ProductId, pack.Subtarget};
        const auto shipped = library.GetValue<ShopCommerceData, CommerceTarget>(target);
        if (!IsSellable(library, pack) || !shipped || shipped->Sku.empty())
            return false;
        added.push_back({.Sku = shipped->Sku, .Target = target, .Product = pack.Currencies, .Title = shipped->Title});
    }
    const auto isOutdated = [&](const CommerceTarget& target) {
        return std::ranges::any_of(added, [&](const ShopCommerceData& row) {
            return row.Target.Type == target.Type && row.Target.Target == target.Target;
        });
    };
    return !added.empty() && ReplaceRows(library, isOutdated, added);
}

bool TablePatches::TryApplyEventRewardConfig(Library& library, std::span<const EventConfig> configs) {
    std::vector<RewardData> added;
    for (const EventConfig& config : configs) {
        const int type = static_cast<int>(config.Type);
        for (const RewardConfigData& stage : config.Datas)
            added.push_back({{RewardSourceType::Event, type, stage.ID - 1}, stage.ToPlayerCurrency()});
        for (const FestivalAddOnData& stage : config.AddOnDatas)
            added.push_back({{RewardSourceType::EventAddOn, type, stage.ID - 1}, stage.ToPlayerCurrency()});
    }
    const auto isOutdated = [&](const RewardTarget& target) {
        return std::ranges::any_of(added, [&](const RewardData& row) {
            return row.Target.Type == target.Type && row.Target.SubType == target.SubType;
        });
    };
    return !configs.empty() && ReplaceRows(library, isOutdated, added);
}

bool TablePatches::TryApplyEventStageConfig(Library& library, std::span<const EventConfig> configs) {
    if (configs.empty() || !library.GetComponentRepository<EventStageData, TlEventType>())
        return false;

    const auto table = std::make_shared<ComponentRepository<EventStageData, TlEventType>>(&EventStageData::Type);
    for (const auto& row : library.GetAll<EventStageData, TlEventType>()) {
        const auto replaces = [&](const EventConfig& config) {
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

bool TablePatches::TryApplyPyramidRewardConfig(Library& library, std::span<const EventConfig> configs) {
    std::vector<RewardData> added;
    for (const EventConfig& config : configs) {
        if (config.Type != TlEventType::Pyramid)
            continue;
        for (const RewardConfigData& step : config.Datas)
            added.push_back({{RewardSourceType::Pyramid, step.ID}, step.ToPlayerCurrency()});
    }
    const auto isOutdated = [&](const RewardTarget& target) {
        return !added.empty() && target.Type == RewardSourceType::Pyramid;
    };
    return !configs.empty() && ReplaceRows(library, isOutdated, added);
}
