#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

#include <optional>
#include <string>

class EventQueue;
class IAttribution;
class ISocialAppEvents;
class Library;
class SignalBus;
class SonderService;
struct AppsFlyerTelemetryHistory;

/// Reports the player's milestones to the attribution service, each once for a device.
class SonderTelemetryService final : public Owner, public IEarlyInitializable {
public:
    void EarlyInitialize() override;

    /// Counts one occurrence, and reports the milestone that it reaches, if any. The names are "totalspins",
    /// "watch_rewarded", "have_friends", "tasks_completed", "teamchips", "building_event", "facebook_login",
    /// "team_joined", "d1_retained", "d3_retained" and "d7_retained".
    void Log(std::string_view eventName);

    std::string LastUserId;

private:
    struct Milestone {
        std::string Suffix;
        /// Empty when Facebook is not told.
        std::string FacebookEvent;
    };

    /// Updates the history on the way.
    std::optional<Milestone> TryLog(std::string_view eventName, AppsFlyerTelemetryHistory& history) const;
    void LogSimpleFBCustomEvent(std::string_view eventName);
    void RememberUser();
    void CheckRetention();

    Inject<Library> _data;
    Inject<EventQueue> _eventQueue;
    Inject<SignalBus> _signalBus;
    Inject<SonderService> _adjustService;
    Inject<IAttribution> _attribution;
    Inject<ISocialAppEvents> _facebook;
};
