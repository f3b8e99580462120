/*
 * Keeps the player's event states and the list of occurrences already taken in, and moves both to
 * and from JSON as profile parts. AddEvent and ReadJson look a type up with GetEvent before they
 * append, so a lookup can stop at the first match. States are shared pointers, so a change made
 * through one that was handed out is what the next save writes.
 */
#include "events/core/EventState.h"

#include "core/serialization/JsonDataExtensions.h"
#include "data/profile/ProfileParts.h"
#include "engine/json/JsonFields.h"
#include "events/core/EventData.h"

#include <algorithm>

// Serves both reading and writing. ID and the Animate flags are not mapped, so a save does not
// carry them.
void EventState::Map(JsonMapper& m) {
    m(KeyType, Type);
    m(KeyStartsAt, StartsAt);
    m(KeyEndsIn, EndsIn);
    m(KeyStartTime, StartTime);
    m(KeyStage, Stage);
    m(KeyVillageLvl, VillageLvl);
    m(KeyProgress, Progress);
    m(KeyTempProgress, TempProgress);
    m(KeyNotified, Notified);
    m(KeyStarted, Started);
    m(KeyAddOnIndex, AddonIndex);
    m(KeySubData, SubData);
    m(KeyIdentifier, Identifier);
    m(KeySignalSent, SignalSent);
    m(KeyActivatedEndsIn, ActivatedEndsIn);
    m(KeyExtraRewardsEndsIn, ExtraRewardsEndsIn);
    m(KeyMaxProgress, MaxProgress);
    // Older saves wrote the gains as a text of numbers, of which only the readable ones count.
    if (m.IsReading())
        SegmentedProgress = JsonDataExtensions::TryIntList(m.Source()[KeySegmentedProgress]);
    else
        m(KeySegmentedProgress, SegmentedProgress);
}

bool EventStates::GetEvents(std::vector<std::shared_ptr<EventState>>& buffer) const {
    // The buffer keeps what it held. The result tells of Events alone: a buffer that came with two
    // states and gains none still gives false.
    buffer.insert(buffer.end(), Events.begin(), Events.end());
    return !Events.empty();
}

std::shared_ptr<EventState> EventStates::GetEvent(TlEventType type) const {
    const auto found = std::ranges::find(Events, type, &EventState::Type);
    return found == Events.end() ? nullptr : *found;
}

void EventStates::RemoveEvent(TlEventType type) {
    std::erase_if(Events, [type](const auto& state) { return state->Type == type; });
}

std::shared_ptr<EventState> EventStates::AddEvent(const EventData& record) {
    // The existing state keeps its dates and Identifier even when the record carries others, so a
    // new occurrence of the type needs RemoveEvent first.
    if (auto existing = GetEvent(record.Type))
        return existing;
    auto state = std::make_shared<EventState>(EventState{.Type = record.Type,
                                                         .StartsAt = record.StartedAt,
                                                         .EndsIn = record.ValidUntil,
                                                         .Identifier = record.Identifier});
    Events.push_back(state);
    return state;
}

Json EventStates::ToJson() const {
    Json states = Json::Array();
    for (const auto& state : Events) {
        // The leading :: is needed because the member ToJson hides the free function.
        if (state->Type != TlEventType::None)
            states.Add(::ToJson(*state));
    }
    return states;
}

bool EventStates::ReadJson(const Json& json) {
    Events.clear();
    for (const Json& element : json.Items()) {
        auto state = std::make_shared<EventState>(FromJson<EventState>(element));
        // GetEvent sees only the states accepted so far in this read, which is how the first of
        // two wins.
        if (state->Type != TlEventType::None && !GetEvent(state->Type))
            Events.push_back(std::move(state));
    }
    return true;
}

JSON_FIELDS(LimitedEvent, Type, Identifier)
JSON_FIELDS(LimitedEventCache, Events)

bool LimitedEventCache::ContainsEvent(TlEventType type, int identifier) const {
    // Both fields must match, so having taken in identifier 5 of a type does not block identifier
    // 6 of it.
    return std::ranges::find(Events, LimitedEvent{type, identifier}) != Events.end();
}

REGISTER_PROFILE_PART(90, ProfileParts::Record<EventStates>("EventInfos"));
REGISTER_PROFILE_PART(450, ProfileParts::Record<LimitedEventCache>("LimitedEventCache"));
