#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/currency/CurrencyType.h"

#include <cstdint>
#include <string>
#include <vector>

/// A reward row of the event windows: the currency's icon and an amount.
struct EventPanelRewardViewData {
    bool Disabled = false;
    CurrencyType Type = CurrencyType::None;
    std::string Amount;

    /// The type counts too, so that a row that changes only its currency changes its icon.
    bool operator==(const EventPanelRewardViewData&) const = default;
};

/// A reward row whose template holds an icon for each currency it can show.
struct EventPanelCustomRewardViewData {
    bool Disabled = false;
    CurrencyType Type = CurrencyType::None;
    std::string Amount;
    int64_t Count = 0;

    /// `Count` is not compared.
    bool operator==(const EventPanelCustomRewardViewData& other) const {
        return Disabled == other.Disabled && Type == other.Type && Amount == other.Amount;
    }
};

/// A reward with an icon from the sprite sheets.
struct EventSimpleRewardEntryViewData {
    std::string Value;
    SpriteSheetAddress Icon;
    bool Disabled = false;

    bool operator==(const EventSimpleRewardEntryViewData&) const = default;
};

/// A prize picture with its amount.
struct EventRewardItemViewData {
    SpriteSheetAddress Prize;
    std::string Amount;

    bool operator==(const EventRewardItemViewData&) const = default;
};

/// The progress of an event's bar: where it shows, where it goes, and out of how much.
struct EventProgressTweenViewData {
    int DisplayProgress = 0;
    int CurrentProgress = 0;
    int MaxProgress = 0;
    /// The bar leaves room for more than one reward.
    bool UseOffset = false;

    bool operator==(const EventProgressTweenViewData&) const = default;
};

/// An event's progress bar with the one to four rewards of its stage.
struct ProgressBarViewData {
    EventProgressTweenViewData ProgressView;
    std::vector<EventPanelCustomRewardViewData> Rewards;
    int RewardCount = 0;

    bool operator==(const ProgressBarViewData&) const = default;
};
