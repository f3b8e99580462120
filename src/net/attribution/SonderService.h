#pragma once

#include "engine/di/Inject.h"

#include <optional>
#include <string>

class IAttribution;
class Library;
class PUID;
struct BuildInfo;

struct SonderSettings {
    /// Issued by the attribution service.
    std::string AppToken = "pairtile0000";
};

/// Starts the attribution service, and sends it events by name.
class SonderService {
public:
    /// The ads service calls this once the ads platform has started.
    void Initialize();

    std::optional<std::string> TryGetToken(std::string_view eventName) const;
    /// An event without a token is not sent.
    void Log(std::string_view eventLongName);

private:
    bool IsTestDevice() const;

    Inject<Library> _data;
    Inject<IAttribution> _attribution;
    Inject<PUID> _device;
    Inject<BuildInfo> _build;
    Inject<SonderSettings> _settings;
};
