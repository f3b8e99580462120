#pragma once

#include "engine/base/Enum.h"

/// The names are also text keys, currency contexts and telemetry values.
NAMED_ENUM(ChestType, NONE = 0, BRONZE, SILVER, GOLD, FREE_CHEST);
