#pragma once

#include "core/time/ServerTime.h"
#include "data/kinds/TlEventType.h"
#include "economy/rewards/TournamentRewardItem.h"
#include "engine/animation/Tween.h"
#include "engine/base/Event.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

#include <memory>
#include <vector>

class Animator;
class Image;
class Label;
class Slider;

NAMED_ENUM(TierAnimType, None = 0, Show, Completed, Hide);

/// One tier of the tiered travel window, shared with the controller, which announces its changes.
struct TieredTravelTierViewData {
    /// The tier's `ID`.
    int Tier = 0;
    /// The progress that completes it, counted from the first tier.
    int Goal = 0;
    bool Completed = false;
    float ShowDelay = 0;
    TierAnimType AnimType = TierAnimType::None;
    std::vector<TournamentRewardItemViewData> Rewards;
    bool Disabled = false;
    Event<> Dirtied;
};

struct TieredTravelVisualViewData {
    TlEventType Type = TlEventType::None;
    DateTime TimeEnd;
    float AllTierProgress = 0;
    float AllTierStartProgress = 0;
    int TotalAmount = 0;
    int TotalAmountStart = 0;
    int TiersCompleted = 0;
    std::vector<float> TierThresholds;
    /// Highest first.
    std::vector<std::shared_ptr<TieredTravelTierViewData>> Tiers;
    /// Counts up with each state, so that a new state animates even when it equals the last.
    int Version = 0;

    bool operator==(const TieredTravelVisualViewData&) const = default;
};

struct TieredTravelEventWindowViewData {
    TlEventType Type = TlEventType::None;
    TieredTravelVisualViewData EventData;
};

/// A tier: its goal, its rewards, a check once reached, and its show, hide and completed animations.
///
///     a `Label` "Goal", an object "Check", a `TournamentRewardGroup` "Rewards" and an `Animator`
class TieredTravelTierView final : public ObjectUIView<TieredTravelTierViewData> {
private:
    void Render() override;

    Child<Label> _tierTitle{"Goal"};
    Child<SceneObject> _completedCheck{"Check"};
    Child<TournamentRewardGroup> _rewards{"Rewards"};
    Tween _delay;
};

class TieredTravelTiersGroupView final : public UIGroupView<std::shared_ptr<TieredTravelTierViewData>> {};

/// The bar of the tiered travel window. It runs from its start to its end position and tells the window of each
/// shown tier that it passes ("TIER_REACHED", with the count so far) and of its end ("PROGRESS_ANIM_DONE").
///
///     a `TieredTravelTiersGroupView` "Tiers", labels "Timer", "Amount" and "Title", an `Image` "BarFill" and a
///     `Slider` "Slider"
class TieredTravelVisualView final : public UIView<TieredTravelVisualViewData> {
public:
    static constexpr const char* TierReached = "TIER_REACHED";
    static constexpr const char* ProgressAnimDone = "PROGRESS_ANIM_DONE";

private:
    void Render() override;
    void Update() override;
    void UpdateWidth(float value);
    void ShowBar(float value);

    Child<TieredTravelTiersGroupView> _tiers{"Tiers"};
    Child<Label> _timeLeft{"Timer"};
    Child<Label> _currentTierProgressText{"Amount"};
    Child<Label> _title{"Title"};
    Child<Image> _allTierProgressFill{"BarFill"};
    Child<Slider> _slider{"Slider"};
    Tween _sequence;
    int _tiersReached = 0;
    int64_t _shownSecond = -1;
};
