#pragma once

#include "data/currency/PlayerCurrency.h"
#include "engine/system/DateTime.h"

#include <string>
#include <vector>

// The states of the ad buttons, which the ad service's rules build and the views in the host windows show.

/// A mark on the sliced button's pie: one ad still to watch.
struct AdSliceViewData {
    bool Disabled = false;
    /// Where on the pie it sits, 0 to 1.
    float Percentage = 0;

    bool operator==(const AdSliceViewData&) const = default;
};

/// The button that shows what one video pays.
struct AdRegularButtonViewData {
    bool Disabled = false;
    /// This presentation is the one to show.
    bool Active = false;
    std::string Type;
    std::vector<PlayerCurrency> Rewards;

    bool operator==(const AdRegularButtonViewData&) const = default;
};

/// The button that shows the day's few ads as a pie, and the time to the next reset once they are used up.
struct AdSliceButtonViewData {
    bool Disabled = false;
    bool Active = false;
    /// Only the countdown stays.
    bool Hidden = false;
    std::string Type;
    std::vector<PlayerCurrency> Rewards;
    /// The share of today's ads still to watch.
    float SlicePercentage = 0;
    /// The next reset, local time, or the zero date.
    DateTime RefreshTime;
    std::vector<AdSliceViewData> SliceData;

    bool operator==(const AdSliceButtonViewData&) const = default;
};

/// One ad button in a host window: the regular presentation or the sliced one.
struct AdButtonViewData {
    bool Disabled = false;
    bool InBoardGroup = false;
    AdRegularButtonViewData RegularData;
    AdSliceButtonViewData SliceData;

    bool operator==(const AdButtonViewData&) const = default;
};

/// The three ad buttons: the tasks window's, the main mechanic's and the building screen's.
struct AdWindowViewData {
    AdButtonViewData CoinData;
    AdButtonViewData SpinData;
    AdButtonViewData BuildData;

    bool operator==(const AdWindowViewData&) const = default;
};
