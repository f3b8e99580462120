/*
 * Draws event badges and runs their progress bars. A container makes a badge from a template, and
 * the badge's SetState hands the progress data straight to its bar. The bar keeps two numbers,
 * _currentPoints as drawn and _realPoints as the target, and _freezed holds back the difference
 * until StartProgressAnimation. Update then runs a tween, StopTweening(true) settles the numbers,
 * and RewardDelay sends ProgressAnimationDone through the window. Signals on the bus reach a badge
 * only while it is enabled.
 */
#include "events/badges/EventBadgeViews.h"

#include "assets/game/ObjectStorageAddress.h"
#include "assets/game/SpriteSheetResourceLoader.h"
#include "assets/game/UniversalAssetCache.h"
#include "core/extensions/DateTimeExtensions.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/core/EventTranslator.h"
#include "net/Countdown.h"
#include "ui/anim/Tweener.h"
#include "ui/assetviews/KilnStoreView.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/views/KilnUiExtensions.h"
#include "ui/views/WindowElements.h"

REGISTER_COMPONENT(EventBadgeProgressView);
REGISTER_COMPONENT(EventBadgeView);
REGISTER_COMPONENT(EventBadgeContainer);
REGISTER_COMPONENT(EventGroupView);
REGISTER_COMPONENT(EventPanelProgressView);
REGISTER_COMPONENT(EventView);

namespace {

bool IsTravelBadge(TlEventType type) {
    return TlEventTypeExtensions::IsTravelEvent(type);
}

} // namespace

// The bar.

void EventBadgeProgressView::Configure(const Markup& markup) {
    UIView::Configure(markup);
    markup.Read("reward-delay", _rewardPanelDelay);
    markup.Read("duration", _progressAnimDuration);
}

void EventBadgeProgressView::Render() {
    // What a disabled bar hid comes back with its next data.
    KilnUiExtensions::TrySetActive(_disableObjects, true);
    // Another event's points are no starting point for this bar, so a new type makes it jump to
    // its value instead of running there.
    if (State.Type != _eventType) {
        _initialized = false;
        _eventType = State.Type;
    }
    if (!_initialized || State.Reinitialize) {
        _currentPoints = State.ProgressValue;
        SetNormalizedProgress(static_cast<float>(_currentPoints));
        _initialized = true;
    }
    // The target stops at the end of the stage: 120 points of 100 give 100, so the run ends on a
    // full bar, which StopTweening recognises by equality with MaxValue.
    _realPoints = std::min(State.ProgressValue, State.MaxValue);
    if (State.DontAnimateSpinner) {
        _currentPoints = _realPoints;
        SetNormalizedProgress(static_cast<float>(_currentPoints));
    }
    _redeemingAll = State.RedeemAll;
    SetAmountIncrease();
    // New points freeze the bar until StartProgressAnimation. Without a gain the flag keeps its
    // value.
    if (NeedsAnimation())
        _freezed = true;
}

void EventBadgeProgressView::SetNormalizedProgress(float value) {
    // A stage of no points shows an empty bar, not the tenth of one.
    _fill->SetFillAmount(State.MaxValue > 0 ? value / static_cast<float>(State.MaxValue) * 0.8f + 0.1f : 0);
}

void EventBadgeProgressView::SetAmountIncrease() {
    if (!_amountIncrese)
        return;
    // The gain counts from the uncapped ProgressValue: with 80 drawn and 120 of 100 reached, the
    // label reads +40 while the bar runs 20 points.
    const int gain = State.ProgressValue - _currentPoints;
    _amountIncrese->SetText(gain < 0 ? std::string() : Format("+{}", gain));
    // The label shows only while there is a gain to see.
    _amountIncrese->Object().SetActive(gain > 0);
}

void EventBadgeProgressView::Update() {
    // A run starts only when the bar is unfrozen and no tween is under way. StopTweening(true)
    // freezes it again, so one StartProgressAnimation yields one run and not a new tween in each
    // frame.
    if ((!_tweenInProgress || !_tweenInProgress->InProgress()) && !_freezed)
        UpdateProgressValue();
    UIView::Update();
}

