#pragma once

#include "engine/net/Http.h"

/// Who the device is to the game's own server, for the device's services that speak to it: the headers that the game's
/// own requests carry, the device's secret among them. The network layer makes them, and keeps a secret that an
/// answer brings as it keeps those of its own requests.
class IDeviceIdentity {
public:
    virtual ~IDeviceIdentity() = default;

    virtual HttpHeaders Headers() const = 0;
    /// Hands over the answer to a request that was sent with `sent`, which may bring the device a new secret.
    virtual void Answered(const HttpResponse& answer, const HttpHeaders& sent) = 0;
};
