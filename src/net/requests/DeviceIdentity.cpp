#include "engine/di/Service.h"
#include "net/requests/DeviceSecret.h"
#include "net/requests/PlayerIdentity.h"
#include "platform/backend/IDeviceIdentity.h"

/// The device's services tell the server who they are as the game's own requests do.
class DeviceIdentity final : public IDeviceIdentity {
public:
    HttpHeaders Headers() const override { return _identity.Headers(); }
    void Answered(const HttpResponse& answer, const HttpHeaders& sent) override {
        _identity.ReadSecret(answer, sent.Find(DeviceSecret::Header).value_or(""));
    }

private:
    PlayerIdentity _identity;
};

REGISTER_SERVICE(DeviceIdentity, IDeviceIdentity);