void EventBadgeProgressView::UpdateProgressValue() {
    StopTweening(false);
    // At the default half second, the fast animation takes 0.5 / 1.5, about 0.33 seconds.
    // StartProgressAnimation sends the same duration to the event panel, so the two formulas must
    // change together.
    const float duration = State.FastAnimation ? _progressAnimDuration / _animatorSpeed : _progressAnimDuration;
    _tweenInProgress = _tweeners->Create();
    // The tween moves only the picture. _currentPoints keeps the starting value until
    // StopTweening(true) sets it, so the gain label does not count down on the way.
    _tweenInProgress->StartValue(static_cast<float>(_currentPoints))
        .EndValue(static_cast<float>(_realPoints))
        .Duration(duration)
        .OnChange([this](float value) { SetNormalizedProgress(value); })
        .OnStop([this] { StopTweening(true); })
        .Start();
}

void EventBadgeProgressView::StopTweening(bool reset) {
    // The member is emptied before Stop is called, so an OnStop that leads back here finds no
    // tween to stop a second time.
    if (const auto tween = std::exchange(_tweenInProgress, nullptr))
        tween->Stop();
    if (!reset)
        return;
    _freezed = true;
    _currentPoints = _realPoints;
    // The gain has been played into the bar.
    SetAmountIncrease();
    _openReward = false;
    // A delay left over from an earlier run is cancelled, or both would send
    // ProgressAnimationDone.
    _routine.Cancel();
    _openReward = _currentPoints == State.MaxValue;
    _routine = RewardDelay(_openReward);
}

// ProgressAnimationDone is sent for a partly filled bar too, one frame after its run; a full one
// stays in view for _rewardPanelDelay first. The receiver therefore has to check for itself
// whether a stage was reached.
Async<> EventBadgeProgressView::RewardDelay(bool openReward) {
    if (openReward)
        co_await Delay(_rewardPanelDelay);
    else
        co_await NextFrame();
    // A full stage starts again from nothing, but the team chest keeps its full bar.
    if (State.Type != TlEventType::TeamChest && _currentPoints == State.MaxValue) {
        _currentPoints = 0;
        _fill->SetFillAmount(0);
        SetAmountIncrease();
    }
    Dispatch(ProgressAnimationDone, State);
}

void EventBadgeProgressView::StartProgressAnimation() {
    if (State.DontAnimateSpinner)
        return;
    _freezed = false;
    const float duration = State.FastAnimation ? _progressAnimDuration / _animatorSpeed : _progressAnimDuration;
    Dispatch(ProgressSpinnerEventBar, SpinnerBarAnimData{.Type = _eventType,
                                                         .From = _currentPoints,
                                                         .To = _realPoints,
                                                         .AnimDuration = duration,
                                                         .ResetDelay = _rewardPanelDelay,
                                                         .RedeemingAll = _redeemingAll,
                                                         .FastAnimation = false});
}

void EventBadgeProgressView::CheckProgressAnimation() {
    // Redeeming several stages skips the run: the bar jumps, the difference becomes 0 and no
    // ReanimateProgress follows. The flag is cleared, so this happens once until Render sets it
    // again.
    if (_redeemingAll) {
        _currentPoints = _realPoints;
        SetNormalizedProgress(static_cast<float>(_currentPoints));
        _redeemingAll = false;
    }
    if (_realPoints - _currentPoints >= 1)
        Dispatch(ReanimateProgress, State);
}

void EventBadgeProgressView::ResetValues() {
    _currentPoints = _realPoints;
    SetNormalizedProgress(static_cast<float>(_currentPoints));
}

void EventBadgeProgressView::CatchUp() {
    if (NeedsAnimation())
        ResetValues();
}

// Finishes what a travel badge hidden in mid-animation had begun: the points jump to the target,
// and a full stage is emptied as RewardDelay would have done. _animInProgress guards it, so a
// plain hide leaves waiting points waiting.
void EventBadgeProgressView::ResetProgressValues() {
    using namespace TlEventTypeExtensions;
    if (!_animInProgress || !(IsTravelEvent(_eventType) || IsTieredTravelEvent(_eventType)))
        return;
    _animInProgress = false;
    ResetValues();
    if (_currentPoints == State.MaxValue) {
        _currentPoints = 0;
        _fill->SetFillAmount(0);
    }
}

