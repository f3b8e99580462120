#include "net/sync/ProfileDataJson.h"

#include "engine/json/JsonMapper.h"
#include "net/sync/SyncSteps.h"

bool ProfileDataJson::ReadJson(const Json& json) {
    if (!json.IsObject())
        throw JsonError("The profile answer is no object");
    NoData = json.Has("no_data");
    // Every other answer names the player. Without that it is damaged, and would cost the player their identity.
    if (!NoData && (!json["UserId"].IsString() || json["UserId"].TryString().empty()))
        throw JsonError("The profile answer names no player");
    Answer = json;
    AudienceTypes = ProfileDataExtension::ParseAudienceType(json);

    auto m = JsonMapper::Reading(json);
    m("UserId", UserId);
    m("DeepLink", DeepLink);
    m("Sequen", SpinSequenceIndex);
    m("PuzzleGroup", PuzzleGroup);
    m("AbTestGroups", AbGroups);
    StepReads.clear();
    for (const SyncStep& step : SyncSteps::All())
        StepReads.push_back(step.Read ? step.Read(json[step.Key]) : nullptr);
    return true;
}
