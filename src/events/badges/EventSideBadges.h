#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/di/Roles.h"
#include "events/badges/EventBadgeViews.h"
#include "shell/sidepanel/SideBadges.h"

#include <map>

class EventRewardController;
class EventService;
class InteractionMutex;
class Library;
class MainMechanicService;
class PopupHistoryService;
class SignalBus;
class UiOrchestrator;
struct EventProgressedSignal;
struct EventSettings;
struct EventState;
struct TravelEventMassProgressedSignal;

/// The side panel's badges of the running timed events: seven beside the main screen, the first of them the event
/// that shows its progress, and the travel events of the building section.
class EventSideBadges final : public Owner, public IInitializable {
public:
    void Initialize() override;

    /// What a tap on the badge of an event of that type opens, for the events whose window another feature keeps.
    void SetOpener(TlEventType type, std::function<void()> open) { _openers[type] = std::move(open); }

    /// Set by a super attack's or super raid's window as it closes; the next fill of their badge clears it.
    bool AnimateClosedBadge = false;

    std::array<BadgeSlot<EventBadgeViewData>, 7> EventSlots() const { return _events; }
    std::array<BadgeSlot<EventBadgeViewData>, 3> BuildingEventSlots() const { return _building; }
    std::array<BadgeSlot<EventBadgeViewData>, 2> TieredBuildingEventSlots() const { return _tieredBuilding; }

    void SetEventDatas();
    void SetBuildSectionEventDatas();
    void SetBuildSectionTieredEventDatas();
    /// True when the event's badge is to show.
    bool GetEventData(const std::shared_ptr<EventState>& activeEvent, EventBadgeViewData& viewData);
    /// False for an index beyond the slots.
    bool SetEventState(int index, const std::shared_ptr<EventState>& state);
    bool SetBuildingEventState(int index, const std::shared_ptr<EventState>& state);
    bool SetTieredBuildingEventState(int index, const std::shared_ptr<EventState>& state);
    /// The first slot that shows the type, or -1.
    bool GetEventIndex(TlEventType type, int& index) const;
    bool GetBuildEventIndex(TlEventType type, int& index) const;
    bool GetTieredBuildEventIndex(TlEventType type, int& index) const;
    bool GetEventState(int index, std::shared_ptr<ViewDataWrapper<EventBadgeViewData>>& wrapper) const;
    /// Fills again every slot that shows the type; true when one of the seven was.
    bool UpdateEventBadge(TlEventType type);
    void OpenEventPopup(TlEventType type);

private:
    void Refresh();
    void Bind(UIEventDispatcher& events);
    void OnEventProgressed(const EventProgressedSignal& signal);
    void OnTravelEventMassProgression(const TravelEventMassProgressedSignal& signal);
    void OnEventChanged();
    void OnEventBadgeClicked(TlEventType type);
    void OnProgressAnimationDone(const EventBadgeProgressViewData& data);
    void OnReanimateProgress(const EventBadgeProgressViewData& data);
    bool FillSlot(const BadgeSlot<EventBadgeViewData>& slot, const std::shared_ptr<EventState>& state);
    template <size_t N>
    void FillSlots(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots,
                   const std::vector<std::shared_ptr<EventState>>& states);
    /// Refills the type's slot in place, unless the event has reached its last stage; false when it did not.
    template <size_t N>
    bool RefillInPlace(const std::array<BadgeSlot<EventBadgeViewData>, N>& slots,
                       const std::shared_ptr<EventState>& state, bool dontAnimateSpinner = false);
    void RemoveSpecialBadges(std::vector<std::shared_ptr<EventState>>& states) const;

    Inject<SideBadges> _badges;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<MainMechanicService> _mainMechanicService;
    Inject<Library> _library;
    Inject<EventService> _eventService;
    Inject<EventRewardController> _rewardController;
    Inject<EventSettings> _eventSettings;
    Inject<InteractionMutex> _interactionMutex;
    Inject<PopupHistoryService> _popupHistory;

    std::array<BadgeSlot<EventBadgeViewData>, 7> _events;
    std::array<BadgeSlot<EventBadgeViewData>, 3> _building;
    std::array<BadgeSlot<EventBadgeViewData>, 2> _tieredBuilding;
    std::map<TlEventType, std::function<void()>> _openers;
};
