#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/system/DateTime.h"
#include "events/core/EventSettings.h"
#include "events/core/TlEventDescriptor.h"
#include "shell/events/EventSignals.h"
#include "shell/history/PopupHistroyInfoBubbleView.h"
#include "ui/views/UIGroupView.h"
#include "ui/views/UIView.h"

#include <optional>

class Animator;
class ButtonDelegate;
class Image;
class KilnStoreView;
class Label;
class SignalBus;
class SpriteSheetResourceLoader;
class Templates;
class Tweener;
class TweenerBuilder;
class UniversalAssetCache;
class UniversalBundleView;

struct EventBadgeProgressViewData {
    /// Hides the bar.
    bool Disabled = false;
    /// The points now.
    int ProgressValue = 0;
    /// The points of the stage.
    int MaxValue = 0;
    TlEventType Type = TlEventType::None;
    /// Jumps to the value without animation.
    bool Reinitialize = false;
    /// Several stages are redeemed at once.
    bool RedeemAll = false;
    /// Neither animates nor hands the animation on.
    bool DontAnimateSpinner = false;
    bool FastAnimation = false;

    bool operator==(const EventBadgeProgressViewData&) const = default;
};

/// The bar of an event badge. New points wait until `StartProgressAnimation`, which also hands them to the event
/// panel; the bar then fills, and a full stage empties again after `_rewardPanelDelay` and asks for its reward with
/// "PROGRESS_ANIMATION_DONE".
class EventBadgeProgressView final : public UIView<EventBadgeProgressViewData> {
public:
    static constexpr const char* ProgressAnimationDone = "PROGRESS_ANIMATION_DONE";
    static constexpr const char* ReanimateProgress = "REANIMATE_PROGRESS";
    static constexpr const char* ProgressSpinnerEventBar = "PROGRESS_SPINNER_EVENT_BAR";
    static constexpr float _animatorSpeed = 1.5f;

    void Render() override;

    /// From 0 to `MaxValue` points; the bar shows 10 % when empty and 90 % when full.
    void SetNormalizedProgress(float value);
    void UpdateProgressValue();
    void StopTweening(bool reset);
    void StartProgressAnimation();
    void CheckProgressAnimation();
    void SetAmountIncrease();
    void ResetProgressValues();
    // For the badge's animations.
    void ResetValues();
    void AnimationInProgress() { _animInProgress = true; }
    void StopRewardDelayRoutine() { _routine.Cancel(); }
    bool NeedsAnimation() const { return _realPoints - _currentPoints > 0; }

    /// Jumps to the real points, as a travel badge does once the building screen shows.
    void CatchUp();

    int CurrentPoints() const { return _currentPoints; }
    int RealPoints() const { return _realPoints; }
    bool Freezed() const { return _freezed; }
    bool _animInProgress = false;

private:
    void Configure(const Markup& markup) override;
    void Update() override;
    void OnDisable() override;
    Async<> RewardDelay(bool openReward);
    void Dispatch(std::string_view subtype, std::any data);

    Inject<TweenerBuilder> _tweeners;
    Child<Image> _fill{"Fill"};
    OptionalChild<Label> _amountIncrese{"AmountIncrease"};
    OptionalChild<SceneObject> _disableObjects{"DisableObjects"};
    float _rewardPanelDelay = 1;
    float _progressAnimDuration = 0.5f;
    std::shared_ptr<Tweener> _tweenInProgress;
    TlEventType _eventType = TlEventType::None;
    bool _initialized = false;
    bool _freezed = true;
    int _currentPoints = 0;
    int _realPoints = 0;
    bool _openReward = false;
    Async<> _routine;
    bool _redeemingAll = false;
};

struct EventBadgeViewData {
    TlEventType Type = TlEventType::None;
    TlEventDescriptor Descriptor = TlEventDescriptor::Undescribed;
    DateTime TimeEnd;
    bool HasProgress = false;
    /// For travel events.
    SpriteSheetAddress ExtraBadgeIcon;
    EventBadgeProgressViewData ProgressViewData;
    std::shared_ptr<PopupHistroyInfoBubbleViewData> InfoData;
    bool AnimatePopupClosed = false;
    /// Has no end: the timer's frame hides.
    bool InfiniteEvent = false;
    /// The badge's template, which `EventBadgeContainer` makes.
    std::string BlueprintPath;
    /// Animations run 1.5 times as fast.
    bool FastAnimation = false;
    /// For the side panel's order.
    bool LowPriority = false;
    /// Shows the game's own festival icons, in place of downloaded art.
    bool IsNormalFestival = false;
    /// For travel events.
    SpriteSheetAddress AddIconFallback;

    /// Only the event, its end and whether it has progress count: other changes are not stored.
    bool operator==(const EventBadgeViewData& other) const {
        return Type == other.Type && TimeEnd == other.TimeEnd && HasProgress == other.HasProgress;
    }
};

/// The side panel's badge of a running event: its art, a countdown and, for events with progress, a bar. A tap sends
/// "SHOW EVENT" with its data.
class EventBadgeView final : public UIView<EventBadgeViewData> {
public:
    static constexpr const char* EventButtonPressed = "SHOW EVENT";
    static constexpr float _animatorSpeed = 1.5f;
    static constexpr const char* ClosedPopup = "SingleTier";
    static constexpr const char* Collecting = "Collecting";

