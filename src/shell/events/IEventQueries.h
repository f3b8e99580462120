#pragma once

#include "data/kinds/TlEventType.h"
#include "data/records/EventAddOn.h"
#include "engine/system/DateTime.h"

#include <cstdint>
#include <memory>
#include <vector>

enum class UiBlueprintType;
struct EventState;

/// What the foundation and the building mode ask of the timed events. The event service answers it.
///
/// In the shipped game no timed event runs (`EventSwitch`), so every question about active events finds none; the
/// saved states and the server's records are read all the same.
class IEventQueries {
public:
    virtual ~IEventQueries() = default;

    /// Applies the activation rule, which may start the player's part, or remove an expired state.
    virtual bool IsEventActive(TlEventType type) = 0;
    /// The saved state, active or not.
    virtual std::shared_ptr<EventState> GetEventState(TlEventType type) const = 0;
    /// The add-on of the type's last server record; empty when there is none of the class that the type reads.
    virtual EventAddOn GetAdditionalData(TlEventType type) const = 0;
    /// Appends the active types, in the order of the saved states; true when the list holds any.
    virtual bool GetActiveEvents(std::vector<TlEventType>& activeEvents) = 0;
    /// Appends the active travel events' states; true when the list holds any.
    virtual bool GetActiveTravelEvents(std::vector<std::shared_ptr<EventState>>& buffer) = 0;
    /// Gains of progress that are turned into stages later, all at once.
    virtual void SegmentedProgressEvent(TlEventType type, const std::vector<int>& points) = 0;
    /// An active festival pays the currency Bucks.
    virtual bool EventHasBucks() const = 0;
    /// The maximum date while the event is not active.
    virtual DateTime GetEventEnd(TlEventType type) = 0;
    /// The piggy bank's event runs by its own rule, whatever the switch; the state is given either way.
    virtual bool IsPiggyBankEventActive(std::shared_ptr<EventState>& state) = 0;
    /// The windows of all event popups, each once.
    virtual std::vector<UiBlueprintType> EventBlueprintTypes() const = 0;

    // The popup chain of the main screen.

    /// Opens the special gift's window when the gift is due.
    virtual bool TryShowSpecialGiftEvent() = 0;
    /// Once a run: offers the stage rewards that were due when the game started.
    virtual bool TryShowPregameEventRewards() = 0;
    /// Lets the event popups show again what they have shown.
    virtual void Reset() = 0;
    /// Opens one due stage reward, or the information popup of an event not yet seen.
    virtual bool ShowEvent() = 0;
    /// Plays the badge of a travel event after the building screen's own animations.
    virtual bool TryTravelMasterBadgeAnim() = 0;
};

/// How many spins make an event or feature available, for the project's services.
class IEventUnlocks {
public:
    virtual ~IEventUnlocks() = default;

    /// The event is available once `GameStats::TotalSpins` reaches it.
    virtual int64_t GetUnlockSpins(TlEventType type) const = 0;
};
