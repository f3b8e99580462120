#pragma once

#include "engine/di/Inject.h"
#include "engine/net/Http.h"

class DeviceSecret;
class IFacebookLogin;
class Library;
class PUID;
struct AccountOverrideSettings;
struct BuildInfo;

/// Tells the server who is asking.
class PlayerIdentity {
public:
    static constexpr const char* DataVersion = "14";
    /// The token of the player's network login, in every request while there is one.
    static constexpr const char* NetworkTokenHeader = "X-Spinner-FbToken";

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
    Inject<IFacebookLogin> _network;
};
