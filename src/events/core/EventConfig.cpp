#include "events/core/EventConfig.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(FestivalAddOnData, ID, Energy, Experience, Chest, Coins, ToolboxRegular, TeamToken, Bucks, SpinToken,
            MysteryBox)

std::vector<PlayerCurrency> FestivalAddOnData::ToPlayerCurrency() const {
    const RewardConfigData reward{.Energy = Energy,
                                  .Experience = Experience,
                                  .Chest = Chest,
                                  .Coins = Coins,
                                  .ToolboxRegular = ToolboxRegular,
                                  .TeamToken = TeamToken,
                                  .Bucks = Bucks,
                                  .SpinToken = SpinToken,
                                  .MysteryBox = MysteryBox};
    return reward.ToPlayerCurrency();
}
