/*
 * Names the fields by which the attack's reward, loot and result records are mapped to JSON.
 */
#include "game/attack/AttackRecords.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(AttackRewardData, ID, LootShielded, LootVictory)
JSON_FIELDS(LocalAttackLoot, ID, Loot)
JSON_FIELDS(AttackResultData, Unit, Loot, Target, Shielded, FbName, FbId, AttackType, UserId, TargetId, MarkerId)
