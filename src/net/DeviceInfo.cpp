#include "net/DeviceInfo.h"

#include "core/time/ServerTime.h"
#include "data/profile/ProfileParts.h"
#include "engine/json/JsonMapper.h"
#include "platform/device/SystemInfo.h"

void DeviceInfo::Map(JsonMapper& m) {
    m.WriteOnly("DeviceModel", SystemInfo::DeviceModel());
    m.WriteOnly("OperatingSystem", SystemInfo::OperatingSystem());
    m.WriteOnly("UtcOffsetMillis", ServerTime::DeviceUtcOffset().Ticks() / TimeSpan::TicksPerMillisecond);
}

namespace {

/// Not saved state but a report to the server, so it is written even for a profile that never held one.
ProfilePart InfoPart() {
    ProfilePart part = ProfileParts::Optional("Info", &ProfileData::Info);
    part.Writer = [](const ProfileData&) { return ToJson(DeviceInfo()); };
    return part;
}

} // namespace

REGISTER_PROFILE_PART(30, InfoPart());
