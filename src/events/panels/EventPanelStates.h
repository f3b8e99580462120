#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/base/Enum.h"
#include "events/panels/EventPanelViewData.h"

#include <functional>
#include <optional>
#include <vector>

class EventService;
class Library;
class SignalBus;
struct EventReward;
struct FestivalExtraRewardPanelViewData;
struct PlayerCurrency;

/// What a badge played from the animations that waited for it.
NAMED_ENUM(BadgeAnimation, None = 0, TieredBar = 1, Full = 2, Bar = 3);

/// Fills the states of the event panels beside a main mechanic (the play screen, the spinner and the board game's
/// section) from the event that has progress. It keeps nothing: make one where a frame needs it.
class EventPanelStates {
public:
    /// Where the hosts' panels differ.
    struct Rules {
        /// Travel and tiered travel events keep their goals elsewhere, so the simple panel does not show them.
        bool SkipTravel = false;
        /// The add-on's info panel shows beside the rewards while the event has an add-on.
        bool ShowAddOnInfo = false;
    };

    EventPanelStates(EventService& events, Library& data) : _events(events), _data(data) {}

    /// The events that no simple panel shows: the build and team chest events, and with `skipTravel` the travel ones.
    static bool Excluded(TlEventType type, bool skipTravel);
    /// Whether the panel of that kind (tiered or simple) shows the event.
    bool Shows(std::optional<TlEventType> type, bool tiered, bool skipTravel = false) const;
    bool IsNormalFestival(TlEventType type) const;

    /// The simple panel of the event with progress; inactive when it is none, is excluded, ended or tiered.
    void UpdateSimple(SpinnerSimpleEventPanelViewData& panel, std::optional<TlEventType> type,
                      const Rules& rules) const;
    /// The rewards of the event's next stage, and its add-on's with their time.
    void SetRewards(SpinnerSimpleEventPanelViewData& panel, TlEventType type, const EventReward& reward,
                    bool showAddOnInfo) const;
    /// The rewards of a village or travel event, from its list.
    void SetRewards(SpinnerSimpleEventPanelViewData& panel, const std::vector<PlayerCurrency>& rewards) const;
    void UpdateTiered(SpinnerTieredEventPanelViewData& panel, std::optional<TlEventType> type) const;
    void UpdateFestivalExtras(FestivalExtraRewardPanelViewData& panel, std::optional<TlEventType> type) const;
    /// The tiered bar's segments, from the points shown to the points won, for a bar `width` wide; false, and the
    /// bar untouched, when the tiered panel does not show the event.
    bool BuildTieredBar(TieredEventPanelAnimationViewData& bar, std::optional<TlEventType> type, float width,
                        bool animate) const;

    /// The first active event whose badge waits for an animation plays one: its tiered bar (and its full badge with
    /// it when that waits too), else its full badge, else its bar. `before` hears which, before the signal goes out;
    /// `None` when nothing waits.
    BadgeAnimation PlayWaitingBadgeAnimation(SignalBus& signals,
                                             const std::function<void(BadgeAnimation)>& before = {}) const;

private:
    bool Toolboxes() const;

    EventService& _events;
    Library& _data;
};
