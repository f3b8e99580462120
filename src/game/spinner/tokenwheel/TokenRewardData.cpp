/*
 * Maps a milestone to JSON, where Condition goes by the key "SpinIndex".
 */
#include "game/spinner/tokenwheel/TokenRewardData.h"

#include "engine/json/JsonMapper.h"

void TokenRewardData::Map(JsonMapper& m) {
    m("ID", ID);
    m("Reward", Reward);
    m("SpinIndex", Condition);
}