void EventBadgeProgressView::OnDisable() {
    ResetProgressValues();
    // Without this, the delay could run out on a hidden bar and ask for its reward.
    _routine.Cancel();
    KilnUiExtensions::TrySetActive(_disableObjects, false);
    UIView::OnDisable();
}

void EventBadgeProgressView::Dispatch(std::string_view subtype, std::any data) {
    // Without a window the message is dropped silently and is not sent later.
    if (FindWindow())
        UIViewExtensions::Send(*this, subtype, std::move(data), "");
}

// The badge.

void EventBadgeView::OnCreated() {
    if (_animator)
        _animator->StateExited.Add(this, [this](const AnimatorStateInfo& state) {
            // The trigger is cleared when the state is left, so one set again during the animation
            // does not linger.
            if (state.IsName("SingleTierClosed"))
                ClosedPopupAnimationFinished();
        });
}

void EventBadgeView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void EventBadgeView::OnEnable() {
    UIView::OnEnable();
    // Each subscription here has its counterpart in OnDisable; one left out there would keep
    // calling a disabled badge.
    _signals->Subscribe<AnimateEventBadgeFullSignal>(this, &EventBadgeView::DoFullProgressAnimation);
    _signals->Subscribe<AnimateEventBadgeBarSignal>(this, &EventBadgeView::DoBarProgressAnimation);
    _signals->Subscribe<CheckEventBadgeProgressSignal>(this, &EventBadgeView::CheckProgressAnimation);
    _signals->Subscribe<CheckTravelEventBadgeSignal>(this, &EventBadgeView::CheckTravelEventProgress);
}

void EventBadgeView::OnDisable() {
    _signals->Unsubscribe<AnimateEventBadgeFullSignal>(this);
    _signals->Unsubscribe<AnimateEventBadgeBarSignal>(this);
    _signals->Unsubscribe<CheckEventBadgeProgressSignal>(this);
    _signals->Unsubscribe<CheckTravelEventBadgeSignal>(this);
    UIView::OnDisable();
}

// On an empty address or a failed load the image keeps the picture it had, and false lets the
// caller leave the icon hidden.
bool EventBadgeView::ShowSprite(const SpriteSheetAddress& address, Image& image) const {
    if (address == SpriteSheetAddress::Empty())
        return false;
    const auto loaded = _spriteLoader->GetOrLoadSync(address);
    if (!loaded || !loaded->Sprite)
        return false;
    image.SetSprite(loaded->Sprite);
    return true;
}

void EventBadgeView::SetState(const EventBadgeViewData& data) {
    // The bar gets its data directly and first. Equality of EventBadgeViewData leaves the points
    // out, so through UIView::SetState alone a change of points would count as no change.
    _eventBadgeProgressView->SetState(data.ProgressViewData);
    if (_infoBubble && data.InfoData) {
        _infoBubble->SetState(data.InfoData);
        // InfoData is shared, and its content can change behind an equal pointer, so Dirtied is
        // raised each time.
        data.InfoData->Dirtied.Invoke();
    }

    const auto key = EventTranslator::Instance().Translate(data.Type);
    // True only if Translate gave a key, so *key can be read wherever this holds.
    const bool bundleAvailable = key && _universalAssetCache->CanBeLoaded(*key);
    if (IsTravelBadge(data.Type)) {
        ShowSprite(data.ExtraBadgeIcon, *_eventIcon);
        // The add-on's icon shows only once it has a picture.
        if (_addIcon && ShowSprite(data.AddIconFallback, *_addIcon))
            _addIcon->Object().SetActive(true);
    } else {
        if (_bundleView)
            _bundleView->SetActive(bundleAvailable);
        if (_storeView)
            _storeView->SetActive(!bundleAvailable);
        if (bundleAvailable) {
            _bundleView->SetState(*key);
            // Forgetting the type makes the store view fetch its art again if the bundle stops
            // being available for the same event.
            _previous = TlEventType::None;
        } else {
            // The bundle view, now hidden, lets its bundle go when it is next given one.
            if (_storeView && _previous != data.Type) {
                // The store art is cleared and requested only when the type changes, since
                // SetState also runs for mere changes of points.
                _previous = data.Type;
                _storeView->Clear();
                _storeView->SetState({ObjectStorageAddress::EventMain(data.Type)});
            }
        }
    }
    if (_animator)
        _animator->SetSpeed(data.FastAnimation ? _animatorSpeed : 1);
    UIView::SetState(data);
}

