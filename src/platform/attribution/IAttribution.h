#pragma once

#include "engine/base/Log.h"

#include <functional>
#include <string>

struct AttributionConfig {
    std::string AppToken;
    /// Keeps test devices out of the real figures.
    bool Sandbox = false;
    bool AllowSuppressLogLevel = false;
    ::LogLevel LogLevel = ::LogLevel::Error;
    bool SendInBackground = false;
    std::function<void()> OnAttributionChanged;
};

/// The service that links players to the campaigns that brought them.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(std::string_view token) = 0;
    /// The service's own name for this device; empty while it has none.
    virtual std::string DeviceId() const = 0;
};
