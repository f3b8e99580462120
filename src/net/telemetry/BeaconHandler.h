#pragma once

#include "engine/async/Async.h"
#include "engine/base/Event.h"
#include "net/telemetry/FirebaseAnalyticsHandler.h"

class ICrashReporting;
class IServiceSuite;

/// Starts the outside suite of analytics, crash reporting, push messages and deep links.
class BeaconHandler final : public Owner {
public:
    void OnInjected() { EnableDynamicLinks().EnableAnalytics().EnableNotifications().Build(); }

    BeaconHandler& EnableNotifications();
    BeaconHandler& EnableDynamicLinks();
    BeaconHandler& EnableAnalytics();
    /// Checks the suite's dependencies, then raises `OnReady`.
    Async<> Build();
    void Dispose();

    bool Initialized() const { return _initialized; }
    bool MessagingEnabled() const { return MessagingHandler != nullptr; }
    bool DynamicLinksEnabled() const { return DynamicLinkHandler != nullptr; }
    bool AnalyticsEnabled() const { return AnalyticsHandler != nullptr; }

    std::shared_ptr<FirebaseSubHandler> DynamicLinkHandler;
    std::shared_ptr<FirebaseSubHandler> MessagingHandler;
    std::shared_ptr<FirebaseAnalyticsHandler> AnalyticsHandler;
    /// Raised once, with whether the suite can be used.
    Event<bool> OnReady;

private:
    void Ready();

    Inject<Container> _container;
    Inject<IServiceSuite> _suite;
    Inject<ICrashReporting> _crashReporting;
    bool _initialized = false;
    bool _subscribed = false;
};
