#pragma once

#include "data/kinds/TlEventType.h"

class JsonMapper;

struct EventStageAddress {
    TlEventType Type = TlEventType::None;
    int Stage = 0;

    bool IsEmpty() const { return Type == TlEventType::None; }
    bool operator==(const EventStageAddress&) const = default;
    void Map(JsonMapper& m);
};

/// A range of relative progress within one stage of an event.
struct EventStageSlice {
    EventStageAddress Address;
    double Start = 0;
    double End = 0;

    bool IsEmpty() const { return Address.IsEmpty(); }
    /// Whether `other` starts inside this slice.
    bool Overlaps(const EventStageSlice& other) const {
        return Address == other.Address && Start <= other.Start && other.Start < End;
    }
    bool operator==(const EventStageSlice&) const = default;
    void Map(JsonMapper& m);
};
