#pragma once

#include "engine/base/Enum.h"
#include "engine/system/DateTime.h"

NAMED_ENUM(MaintenanceType, ServerMaintenance = 0, GameUpdate);

struct MaintenanceParameters {
    ::MaintenanceType MaintenanceType = ::MaintenanceType::ServerMaintenance;
    /// When the service is expected back; no date if the server named none.
    DateTime MaintenanceTimestamp;
};

/// The server is in maintenance, or asks for a newer version of the game.
struct MaintenanceRequiredSignal {
    MaintenanceParameters Parameters;
};
