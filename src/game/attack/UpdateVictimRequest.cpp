/*
 * Asks the server for one player as a victim and hands the answer to the callbacks. A failed
 * request and an answer that reports failure both reach them as a null victim. The callbacks are
 * held as plain pointers, so they have to live until the request has ended.
 */
#include "game/attack/UpdateVictimRequest.h"

#include "data/records/Victim.h"
#include "engine/base/Log.h"

bool UpdateVictimRequestResult::ReadJson(const Json& json) {
    if (!json.IsObject())
        return false;
    // A reported failure is still a readable answer and returns true; only something other than an
    // object returns false.
    if (json["Success"].TryBool()) {
        Victim = std::make_shared<::Victim>();
        if (!Victim->ReadJson(json["Result"]))
            Victim = nullptr;
    } else {
        // A placeholder here would replace the cached victim's attack with an empty one, so a failure brings none.
        Log::Error("UpdateVictimRequestResult :: Error :: Message = {}", json["Message"].TryString());
        Victim = nullptr;
    }
    return true;
}

std::string UpdateVictimRequest::Body(const std::string& otherId, int attackType, int attacksRemaining) {
    return Json::Object({{"OtherId", otherId}, {"AttackType", attackType}, {"AttacksRemaining", attacksRemaining}})
        .ToText();
}

UpdateVictimRequest::UpdateVictimRequest(const std::string& otherId, int attackType, int attacksRemaining,
                                         std::vector<IVictimDataUpdated*> callbacks)
    : UploadRequest(Body(otherId, attackType, attacksRemaining)) {
    CompletedHandler = [callbacks](const std::any& result) {
        const auto victim = std::any_cast<const UpdateVictimRequestResult&>(result).Victim;
        // The pointers are called unchecked, so the list must not hold a null.
        for (IVictimDataUpdated* callback : callbacks)
            callback->OnVictimDataUpdated(victim);
    };
    ErrorHandler = [callbacks](const RequestError&) {
        for (IVictimDataUpdated* callback : callbacks)
            callback->OnVictimDataUpdated(nullptr);
    };
}
