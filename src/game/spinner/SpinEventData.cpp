/*
 * Sets the short JSON keys under which a regular spin's gains and bet are written.
 */
#include "game/spinner/SpinEventData.h"

#include "engine/json/JsonMapper.h"

void SpinEventData::Map(JsonMapper& m) {
    m.WriteOnly("c", Coins);
    m.WriteOnly("e", Energy);
    m.WriteOnly("sh", Shields);
    m.WriteOnly("at", Attack);
    m.WriteOnly("rd", Raid);
    m.WriteOnly("bet", SpinBet);
}
