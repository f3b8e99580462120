#include "engine/di/Service.h"
#include "platform/attribution/IAttribution.h"

/// Sends nothing anywhere.
class DesktopAttribution final : public IAttribution {
public:
    void Start(AttributionConfig config) override {}
    void TrackEvent(std::string_view token) override {}
    std::string DeviceId() const override { return {}; }
};

REGISTER_SERVICE(DesktopAttribution, IAttribution);
