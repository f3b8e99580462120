#include "net/DeviceInfo.h"

#include "engine/json/JsonMapper.h"
#include "net/ServerTime.h"
#include "platform/device/SystemInfo.h"

void DeviceInfo::Map(JsonMapper& m) {
    m.WriteOnly("DeviceModel", SystemInfo::DeviceModel());
    m.WriteOnly("OperatingSystem", SystemInfo::OperatingSystem());
    m.WriteOnly("UtcOffsetMillis", ServerTime::DeviceUtcOffset().Ticks() / TimeSpan::TicksPerMillisecond);
}
