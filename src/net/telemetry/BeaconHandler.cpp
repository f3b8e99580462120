/*
 * Brings up the suite's messaging and analytics handlers. The `Enable` calls come first and create
 * them; `Build` then waits for the dependency check, and on success `Ready` starts whichever
 * exist. `Dispose` undoes the subscriptions, guarded by the same flag that keeps `Ready` from
 * running twice.
 */
#include "net/telemetry/BeaconHandler.h"

#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "net/telemetry/FirebaseMessagingHandler.h"
#include "platform/analytics/ICrashReporting.h"
#include "platform/analytics/IServiceSuite.h"

REGISTER_SERVICE(BeaconHandler);

BeaconHandler& BeaconHandler::EnableNotifications() {
    MessagingHandler = _container->Create<FirebaseMessagingHandler>();
    return *this;
}

BeaconHandler& BeaconHandler::EnableDynamicLinks() {
    // The desktop's links come through `LinkInbox` to `FirebaseDynamicLinkHandler`, a service of its own that needs
    // nothing of the suite.
    return *this;
}

BeaconHandler& BeaconHandler::EnableAnalytics() {
    AnalyticsHandler = _container->Create<FirebaseAnalyticsHandler>();
    return *this;
}

Async<> BeaconHandler::Build() {
    const DependencyStatus status = co_await _suite->CheckAndFixDependencies();
    _initialized = status == DependencyStatus::Available;
    if (_initialized) {
        Ready();
        _crashReporting->Log("Firebase ready!");
    } else {
        _crashReporting->LogException("Could not resolve all Firebase dependencies.");
        Log::Error("Could not resolve all Firebase dependencies: {}", ToString(status));
    }
    // Raised after a failed check too, with false, so listeners are not left waiting; on success
    // the handlers have already been started.
    OnReady.Invoke(_initialized);
}

void BeaconHandler::Ready() {
    if (std::exchange(_subscribed, true))
        return;
    for (const auto& handler : {MessagingHandler, DynamicLinkHandler}) {
        if (handler)
            handler->OnReady();
    }
    // The member has the base type and can be set from outside, so any other kind of handler
    // yields null here and is not subscribed.
    if (const auto messaging = std::dynamic_pointer_cast<FirebaseMessagingHandler>(MessagingHandler))
        messaging->Subscribe();
    if (AnalyticsHandler)
        AnalyticsHandler->OnReady();
}

void BeaconHandler::Dispose() {
    if (!std::exchange(_subscribed, false))
        return;
    for (const auto& handler : {MessagingHandler, DynamicLinkHandler}) {
        if (handler)
            handler->Unsubscribe();
    }
}
