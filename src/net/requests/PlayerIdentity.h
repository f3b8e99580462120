#pragma once

#include "engine/di/Inject.h"
#include "engine/net/Http.h"

class DeviceSecret;
class Library;
class PUID;
struct AccountOverrideSettings;
struct BuildInfo;

/// Tells the server who is asking.
class PlayerIdentity {
public:
    static constexpr const char* DataVersion = "14";

    /// With the account override on, `extra` is left out, and so is the device's secret, which proves nothing for
    /// another account.
    HttpHeaders Headers(const HttpHeaders& extra = {}) const;
    /// Keeps the secret that an answer may bring to the device.
    void ReadSecret(const HttpResponse& answer, const std::string& sentWith);

private:
    Inject<Library> _data;
    Inject<PUID> _device;
    Inject<BuildInfo> _build;
    Inject<AccountOverrideSettings> _accountOverrideSettings;
    Inject<DeviceSecret> _secret;
};
