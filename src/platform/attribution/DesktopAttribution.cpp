/*
 * Fills both interfaces with calls that do nothing: the configuration is dropped, so
 * `OnAttributionChanged` never runs, and the device's name stays empty.
 */
#include "engine/di/Service.h"
#include "platform/attribution/IAttribution.h"
#include "platform/attribution/ISocialAppEvents.h"

/// Sends nothing anywhere.
class DesktopAttribution final : public IAttribution, public ISocialAppEvents {
public:
    void Start(AttributionConfig config) override {}
    void TrackEvent(std::string_view token) override {}
    std::string DeviceId() const override { return {}; }
    void LogAppEvent(std::string_view name) override {}
};

REGISTER_SERVICE(DesktopAttribution, IAttribution, ISocialAppEvents);