    void SetState(const EventBadgeViewData& data) override;
    void Render() override;

    void DoFullProgressAnimation(const AnimateEventBadgeFullSignal& signal);
    void DoBarProgressAnimation(const AnimateEventBadgeBarSignal& signal);
    void CheckProgressAnimation(const CheckEventBadgeProgressSignal& signal);
    void CheckTravelEventProgress();
    void AmountIncreaseAnimationFinished();
    void ClosedPopupAnimationFinished();
    void ToggleIcons(bool localIcons);

    EventBadgeProgressView& Progress() const { return *_eventBadgeProgressView; }

private:
    void OnCreated() override;
    void DoSetUp(IUIWindow& window) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool ShowSprite(const SpriteSheetAddress& address, Image& image) const;

    OptionalChild<SceneObject> _background{"Background"};
    OptionalChild<SceneObject> _backgroundWithProgress{"BackgroundWithProgress"};
    Child<Image> _eventIcon{"EventIcon"};
    OptionalChild<Image> _addIcon{"AddIcon"};
    Child<Label> _timer{"Timer"};
    OptionalChild<SceneObject> _timerFrame{"TimerFrame"};
    Child<ButtonDelegate> _button;
    Child<EventBadgeProgressView> _eventBadgeProgressView;
    OptionalChild<PopupHistroyInfoBubbleView> _infoBubble;
    OptionalChild<KilnStoreView> _storeView{"StoreIcons"};
    OptionalChild<UniversalBundleView> _bundleView;
    OptionalChild<Animator> _animator;
    OptionalChild<Image> _localIcon{"LocalIcon"};
    OptionalChild<Image> _addLocalIcon{"AddLocalIcon"};
    OptionalChild<SceneObject> _localIconObject{"LocalIcons"};
    OptionalChild<SceneObject> _iconObject{"StoreIcons"};
    Inject<UniversalAssetCache> _universalAssetCache;
    Inject<SignalBus> _signals;
    Inject<SpriteSheetResourceLoader> _spriteLoader;
    TlEventType _previous = TlEventType::None;
    int64_t _lastSecond = -1;
};

struct EventBadgeContainerViewData {
    EventBadgeViewData EventData;

    bool operator==(const EventBadgeContainerViewData&) const = default;
};

/// A place for one badge, made from the template that its data names.
class EventBadgeContainer final : public UIView<EventBadgeContainerViewData> {
public:
    void Render() override;

    EventBadgeView* Badge() const { return _eventBadgeView.Get(); }

private:
    Inject<Templates> _templates;
    Ref<EventBadgeView> _eventBadgeView;
    OptionalChild<SceneObject> PanelParent{"PanelParent"};
};

/// The badges of a list of events, each in its own container.
class EventGroupView final : public UIGroupView<EventBadgeContainerViewData> {
public:
    static constexpr const char* ContainerPath = "Blueprints/Windows/SidePanels/EventBadgeContainer";

    void SetState(const std::vector<EventBadgeContainerViewData>& list) override;

private:
    Inject<Templates> _templates;
    std::vector<Ref<EventBadgeContainer>> _containers;
};

struct EventPanelProgressViewData {
    bool Disabled = false;
    std::string Text;
    float Fill = 0;

    bool operator==(const EventPanelProgressViewData&) const = default;
};

/// A line of text over a fill.
class EventPanelProgressView final : public UIView<EventPanelProgressViewData> {
public:
    void Render() override;

private:
    OptionalChild<Label> _text{"Text"};
    Child<Image> _fill{"Fill"};
};

struct EventViewData {
    TlEventType Type = TlEventType::None;
    std::string EventName;
    DateTime TimeEnd;
    std::optional<EventPanelVisual> Visuals;
    SpriteSheetAddress ExtraBadgeIcon;
    EventPanelProgressViewData ProgressViewData;
    std::shared_ptr<PopupHistroyInfoBubbleViewData> InfoData;
    bool AnimatePopupClosed = false;

    /// The name and the colours do not count.
    bool operator==(const EventViewData& other) const {
        return Type == other.Type && TimeEnd == other.TimeEnd && ExtraBadgeIcon == other.ExtraBadgeIcon &&
               ProgressViewData == other.ProgressViewData && InfoData == other.InfoData &&
               AnimatePopupClosed == other.AnimatePopupClosed;
    }
};

/// The simpler badge of an event: its name, its time and a line of progress, on the event's colour.
class EventView final : public UIView<EventViewData> {
public:
    static constexpr const char* EventButtonPressed = "SHOW EVENT";
    static constexpr const char* ClosedPopup = "new_rank";

    void SetState(const EventViewData& data) override;
    void Render() override;

private:
    void OnCreated() override;
    void DoSetUp(IUIWindow& window) override;
    void Update() override;

    OptionalChild<Image> _background{"Background"};
    OptionalChild<Image> _event{"EventIcon"};
    Child<Label> _timer{"Timer"};
    Child<Label> _eventName{"EventName"};
    Child<ButtonDelegate> _button;
    Child<EventPanelProgressView> _eventPanelProgressView;
    OptionalChild<PopupHistroyInfoBubbleView> _infoBubble;
    OptionalChild<KilnStoreView> _storeView;
    OptionalChild<Animator> _animator;
    int64_t _lastSecond = -1;
};
