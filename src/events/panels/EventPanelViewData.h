#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/base/Enum.h"
#include "events/core/rewards/EventRewardRows.h"
#include "events/panels/SpinnerGridRewardEntry.h"
#include "ui/views/ViewContracts.h"

#include <memory>

// The states of the parts of an event panel, which the hosts of the panels (play screen, board game, spinner and card
// dealer) fill, and the panels hand on.

/// The event's artwork, and its hints.
struct EventPanelVisualViewData {
    int MaxProgress = 0;
    bool IsNormalFestival = false;
    TlEventType Type = TlEventType::None;
    /// Set by every state that is built on purpose, so that it differs from the empty one.
    bool IsSet = false;

    EventPanelVisualViewData() = default;
    EventPanelVisualViewData(int maxProgress, TlEventType type, bool isNormalFestival)
        : MaxProgress(maxProgress), IsNormalFestival(isNormalFestival), Type(type), IsSet(true) {}
    EventPanelVisualViewData(TlEventType type, bool isNormalFestival)
        : EventPanelVisualViewData(0, type, isNormalFestival) {}

    bool operator==(const EventPanelVisualViewData&) const = default;
};

/// The host's phase of the collect animation.
NAMED_ENUM(EventPanelAnimationState, None = 0, Start = 1, Reward = 2, Rewarded = 3, ForceEnd = 4);

/// The bar of the simple panel.
struct EventPanelAnimationViewData {
    bool Disabled = false;
    int CurrentProgress = 0;
    /// Jump to `CurrentProgress` without animation.
    bool Reinitialize = false;
    int MaxProgress = 0;
    TlEventType Type = TlEventType::None;
    EventPanelAnimationState AnimationState = EventPanelAnimationState::None;
    bool DontAnimate = false;
    bool FastAnimation = false;

    bool operator==(const EventPanelAnimationViewData&) const = default;
};

/// The rewards of the next stage, and those of the add-on with their time.
struct EventPanelRewardPanelViewData {
    std::vector<EventPanelCustomRewardViewData> Rewards;
    /// 1 to 4.
    int RewardCount = 0;
    /// Three rewards in the layout with small icons.
    bool SmallIcon = false;
    EventPanelRewardViewData SingleAddOnRewardData;
    std::vector<EventPanelRewardViewData> MultiAddOnRewardData;
    std::string TimeLeft;

    bool operator==(const EventPanelRewardPanelViewData&) const = default;
};

/// The panel that explains the add-on.
struct EventPanelAddOnInfoViewData {
    bool Disabled = false;
    std::string TimeLeft;
    std::vector<EventPanelRewardViewData> RewardData;

    bool operator==(const EventPanelAddOnInfoViewData&) const = default;
};

/// One segment of the tiered bar, from `Min` to `Max` points, animated from `AnimateFrom` to `AnimateTo`.
struct EventTierAnim {
    int64_t AnimateFrom = 0;
    int64_t AnimateTo = 0;
    int64_t Min = 0;
    int64_t Max = 0;
    /// The thresholds passed before the animation.
    int TiersReached = 0;
    /// The fractions of the segment at which tier rewards are reached.
    std::vector<float> Thresholds;
    std::vector<SpinnerGridRewardEntryViewData> RewardItems;

    bool operator==(const EventTierAnim&) const = default;
};

/// The tiered bar, which runs through its segments one after another while `Animate` is set.
struct TieredEventPanelAnimationViewData : ObjectViewData {
    std::vector<EventTierAnim> EventTierAnims;
    bool Animate = false;
    int64_t Index = 0;
};

/// The simple panel beside a main mechanic: the bar, the rewards and the add-on of the event that has progress.
struct SpinnerSimpleEventPanelViewData {
    bool Active = false;
    EventPanelVisualViewData SimpleVisuals;
    EventPanelAnimationViewData SimpleEventData;
    EventPanelRewardPanelViewData SimpleRewardData;
    EventPanelAddOnInfoViewData AddOnInfoData;

    bool operator==(const SpinnerSimpleEventPanelViewData&) const = default;
};

/// The tiered panel beside a main mechanic.
struct SpinnerTieredEventPanelViewData {
    bool Active = false;
    EventPanelVisualViewData TieredVisuals;
    std::shared_ptr<TieredEventPanelAnimationViewData> TieredEventData;

    bool operator==(const SpinnerTieredEventPanelViewData&) const = default;
};
