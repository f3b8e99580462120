/*
 * Lists the fields of the points that are mapped to JSON.
 */
#include "events/core/Points.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(Points, Attack, DoubleAttack, Raid, NormalSpin, OneSymbol, TwoSymbol, ThreeSymbol)
