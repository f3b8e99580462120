#pragma once

#include "engine/di/Inject.h"

class EventService;
class Library;
struct SpinSequenceIdHolder;

/// Which predefined spin list applies to the player: the first one for a new player, a short happy one for a player
/// who comes back after a long time with little energy, or the one that an event asks for.
class SpinSequenceService {
public:
    static constexpr int MinSpinsForEventSequence = 82;
    /// The happy list is for a player with less energy than this.
    static constexpr int MaxHappySequenceEnergy = 100;
    static constexpr int HappySequenceMinutes = 30;
    static constexpr int StartHappySequenceAfterHours = 68;
    static constexpr int NormalSequence = 1;
    static constexpr int HappySequence = 4;

    /// True when a new player's list or the happy one is in force.
    bool Refresh();
    /// The normal list, or an event's.
    void UpdateNonHappyIndex();

private:
    Inject<Library> _data;
    Inject<SpinSequenceIdHolder> _holder;
    Inject<EventService> _events;
};
