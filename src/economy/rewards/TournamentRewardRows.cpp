/*
 * Builds a tournament window's reward list from a reward and a layout. For each layout row, the
 * kind selects an amount and an icon from the reward, and the row's own function writes the amount
 * as text. The layout also decides what a kind that isn't paid leaves behind. The text functions
 * share one signature so that layouts can mix them freely.
 */
#include "economy/rewards/TournamentRewardRows.h"

#include "core/extensions/NumberExtensions.h"
#include "core/math/Rounding.h"
#include "data/currency/PlayerCurrency.h"
#include "ui/localization/Localization.h"

namespace {

int64_t AmountOf(const TournamentReward& reward, TournamentRewardKind kind) {
    switch (kind) {
    case TournamentRewardKind::Coins: return reward.Coins;
    case TournamentRewardKind::Energy: return reward.Energy;
    case TournamentRewardKind::Rolls: return reward.Rolls;
    // The chest's enum value travels as the amount, and the chest name functions cast it back. It
    // is no count, so formatting it as one would be meaningless.
    case TournamentRewardKind::Chest: return static_cast<int64_t>(reward.Chest);
    case TournamentRewardKind::Experience: return reward.Experience;
    case TournamentRewardKind::Toolbox: return reward.Toolbox;
    case TournamentRewardKind::TeamToken: return reward.TeamToken;
    }
    return 0;
}

bool Paid(const TournamentReward& reward, TournamentRewardKind kind) {
    // A chest is tested against `NONE` because its number is a kind. Other kinds need at least 1,
    // so zero and negative amounts count as unpaid.
    return kind == TournamentRewardKind::Chest ? reward.Chest != ChestType::NONE : AmountOf(reward, kind) >= 1;
}

/// Every chest that is neither gold nor silver shows the bronze one.
RewardIconData IconOf(const TournamentReward& reward, TournamentRewardKind kind) {
    switch (kind) {
    case TournamentRewardKind::Coins: return CurrencyType::Coins;
    case TournamentRewardKind::Energy: return CurrencyType::Energy;
    case TournamentRewardKind::Rolls: return CurrencyType::Rolls;
    case TournamentRewardKind::Chest:
        // An absent chest gets the bronze picture too, which matters for `HiddenRow`, where unpaid
        // rows are still built in full.
        return reward.Chest == ChestType::GOLD     ? CurrencyType::ChestGold
               : reward.Chest == ChestType::SILVER ? CurrencyType::ChestSilver
                                                   : CurrencyType::ChestBronze;
    case TournamentRewardKind::Experience: return CurrencyType::VipExperience;
    case TournamentRewardKind::Toolbox: return CurrencyType::ToolBoxRegular;
    case TournamentRewardKind::TeamToken: return CurrencyType::TeamToken;
    }
    return {};
}

} // namespace

std::vector<TournamentRewardItemViewData> TournamentRewardRows(const TournamentReward& reward,
                                                               const TournamentRewardLayout& layout) {
    using enum TournamentRewardLayout::Unpaid;
    std::vector<TournamentRewardItemViewData> items;
    for (const TournamentRewardRow& row : layout.Rows) {
        const bool paid = Paid(reward, row.Kind);
        // Take 500 coins and no energy, with a row for each. `Left` matches no branch and yields
        // the coin item alone, `Blank` adds an empty enabled item, `Hidden` an empty disabled one,
        // and `HiddenRow` the full energy item, disabled.
        if (paid || layout.Missing == HiddenRow)
            items.push_back({.Value = row.Text(AmountOf(reward, row.Kind)),
                             .Icon = IconOf(reward, row.Kind),
                             .Color = row.Color,
                             .UseColor = layout.UseColor,
                             .Disabled = !paid});
        else if (layout.Missing == Blank)
            items.push_back({.UseColor = layout.UseColor});
        else if (layout.Missing == Hidden)
            items.push_back({.Disabled = true});
    }
    return items;
}

namespace TournamentRewardTexts {

// The parameter is there just to fit `TournamentRewardText`.
std::string None(int64_t) {
    return "";
}

std::string Grouped(int64_t amount) {
    return NumberExtensions::PrettyString(amount, 1000);
}

std::string TimesGrouped(int64_t amount) {
    return "x" + Grouped(amount);
}

std::string RoundedShort(int64_t amount) {
    // Amounts up to 1000 pass unchanged, so small prizes don't collapse to 0. Above that, 12,600
    // becomes 13,000 before it is shortened.
    const int64_t rounded = amount > 1000 ? DivideHalfEven(amount, 1000) * 1000 : amount;
    return NumberExtensions::ShortForm(rounded, NumberExtensions::Suffixes::Localized());
}

std::string ChestName(int64_t chest) {
    // Expects the number that `AmountOf` gives for a chest row, not a count of chests.
    return Localize(ToString(static_cast<ChestType>(chest)));
}

std::string ChestNameOrNone(int64_t chest) {
    // Without this check an unpaid chest in a `HiddenRow` or similar would carry the name of
    // `NONE` as its text.
    return static_cast<ChestType>(chest) == ChestType::NONE ? "" : ChestName(chest);
}

std::string Spins(int64_t amount) {
    // The number is written without grouping, so 1500 reads "1500 Spins". The amount also goes to
    // `NameAfter`, which picks the noun.
    return std::to_string(amount) + " " + Localization::Instance().NameAfter(amount, "Spin", "Spins");
}

std::string Toolboxes(int64_t amount) {
    // The noun is the same for any amount; the "x" in front carries the count.
    return TimesGrouped(amount) + " " + Localize("Toolbox");
}

std::string ShortTeamTokens(int64_t amount) {
    return Localization::Instance().GetShortLocalizedAmount({CurrencyType::TeamToken, amount});
}

} // namespace TournamentRewardTexts
