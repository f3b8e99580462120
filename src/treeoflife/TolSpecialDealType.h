#pragma once

#include "engine/base/Enum.h"

/// What a special deal of the tree of life hands out.
NAMED_ENUM(TolSpecialDealType, GoldBar = 0, Ruby, Tornado, CarSpeedup);
