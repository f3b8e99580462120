/*
 * Gives a currency its reward picture by forwarding energy and coins to the inherited reward-type
 * lookup; other currencies get the empty address.
 */
#include "social/teams/tournament/TeamTournamentSettings.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(TeamTournamentSettings);

SpriteSheetAddress TeamTournamentSettings::GetRewardVisual(CurrencyType type) const {
    if (type == CurrencyType::Energy)
        return GetRewardVisual(RewardType::Energy);
    if (type == CurrencyType::Coins)
        return GetRewardVisual(RewardType::Coin);
    return SpriteSheetAddress::Empty();
}
