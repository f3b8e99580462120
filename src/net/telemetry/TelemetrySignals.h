#pragma once

#include "engine/json/Json.h"

/// Enqueues a telemetry event.
struct LogTelemetrySignal {
    std::string EventName;
    Json Data;
};

/// Sends the queued telemetry now.
struct SendEventQueueSignal {};
