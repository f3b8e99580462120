/*
 * Starts the attribution service and sends it events under their tokens, in both cases only when
 * privacy allows analytics. Development builds and devices that match the test table start in the
 * sandbox. An event's name is looked up in the token table first, and a name without a row is
 * dropped.
 */
#include "net/attribution/SonderService.h"

#include "core/BuildInfo.h"
#include "data/Library.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "net/attribution/AttributionTables.h"
#include "net/telemetry/Privacy.h"
#include "platform/attribution/IAttribution.h"
#include "platform/device/PUID.h"

REGISTER_SERVICE(SonderSettings);
REGISTER_SERVICE(SonderService);

namespace {

// Drops the first character on each round and compares the next three, so "xBot7" matches on the
// second round. An empty id never matches.
bool NamesABot(std::string_view id) {
    for (; !id.empty(); id.remove_prefix(1)) {
        if (Strings::EqualIgnoringCase(id.substr(0, 3), "bot"))
            return true;
    }
    return false;
}

} // namespace

void SonderService::Initialize() {
    if (!Privacy::AllowsAnalytics(*_data))
        return;
    _attribution->Start({.AppToken = _settings->AppToken,
                         .Sandbox = _build->IsDevelopment || IsTestDevice(),
                         .AllowSuppressLogLevel = true,
                         .LogLevel = LogLevel::Info,
                         .SendInBackground = true,
                         .OnAttributionChanged = [] {}});
}

bool SonderService::IsTestDevice() const {
    for (const auto& row : _data->GetAll<Attribution::TestDevice>()) {
        // The device's id only has to occur somewhere in the row's text, so the text may hold more
        // than that id.
        if (NamesABot(row->MPID2) || row->MPID2.find(_device->GetPUID()) != std::string::npos) {
            ::Log::Info("SonderService :: Sandbox Activated :: For :: {}", row->Description);
            return true;
        }
    }
    return false;
}

std::optional<std::string> SonderService::TryGetToken(std::string_view eventName) const {
    for (const auto& row : _data->GetAll<SonderConstData>()) {
        if (row->EventName == eventName)
            return row->TokenAndroid;
    }
    return std::nullopt;
}

void SonderService::Log(std::string_view eventLongName) {
    // Privacy is asked again for each event that has a token, not just at the start.
    if (const auto token = TryGetToken(eventLongName); token && Privacy::AllowsAnalytics(*_data))
        _attribution->TrackEvent(*token);
}
