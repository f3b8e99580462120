#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/base/Enum.h"
#include "engine/system/TimeSpan.h"
#include "events/panels/TieredProgressBarView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"

/// What earns a festival its points: the normal version counts attacks, raids and spins, the alternative one the
/// festival symbols on the reels.
NAMED_ENUM(FestivalPointType, Attack = 0, DoubleAttack = 1, Raid = 2, NormalSpin = 3, OneSymbol = 4, TwoSymbol = 5,
           ThreeSymbol = 6);

/// One source of points and what it pays.
struct SunnyDaysPointsPanelViewData {
    FestivalPointType PointType = FestivalPointType::Attack;
    TlEventType Type = TlEventType::None;
    int Points = 0;
    bool IsNormalFestival = false;

    bool operator==(const SunnyDaysPointsPanelViewData&) const = default;
};

/// The reels of an alternative festival, showing one, two or three of its symbols.
struct FestivalReelVisualizationViewData {
    FestivalPointType PointType = FestivalPointType::Attack;
    TlEventType Type = TlEventType::None;
    std::string Title;
    bool Disabled = false;

    bool operator==(const FestivalReelVisualizationViewData&) const = default;
};

/// Everything that a festival's theme shows.
struct SunnyDaysVisualsViewData {
    /// The points still needed for the next reward.
    SimpleUiTextViewData SubTitleData;
    SimpleUiButtonViewData ButtonData;
    SimpleUiTextViewData TimerData;
    TieredProgressBarViewData ProgressData;
    std::vector<SunnyDaysPointsPanelViewData> FestivalPoints;
    TlEventType Type = TlEventType::None;
    bool IsNormalFestival = false;

    bool operator==(const SunnyDaysVisualsViewData&) const = default;
};

struct SunnyDaysEventViewData {
    TlEventType Type = TlEventType::None;
    SunnyDaysVisualsViewData CarnivalData;

    bool operator==(const SunnyDaysEventViewData&) const = default;
};

/// The extra rewards that a festival offers for a while, beside the main mechanic.
struct FestivalExtraRewardPanelViewData {
    std::vector<EventPanelCustomRewardViewData> Rewards;
    int RewardCount = 0;
    TimeSpan TimeLeft;
    bool Disabled = false;

    /// Whether it shows is not part of what it shows.
    bool operator==(const FestivalExtraRewardPanelViewData& other) const {
        return Rewards == other.Rewards && RewardCount == other.RewardCount && TimeLeft == other.TimeLeft;
    }
};
