#pragma once

#include "engine/di/Inject.h"
#include "net/telemetry/FirebaseSubHandler.h"

#include <string>
#include <vector>

class IAnalytics;

/// Hands events to analytics, and keeps them until that is ready.
class FirebaseAnalyticsHandler final : public FirebaseSubHandler {
public:
    /// The event's one parameter has the event's name.
    void Log(const std::string& eventName, std::string value) { Log(eventName, eventName, std::move(value)); }
    void Log(std::string eventName, std::string parameter, std::string value);

    void OnReady() override;

private:
    struct EventParameter {
        std::string Event;
        std::string Parameter;
        std::string Value;
    };

    Inject<IAnalytics> _analytics;
    std::vector<EventParameter> _preInitQueue;
};
