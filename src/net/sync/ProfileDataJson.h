#pragma once

#include "data/AudienceType.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>
#include <vector>

/// The server's answer to a full sync. It is only ever read.
struct ProfileDataJson {
    static constexpr std::string_view KeyProfileData = "ProfileData";

    /// The whole answer, in which the server caches find their keys.
    Json Answer;
    /// The server has no profile for this player.
    bool NoData = false;
    std::string UserId;
    std::string DeepLink;
    int SpinSequenceIndex = 0;
    int PuzzleGroup = 1;
    std::vector<std::string> AbGroups;
    std::vector<AudienceType> AudienceTypes;
    /// What each step of `SyncSteps::All()` read of its key, in their order; null for a step without a `Read`.
    std::vector<std::shared_ptr<void>> StepReads;

    /// Throws for anything but an object.
    bool ReadJson(const Json& json);
};
