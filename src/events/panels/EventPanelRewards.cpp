/*
 * Turns what an event pays into display rows, each a currency with ready-made amount text, either
 * from one stage's reward or from a list of currencies. The two list conversions share
 * TryConvertShared and part ways only over a currency it does not handle. Nothing is kept between
 * calls: the caller says whether toolboxes may show, and gets a new vector back. Rows leave here
 * with Count still 0, since only the text is meant to be shown.
 */
#include "events/panels/EventPanelRewards.h"

#include "core/extensions/NumberExtensions.h"
#include "data/currency/PlayerCurrency.h"
#include "events/core/EventReward.h"
#include "ui/localization/Localization.h"

using NumberExtensions::CalculateReward;

namespace {

using RewardRows = std::vector<EventPanelCustomRewardViewData>;

// Bronze is also the answer for a chest type that has no case of its own.
CurrencyType ChestCurrency(ChestType chest) {
    switch (chest) {
    case ChestType::GOLD: return CurrencyType::ChestGold;
    case ChestType::SILVER: return CurrencyType::ChestSilver;
    default: return CurrencyType::ChestBronze;
    }
}

std::string ToolboxAmount(int64_t count) {
    return Localization::Instance().GetShortestLocalizedAmount({CurrencyType::ToolBoxRegular, count});
}

/// Converts the currencies that both lists show alike, toolboxes left out or not; false for the others.
bool TryConvertShared(const PlayerCurrency& item, bool withToolboxes, RewardRows& rows) {
    switch (item.Type) {
    case CurrencyType::Coins: rows.push_back({.Type = item.Type, .Amount = CalculateReward(item.Count, true)}); break;
    case CurrencyType::Energy:
    case CurrencyType::VipExperience:
    case CurrencyType::TeamToken:
    case CurrencyType::Bucks:
    case CurrencyType::SpinToken:
        rows.push_back({.Type = item.Type, .Amount = CalculateReward(item.Count, false)});
        break;
    case CurrencyType::ChestBronze:
    case CurrencyType::ChestSilver:
    case CurrencyType::ChestGold: rows.push_back({.Type = item.Type}); break;
    case CurrencyType::ToolBoxRegular:
        // The result stays true even when the toolboxes are left out. With false, ConvertStageList
        // would add them after all, as a row without an amount.
        if (withToolboxes)
            rows.push_back({.Type = item.Type, .Amount = ToolboxAmount(item.Count)});
        break;
    default: return false;
    }
    return true;
}

} // namespace

RewardRows EventPanelRewards::ConvertRewards(const EventReward& reward, bool withToolboxes) {
    RewardRows rows;
    // Amounts of zero or less give no row. The list conversions do not check this: an item with a
    // Count of 0 still gets its row there.
    const auto plain = [&rows](CurrencyType type, int64_t amount) {
        if (amount > 0)
            rows.push_back({.Type = type, .Amount = CalculateReward(amount, false)});
    };
    // The order of these steps is the order of the rows. Coins 0, Energy 25 and a gold chest give
    // two rows, Energy and then ChestGold.
    if (reward.Coins > 0)
        rows.push_back({.Type = CurrencyType::Coins, .Amount = CalculateReward(reward.Coins, true)});
    plain(CurrencyType::Energy, reward.Energy);
    if (reward.Chest)
        rows.push_back({.Type = ChestCurrency(*reward.Chest)});
    plain(CurrencyType::VipExperience, reward.Experience);
    if (reward.ToolboxRegular > 0 && withToolboxes)
        rows.push_back({.Type = CurrencyType::ToolBoxRegular, .Amount = ToolboxAmount(reward.ToolboxRegular)});
    plain(CurrencyType::TeamToken, reward.TeamToken);
    plain(CurrencyType::Bucks, reward.Bucks);
    plain(CurrencyType::SpinToken, reward.SpinToken);
    plain(CurrencyType::Rolls, reward.Rolls);
    if (!reward.MysteryBox.empty())
        rows.push_back({.Type = CurrencyType::MysteryBox});
    return rows;
}

RewardRows EventPanelRewards::ConvertStageList(const std::vector<PlayerCurrency>& rewards, bool withToolboxes) {
    RewardRows rows;
    for (const PlayerCurrency& item : rewards)
        if (!TryConvertShared(item, withToolboxes, rows))
            rows.push_back({.Type = item.Type});
    return rows;
}

RewardRows EventPanelRewards::ConvertRewardsToViewData(const std::vector<PlayerCurrency>& rewards, bool withToolboxes) {
    RewardRows rows;
    for (const PlayerCurrency& item : rewards) {
        if (TryConvertShared(item, withToolboxes, rows))
            continue;
        // Rolls carry their amount here, while ConvertStageList shows them without one.
        if (item.Type == CurrencyType::Rolls)
            rows.push_back({.Type = item.Type, .Amount = CalculateReward(item.Count, false)});
        else if (item.Type == CurrencyType::MysteryBox)
            rows.push_back({.Type = item.Type});
    }
    return rows;
}
