#pragma once

#include "net/requests/ServerRequest.h"

#include <memory>
#include <vector>

class Victim;

/// Hears of a victim that the server named on request. Null when the request failed.
class IVictimDataUpdated {
public:
    virtual ~IVictimDataUpdated() = default;
    virtual void OnVictimDataUpdated(const std::shared_ptr<Victim>& data) = 0;
};

/// The server's answer about a victim. One that reports a failure carries no victim.
struct UpdateVictimRequestResult {
    std::shared_ptr<::Victim> Victim;

    bool ReadJson(const Json& json);
    Json ToJson() const { return Json::Object(); }
};

/// Asks for a particular player as the next victim: {"OtherId", "AttackType", "AttacksRemaining"}.
struct UpdateVictimRequest : UploadRequest<UpdateVictimRequestResult> {
    UpdateVictimRequest(const std::string& otherId, int attackType, int attacksRemaining,
                        std::vector<IVictimDataUpdated*> callbacks);

    static std::string Body(const std::string& otherId, int attackType, int attacksRemaining);
};
