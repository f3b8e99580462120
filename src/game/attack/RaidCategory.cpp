#include "game/attack/RaidCategory.h"

#include "core/Saturating.h"
#include "engine/json/JsonFields.h"

int64_t RaidMultiplier::Apply(int64_t loot) const {
    switch (Type) {
    case '-': return Saturating::Subtract(loot, Value);
    case '/':
    case ':': return Value == 0 ? loot : loot / Value;
    case 'x': return Saturating::Multiply(loot, Value);
    default: return Saturating::Add(loot, Value);
    }
}

int64_t RaidMultiplier::ReverseApply(int64_t loot) const {
    switch (Type) {
    case '-': return Saturating::Add(loot, Value);
    case '/':
    case ':': return Saturating::Multiply(loot, Value == 0 ? 1 : Value);
    case 'x': return Value == 0 ? loot : loot / Value;
    default: return Saturating::Subtract(loot, Value);
    }
}

JSON_FIELDS(RaidLootCaps, ID, Min, Max)
