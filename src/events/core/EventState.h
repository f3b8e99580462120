#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/system/DateTime.h"

#include <memory>
#include <optional>
#include <vector>

class Json;
class JsonMapper;
struct EventData;

/// What the player has of one type of event: its occurrence, and how far they have come in it.
struct EventState {
    static constexpr const char* KeyType = "Type";
    static constexpr const char* KeyStartsAt = "StartsAt";
    static constexpr const char* KeyEndsIn = "EndsIn";
    static constexpr const char* KeyStartTime = "StartTime";
    static constexpr const char* KeyStage = "Stage";
    static constexpr const char* KeyVillageLvl = "VillageLvl";
    static constexpr const char* KeyProgress = "Progress";
    static constexpr const char* KeyTempProgress = "TempProgress";
    static constexpr const char* KeyNotified = "Notified";
    static constexpr const char* KeyStarted = "Started";
    static constexpr const char* KeyAddOnIndex = "AddOnIndex";
    static constexpr const char* KeySubData = "SubData";
    static constexpr const char* KeyIdentifier = "Identifier";
    static constexpr const char* KeySegmentedProgress = "SegmentedProgress";
    static constexpr const char* KeySignalSent = "SignalSent";
    static constexpr const char* KeyActivatedEndsIn = "ActivatedEndsIn";
    static constexpr const char* KeyExtraRewardsEndsIn = "ExtraRewardsEndsIn";
    static constexpr const char* KeyMaxProgress = "MaxProgress";

    int ID = 0;
    TlEventType Type = TlEventType::None;
    DateTime StartsAt;
    DateTime EndsIn;
    /// When the player's part began: at the first activation.
    DateTime StartTime;
    bool Started = false;
    int AddonIndex = -1;
    /// From 0.
    int Stage = 0;
    /// The chapter that a travel event is bound to.
    int VillageLvl = 0;
    /// Points toward the current stage.
    int Progress = 0;
    /// What the event panels have shown of it.
    int TempProgress = 0;
    /// Gains not yet turned into stages, one for each.
    std::vector<int> SegmentedProgress;
    bool Notified = false;
    /// The occurrence has been announced as on.
    bool SignalSent = false;
    /// For the special energy event, the spins at activation.
    int SubData = 0;
    int Identifier = 0;
    // Animations that the panels play once; never saved.
    bool AnimateFull = false;
    bool AnimateBar = false;
    bool AnimateTieredBar = false;
    /// The player's own end of a tiered travel event that has a duration; no date while unset.
    DateTime ActivatedEndsIn;
    DateTime ExtraRewardsEndsIn;
    /// The points that the current stage asks for, once asked; 0 while unknown.
    int MaxProgress = 0;

    void Map(JsonMapper& m);
};

/// One saved state for each type of event.
struct EventStates {
    std::vector<std::shared_ptr<EventState>> Events;

    /// Appends every state; true when there is one.
    bool GetEvents(std::vector<std::shared_ptr<EventState>>& buffer) const;
    std::shared_ptr<EventState> GetEvent(TlEventType type) const;
    void RemoveEvent(TlEventType type);
    /// The state of the record's type: a new one, or the one there was, unchanged.
    std::shared_ptr<EventState> AddEvent(const EventData& record);

    /// An array; states of the type `None` are neither read nor written, and of two of a type the first stays.
    Json ToJson() const;
    bool ReadJson(const Json& json);
};

/// One occurrence that has been taken in.
struct LimitedEvent {
    TlEventType Type = TlEventType::None;
    int Identifier = 0;

    bool operator==(const LimitedEvent&) const = default;
    void Map(JsonMapper& m);
};

/// The occurrences that have been taken into `EventStates`, so that one whose state is gone is not taken in again.
struct LimitedEventCache {
    std::vector<LimitedEvent> Events;

    bool ContainsEvent(TlEventType type, int identifier) const;
    void AddLimitedEvent(TlEventType type, int identifier) { Events.push_back({type, identifier}); }
    void Map(JsonMapper& m);
};
