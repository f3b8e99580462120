#pragma once

#include "data/kinds/TlEventType.h"
#include "data/records/EventAddOn.h"
#include "engine/json/Json.h"
#include "engine/system/DateTime.h"

/// One occurrence of an event, as the server announces it under "SpecialEvents". Several may share a type.
struct EventData {
    int ID = 0;
    /// The occurrence on the server.
    int Identifier = 0;
    TlEventType Type = TlEventType::None;
    DateTime StartedAt;
    DateTime ValidUntil;
    /// Of the class that the type reads (`EventData.cpp` has the table); empty for types without one.
    EventAddOn AdditionalData;
    /// The team's progress, for a team chest or a bingo event.
    EventAddOn EventProgressData;

    /// The device keeps the record as the server sent it.
    Json ToJson() const { return _source; }
    bool ReadJson(const Json& json);

    static EventData Read(const Json& json);

private:
    Json _source;
};
