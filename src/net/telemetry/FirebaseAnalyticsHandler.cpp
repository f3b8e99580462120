/*
 * Queues each event and empties the queue on the next `Log` or `OnReady` that finds the service
 * available and the statistics loaded.
 */
#include "net/telemetry/FirebaseAnalyticsHandler.h"

#include "net/telemetry/Privacy.h"
#include "platform/analytics/IAnalytics.h"

#include <utility>

void FirebaseAnalyticsHandler::Log(std::string eventName, std::string parameter, std::string value) {
    _preInitQueue.push_back({std::move(eventName), std::move(parameter), std::move(value)});
    Flush();
}

void FirebaseAnalyticsHandler::OnReady() {
    FirebaseSubHandler::OnReady();
    Flush();
}

void FirebaseAnalyticsHandler::Flush() {
    if (!ServiceAvailable() || !_data->Get<GameStats>())
        return;
    // The queue is emptied first, so events the player does not allow are dropped rather than
    // kept.
    for (const EventParameter& held : std::exchange(_preInitQueue, {})) {
        if (Privacy::AllowsAnalytics(*_data))
            _analytics->LogEvent(held.Event, held.Parameter, held.Value);
    }
}
