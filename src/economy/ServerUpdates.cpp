/*
 * Reads the server's edits from JSON; nothing is written back.
 */
#include "economy/ServerUpdates.h"

#include "engine/json/JsonMapper.h"

void ServerCurrencyEdit::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    m("Time", Time);
    m("Amount", Amount);
    const int type = m.Source()["Type"].TryInt();
    Legacy = type <= 2;
    // In the old numbering, 2 is energy, and 0 and 1 are coins. A negative number leaves the type
    // unchanged, while 3 and above are CurrencyType values already.
    if (!Legacy)
        Type = static_cast<CurrencyType>(type);
    else if (type >= 0)
        Type = type == 2 ? CurrencyType::Energy : CurrencyType::Coins;
}

void ServerUpdates::UnitDamageInfo::Map(JsonMapper& m) {
    m.ReadOnly("Index", Index);
    m.ReadOnly("Time", Time);
}

void ServerUpdates::Map(JsonMapper& m) {
    m.ReadOnly("ReturningReward", ReturningRewards);
    m.ReadOnly("DamagedUnits", DamagedUnits);
    m.ReadOnly("Currencies", Currencies);
}
