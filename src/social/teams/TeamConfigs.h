#pragma once

#include "data/configs/DynamicConfigKey.h"
#include "data/currency/PlayerCurrency.h"

#include <vector>

class JsonMapper;

/// The teams' block of the dynamic settings: the free gift of a team, in place of the authored one.
namespace DynamicConfigKeys {
inline constexpr DynamicConfigKey<std::vector<PlayerCurrency>> TeamGiftRewards{"TeamGiftRewards"};
} // namespace DynamicConfigKeys
