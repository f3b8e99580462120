#include "engine/di/Service.h"
#include "net/requests/Api.h"
#include "platform/backend/IGameHosts.h"

/// The device's services reach the hosts that `Api` was configured with.
class ApiHosts final : public IGameHosts {
public:
    std::string GameHost() const override { return Api::Hosts().Game; }
    std::string WebHost() const override { return Api::Hosts().Web; }
};

REGISTER_SERVICE(ApiHosts, IGameHosts);
