#pragma once

#include "engine/base/Enum.h"

/// The goods that grow on the tree of life.
NAMED_ENUM(TolResources, GoldBar = 0, Watermelon, Apple, Banana, Pear, Pineapple);
