#include "game/boardgame/BoardGameConfigs.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "economy/settings/SettingsService.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(BoardGameBets, Unlock, Select)
JSON_FIELDS(BoardGameConfig, RollRefillTime, RollRefillMax, BetSettings)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::BoardGameConfig);

// The block's refill of the rolls, where it sets one, stands over the authored one.
RUN_AT_STARTUP(SettingsService::TuneRolls([](const DynamicConfig& config, SettingsService::Refill& rolls) {
    if (const auto& board = config.Get(DynamicConfigKeys::BoardGameConfig)) {
        if (board->RollRefillTime > 0)
            rolls.IntervalMinutes = board->RollRefillTime;
        if (board->RollRefillMax > 0)
            rolls.Max = board->RollRefillMax;
    }
}));
