/*
 * Maps the team event records to and from JSON, and registers the player's event cache as a
 * profile part kept out of the library. It also turns one listed chest event into the common event
 * record.
 */
#include "social/teams/chest/TeamEventRecords.h"

#include "core/serialization/JsonDataExtensions.h"
#include "data/profile/ProfileParts.h"
#include "engine/json/JsonFields.h"
#include "events/core/EventData.h"
#include "events/core/TeamChestEventRecords.h"

JSON_FIELDS(TeamEventData, Identifier, Type, ValidFrom, ValidUntil, CollectedRewardIndex, Activated, Terminated)
JSON_FIELDS(TeamEventCache, Events)
JSON_FIELDS(TeamEventRewardData, ID, EventType, Progress, Rewards)
JSON_FIELDS(TeamChestClaimEvent, Id, TeamId, RewardIndex, Rewards)

EventData TeamEventChestEventData::Deserialize(const Json& json) {
    using JsonDataExtensions::TryDateTimeFromUnixTimestamp;
    EventData record;
    // Missing fields do not stop the reading: the identifier falls back to 0 and the dates to the
    // earliest moment, so an event without an end counts as long over.
    record.Identifier = json["Id"].TryInt(0);
    record.Type = _type;
    record.ValidUntil = TryDateTimeFromUnixTimestamp(json["ValidUntil"], DateTime::MinValue());
    record.StartedAt = TryDateTimeFromUnixTimestamp(json["ValidFrom"], DateTime::MinValue());
    record.AdditionalData = EventAddOn::Of(TeamChestEventAddOnData::Deserialize(json["AdditionalData"]));
    // Progress is parsed from the whole event object, unlike the add-on above, which has its own
    // "AdditionalData" node.
    record.EventProgressData = EventAddOn::Of(TeamChestEventProgressData::ParseEventProgressData(json));
    return record;
}

REGISTER_PROFILE_PART(100, ProfileParts::NotInLibrary(ProfileParts::Record<TeamEventCache>("TeamEventCache")));
