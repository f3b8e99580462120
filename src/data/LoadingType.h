#pragma once

#include "engine/base/Enum.h"

/// Where a profile came from: the device, the first full answer of the server in this run, or a later one.
NAMED_ENUM(LoadingType, Cache = 0, ServerFirstLoad, ServerRefresh);
