#pragma once

#include "engine/di/Inject.h"
#include "net/telemetry/FirebaseSubHandler.h"

#include <string>
#include <vector>

class IAnalytics;
class Library;

/// Hands events to analytics, if the player allows it. Keeps them until that is ready and the profile is loaded.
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

    void Flush();

    Inject<IAnalytics> _analytics;
    Inject<Library> _data;
    std::vector<EventParameter> _preInitQueue;
};
