#pragma once

#include "engine/di/Inject.h"
#include "engine/net/Http.h"

class Library;
class PUID;
struct AccountOverrideSettings;
struct BuildInfo;

/// Tells the server who is asking.
class PlayerIdentity {
public:
    static constexpr const char* DataVersion = "14";

    /// With the account override on, `extra` is left out.
    HttpHeaders Headers(const HttpHeaders& extra = {}) const;

private:
    Inject<Library> _data;
    Inject<PUID> _device;
    Inject<BuildInfo> _build;
    Inject<AccountOverrideSettings> _accountOverrideSettings;
};