void EventBadgeView::Render() {
    using enum TlEventDescriptor;
    const bool timed = State.Descriptor == FestivalEvent || State.Descriptor == TieredTravelEvent;
    KilnUiExtensions::TrySetActive(_timerFrame, !State.InfiniteEvent && timed);
    KilnUiExtensions::TrySetActive(_background, !State.HasProgress);
    KilnUiExtensions::TrySetActive(_backgroundWithProgress, State.HasProgress);
    if (State.AnimatePopupClosed && _animator)
        _animator->SetTrigger(ClosedPopup);
    if (State.IsNormalFestival) {
        if (_localIcon)
            _localIcon->SetSpriteNamed("LoadedSprites/Symbol_Festival_Badge");
        if (_addLocalIcon)
            _addLocalIcon->SetSpriteNamed("LoadedSprites/Symbol_Festival_Icon");
        ToggleIcons(true);
    } else {
        ToggleIcons(false);
    }
}

void EventBadgeView::Update() {
    UIView::Update();
    if (const int64_t second = Countdown::Second(); std::exchange(_lastSecond, second) == second)
        return;
    const EventBadgeProgressViewData& progress = State.ProgressViewData;
    const TimeSpan left = Countdown::Left(State.TimeEnd);
    // The test for 0 keeps an event with no points and no maximum, where 0 >= 0 holds, from
    // reading "Collect".
    if (State.Type == TlEventType::SocialEvent)
        _timer->SetText(progress.ProgressValue != 0 && progress.ProgressValue >= progress.MaxValue
                            ? Localize("Collect")
                            : DateTimeExtensions::ToShortTimeString(left));
    else
        _timer->SetText(DateTimeExtensions::ToPrettySimpleTime(left));
}

void EventBadgeView::DoFullProgressAnimation(const AnimateEventBadgeFullSignal& signal) {
    if (State.ProgressViewData.DontAnimateSpinner || signal.Type != State.Type)
        return;
    // Marks the animation so that OnDisable can finish it for a travel event. The bar itself does
    // not start here but in AmountIncreaseAnimationFinished.
    _eventBadgeProgressView->_animInProgress = true;
    if (_animator)
        _animator->SetTrigger(Collecting);
}

void EventBadgeView::DoBarProgressAnimation(const AnimateEventBadgeBarSignal& signal) {
    if (signal.Type != State.Type)
        return;
    // Points handed over a moment ago are drawn first, so that the bar runs up to them.
    _eventBadgeProgressView->TryRender();
    _eventBadgeProgressView->StartProgressAnimation();
}

void EventBadgeView::CheckProgressAnimation(const CheckEventBadgeProgressSignal& signal) {
    if (signal.Type != State.Type)
        return;
    // Rendering first brings _realPoints up to date, or the check would compare with the old
    // target.
    if (signal.NextFrame)
        _eventBadgeProgressView->TryRender();
    _eventBadgeProgressView->CheckProgressAnimation();
}

void EventBadgeView::CheckTravelEventProgress() {
    // No type is compared here, so any badge that hears the signal catches up.
    _eventBadgeProgressView->CatchUp();
}

void EventBadgeView::AmountIncreaseAnimationFinished() {
    _eventBadgeProgressView->StartProgressAnimation();
}

void EventBadgeView::ClosedPopupAnimationFinished() {
    if (_animator)
        _animator->ResetTrigger(ClosedPopup);
}

void EventBadgeView::ToggleIcons(bool localIcons) {
    KilnUiExtensions::TrySetActive(_localIconObject, localIcons);
    KilnUiExtensions::TrySetActive(_iconObject, !localIcons);
}

