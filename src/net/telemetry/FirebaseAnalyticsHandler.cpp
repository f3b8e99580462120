#include "net/telemetry/FirebaseAnalyticsHandler.h"

#include "platform/analytics/IAnalytics.h"

#include <utility>

void FirebaseAnalyticsHandler::Log(std::string eventName, std::string parameter, std::string value) {
    if (ServiceAvailable())
        _analytics->LogEvent(eventName, parameter, value);
    else
        _preInitQueue.push_back({std::move(eventName), std::move(parameter), std::move(value)});
}

void FirebaseAnalyticsHandler::OnReady() {
    FirebaseSubHandler::OnReady();
    for (const EventParameter& held : std::exchange(_preInitQueue, {}))
        _analytics->LogEvent(held.Event, held.Parameter, held.Value);
}
