/*
 * Looks up fixed rewards in the library's table and turns them into products, texts and view data.
 * Lookups by target pass their products through the currency adjustment, while `GetRewards` leaves
 * that choice to its caller. Membership of the board game group changes how energy is presented,
 * in the closest-row lookup and in the icon tag. The title helpers use no service state, so view
 * data can be built without an instance.
 */
#include "economy/rewards/RewardService.h"

#include "core/extensions/NumberExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/di/Service.h"
#include "ui/localization/Localization.h"

REGISTER_SERVICE(RewardService);

namespace {

std::string FullRewardTitle(const PlayerCurrency& reward) {
    const Localization& texts = Localization::Instance();
    // A chest is named as a single one, whatever its count.
    if (reward.IsChest())
        return texts.GetLocalizedText({reward.Type, 1});
    if (reward.Type == CurrencyType::Energy)
        return Format("{} {}", reward.Count, texts.NameAfter(reward.Count, "Spin", "Spins"));
    // Coins skip the localized name and fall through to the plain number, as does a currency whose
    // text comes back empty.
    const std::string named = reward.Type == CurrencyType::Coins ? "" : texts.GetLocalizedText(reward);
    return named.empty() ? NumberExtensions::PrettyString(reward.Count) : named;
}

// Chests and toolboxes read as a multiple, so three give "x3". The listed currencies take the
// shortest localized form, and the rest a plain number.
std::string ShortRewardTitle(const PlayerCurrency& reward) {
    if (reward.IsChest() || reward.IsToolbox())
        return Format("x{}", reward.Count);
    using enum CurrencyType;
    const bool shortened =
        reward.Type == Coins || reward.Type == ShieldMinutes || reward.Type == SuperUndo || reward.Type == Undo;
    return shortened ? Localization::Instance().GetShortestLocalizedAmount(reward)
                     : NumberExtensions::PrettyString(reward.Count);
}

} // namespace

std::span<const RewardData> RewardService::Rows() const {
    const auto table = _library->GetStructRepository<RewardData, RewardTarget>();
    // A missing table reads as an empty one, so the scans need no check of their own.
    return table ? table->Entries() : std::span<const RewardData>();
}

// Takes the products by value: the adjustment is written to this copy, and the table's rows keep
// their original amounts.
std::vector<PlayerCurrency> RewardService::Reduced(std::vector<PlayerCurrency> products) const {
    for (PlayerCurrency& product : products)
        product = _adjustment->ReduceCoinAmount(product);
    return products;
}

bool RewardService::PlaysBoardGame() const {
    return _manifest->InGroup("board_game");
}

std::optional<RewardData> RewardService::GetReward(const RewardTarget& target) const {
    auto row = _library->GetValue<RewardData, RewardTarget>(target);
    if (row)
        row->Product = Reduced(row->Product);
    return row;
}

std::optional<std::vector<PlayerCurrency>> RewardService::GetRewardItems(const RewardTarget& target) const {
    auto row = GetReward(target);
    // An absent row gives `nullopt`, which differs from a row that pays an empty list. The product
    // can be moved out because the row is local.
    return row ? std::optional(std::move(row->Product)) : std::nullopt;
}

std::optional<std::vector<PlayerCurrency>> RewardService::GetClosestRewardItems(const RewardTarget& target) const {
    // The table keeps such rows together, in ascending order.
    const RewardData* reached = nullptr;
    // With rows at sub-targets 10, 20 and 50, a target of 30 passes 10 and 20, stops at 50 and
    // returns the row for 20. A target of 5 stops at 10 with nothing reached.
    for (const RewardData& row : Rows()) {
        // Putting the row's own sub-target into the compared key leaves just the other three
        // fields to decide whether the row belongs to the group.
        const bool isAlike =
            row.Target == RewardTarget{target.Type, target.SubType, target.Target, row.Target.SubTarget};
        if (isAlike && row.Target.SubTarget <= target.SubTarget)
            reached = &row;
        else if (isAlike || reached)
            break;
    }
    if (!reached)
        return std::nullopt;
    std::vector<PlayerCurrency> items = Reduced(reached->Product);
    // Board game players get the same count as rolls in place of energy. This happens on the
    // reduced copy, after the lookup.
    for (PlayerCurrency& item : items)
        if (item.Type == CurrencyType::Energy && PlaysBoardGame())
            item = PlayerCurrency::Rolls(item.Count);
    return items;
}

std::vector<RewardData> RewardService::GetRewards(RewardSourceType type, bool reduce) const {
    std::vector<RewardData> rewards;
    // Rows keep the order of the table. Without `reduce` the amounts are those written in it.
    for (const RewardData& row : Rows())
        if (row.Target.Type == type)
            rewards.push_back({row.Target, reduce ? Reduced(row.Product) : row.Product});
    return rewards;
}

bool RewardService::CheckIfEventContainsCurrency(TlEventType type, CurrencyType currency) const {
    const auto pays = [currency](const PlayerCurrency& product) {
        // The search goes one level deep: a mystery box's direct contents count, but not the
        // contents of a box inside it.
        return product.Type == currency ||
               (product.Type == CurrencyType::MysteryBox &&
                std::ranges::count(product.ExtraCurrency, currency, &PlayerCurrency::Type) > 0);
    };
    // Types alone are compared, so the amounts need no reduction here.
    return std::ranges::any_of(Rows(), [&](const RewardData& row) {
        return row.Target.Type == RewardSourceType::Event && row.Target.SubType == static_cast<int>(type) &&
               std::ranges::any_of(row.Product, pays);
    });
}

// An empty tag marks a reward that has no icon, which `GetSingleRewardText` relies on to pass over
// it.
std::string RewardService::IconTag(const PlayerCurrency& reward) const {
    switch (reward.Type) {
    case CurrencyType::Coins: return R"(<sprite name="IcoCoin">)";
    case CurrencyType::Energy:
        return PlaysBoardGame() ? StringExtensions::ToUpper(Localize("Rolls")) : R"(<sprite name="Energy">)";
    case CurrencyType::ShieldMinutes: return R"(<sprite name="Shield">)";
    default: return reward.IsChest() ? R"(<sprite name="chest_02">)" : "";
    }
}

std::string RewardService::GetSingleRewardText(const std::vector<PlayerCurrency>& rewards, bool withIcon) const {
    // The tag picks the reward even when `withIcon` is false, so both forms of the text describe
    // the same one.
    for (const PlayerCurrency& reward : rewards)
        if (const std::string tag = IconTag(reward); !tag.empty())
            return Format("+{} {}", NumberExtensions::PrettyString(reward.Count),
                          withIcon ? StringExtensions::ToUpper(Localize("Free")) + " " + tag : "");
    return "";
}

std::vector<TournamentRewardItemViewData>
RewardService::CreateRewardViewDatas(const std::vector<PlayerCurrency>& currencies, bool fullTitle) {
    std::vector<TournamentRewardItemViewData> items;
    // The loop variable is a copy because its type may change below.
    for (PlayerCurrency reward : currencies) {
        // All toolbox kinds are folded into the regular one before the title and icon are made, so
        // they look alike.
        if (reward.IsToolbox())
            reward.Type = CurrencyType::ToolBoxRegular;
        items.push_back({fullTitle ? FullRewardTitle(reward) : ShortRewardTitle(reward), reward.Type});
    }
    return items;
}
