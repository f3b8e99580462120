/*
 * Picks one icon for a whole reward by fixed priority: chest, mystery box, the first currency
 * present, then coins.
 */
#include "events/core/EventReward.h"

EventRewardImages::IconType EventReward::GetPrizeIcon() const {
    using Icon = EventRewardImages::IconType;
    if (Chest == ChestType::BRONZE)
        return Icon::Bronze;
    if (Chest == ChestType::SILVER)
        return Icon::Silver;
    if (Chest == ChestType::GOLD)
        return Icon::Gold;
    if (!MysteryBox.empty())
        return Icon::MysteryBox;
    const std::pair<int64_t, Icon> amounts[] = {
        {Rolls, Icon::Rolls},         {SpinToken, Icon::SpinToken},           {Bucks, Icon::Bucks},
        {TeamToken, Icon::TeamToken}, {ToolboxRegular, Icon::ToolboxRegular}, {Shield, Icon::Shield},
        {Energy, Icon::Energy}};
    // Table order decides, not size: 500 Energy with 1 Rolls shows Rolls. Amounts below 1 are
    // passed over.
    for (const auto& [amount, icon] : amounts) {
        if (amount >= 1)
            return icon;
    }
    return Icon::Coin;
}