// The containers.

void EventBadgeContainer::Render() {
    const EventBadgeViewData& data = State.EventData;
    if (EventBadgeView* badge = _eventBadgeView.Get()) {
        if (badge->State.Type == data.Type) {
            badge->SetState(data);
            return;
        }
        // Another event with the same template reuses the badge, drawn at once. An empty path
        // matches nothing, so such a badge is replaced.
        if (!badge->State.BlueprintPath.empty() && badge->State.BlueprintPath == data.BlueprintPath) {
            badge->SetState(data);
            badge->TryRender();
            return;
        }
        badge->Object().Destroy();
        // The reference is emptied with the badge, so a failed load below leaves the container
        // without one and the next Render tries again.
        _eventBadgeView = {};
    }
    SceneObject& parent = PanelParent ? *PanelParent : Object();
    const Template blueprint = _templates->TryLoad(data.BlueprintPath);
    if (!blueprint) {
        Log::Error("There is no event badge \"{}\"", data.BlueprintPath);
        return;
    }
    SceneObject& made = Templates::Instantiate(blueprint, parent);
    EventBadgeView* badge = made.GetComponent<EventBadgeView>();
    if (!badge) {
        Log::Error("The event badge \"{}\" has no EventBadgeView", data.BlueprintPath);
        made.Destroy();
        return;
    }
    _eventBadgeView = badge;
    // The badge may be new to a window that is already set up, so it gets its own setup here,
    // before its data.
    if (IUIWindow* window = FindWindow())
        SetUpElements(made, *window);
    badge->SetState(data);
    badge->TryRender();
}

void EventGroupView::SetState(const std::vector<EventBadgeContainerViewData>& list) {
    // The containers are made as they are needed, and stay.
    while (_containers.size() < list.size()) {
        SceneObject& made = _templates->Instantiate(ContainerPath, Object());
        EventBadgeContainer* container = made.GetComponent<EventBadgeContainer>();
        if (!container) {
            made.Destroy();
            // The list would never grow with such a template, and the loop would not end.
            break;
        }
        if (Window)
            SetUpElements(made, *Window);
        _containers.emplace_back(container);
    }
    Object().SetActive(!list.empty());
    for (size_t i = 0; i < _containers.size(); ++i) {
        // A destroyed container leaves an empty Ref, which is passed over. Those beyond the list
        // are hidden and kept: with three containers and two events the third is switched off.
        EventBadgeContainer* container = _containers[i].Get();
        if (!container)
            continue;
        container->Object().SetActive(i < list.size());
        if (i < list.size())
            container->SetState(list[i]);
    }
}

// The simpler badge.

void EventPanelProgressView::Render() {
    if (_text)
        _text->SetText(State.Text);
    _fill->SetFillAmount(State.Fill);
}

void EventView::OnCreated() {
    if (_animator)
        _animator->StateExited.Add(this, [this](const AnimatorStateInfo& state) {
            if (state.IsName("TournamentNewRank"))
                _animator->ResetTrigger(ClosedPopup);
        });
}

void EventView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void EventView::SetState(const EventViewData& data) {
    _eventPanelProgressView->SetState(data.ProgressViewData);
    if (_infoBubble && data.InfoData) {
        _infoBubble->SetState(data.InfoData);
        data.InfoData->Dirtied.Invoke();
    }
    if (_storeView)
        _storeView->SetState({ObjectStorageAddress::EventMain(data.Type)});
    UIView::SetState(data);
}

void EventView::Render() {
    _eventName->SetText(State.EventName);
    // Without Visuals the method ends here, so the closing trigger below is skipped along with the
    // colour.
    if (!State.Visuals)
        return;
    if (_background)
        _background->SetColor(State.Visuals->BadgeBackgroundColor);
    if (State.AnimatePopupClosed && _animator)
        _animator->SetTrigger(ClosedPopup);
}

void EventView::Update() {
    UIView::Update();
    if (const int64_t second = Countdown::Second(); std::exchange(_lastSecond, second) != second)
        _timer->SetText(DateTimeExtensions::ToShortTimeString(Countdown::Left(State.TimeEnd)));
}
