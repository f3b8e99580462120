#include "game/playroom/BoardGameIncome.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(BoardGameCardData, OverrideID, Rewards)
JSON_FIELDS(BoardGamePackData, OverrideID, IsMystery, Rewards)
JSON_FIELDS(BoardCompleteReward, Level, Rewards)
JSON_FIELDS(BoardGameIncome, BoardGamePassingReward, BoardGameCardConfig, ItemPackDatas, BoardCompleteRewards)

namespace {

void RepairBoardGameIncome(std::optional<BoardGameIncome>& income) {
    if (!income)
        return;
    TakeOverrideIds(income->ItemPackDatas);
    TakeOverrideIds(income->BoardGameCardConfig);
}

} // namespace

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::BoardGameIncome, &RepairBoardGameIncome);
