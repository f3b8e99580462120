/*
 * Draws the spinner screen and turns presses on the spin button into events. The window takes one
 * state and hands its parts down to the child views. The spin button times a press in Update
 * between pointer down and pointer up, and learns from its own state that automatic spinning has
 * begun. The hand over the button appears through a delayed callback, which is cancelled before a
 * new wait starts.
 */
#include "game/spinner/window/SpinnerWindow.h"

#include "core/threading/AsyncProcessor.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "events/festival/FestivalViews.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"
#include "game/spinner/controller/SpinnerController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/audio/AudioController.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/EventDispatcherExtensions.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/SectionsState.h"

REGISTER_COMPONENT(SpinnerView);
REGISTER_COMPONENT(SpinnerButtonView);
REGISTER_COMPONENT(SpinButtonPointer);
REGISTER_COMPONENT(SpinnerWindow);

// The counter and the reward.

void SpinnerView::Render() {
    _spinsRemaining->SetState({.Spins = State.Spins, .MaxSpins = State.MaxSpins});
    _spinReward->SetState({.Reward = State.Reward});
}

// The spin button.

void SpinnerButtonView::OnEnable() {
    UIView::OnEnable();
    if (_animator)
        _animator->SetBool(AnimEventHold, State.AutoSpinEnabled);
}

// A press cut short here is dropped, so Update does not go on counting the old hold once the
// button is enabled again.
void SpinnerButtonView::OnDisable() {
    Object().SetUniformScale(1);
    _pressed = false;
    _holdTime = 0;
}

void SpinnerButtonView::Render() {
    if (_spinTextObject)
        _spinTextObject->SetActive(!State.AutoSpinEnabled);
    if (_stopTextObject)
        _stopTextObject->SetActive(State.AutoSpinEnabled);
    if (_animator)
        _animator->SetBool(AnimEventHold, State.AutoSpinEnabled);
    if (Canvas* canvas = Object().GetComponent<Canvas>())
        canvas->SetOverrideSorting(State.Highlight);
}

void SpinnerButtonView::SetHolding(bool holding) {
    _holding = holding;
    if (_animator)
        _animator->SetBool(AnimEventHold, holding);
}

void SpinnerButtonView::OnPointerDown(const PointerEvent&) {
    // A press that began while blocked is remembered, so OnPointerUp swallows its release even if
    // the block was lifted in between.
    if (State.Blocked) {
        _blocked = true;
        return;
    }
    if (!State.AutoSpinEnabled && _animator)
        _animator->SetTrigger(AnimEventPress);
    _pressed = true;
    _audioController->PlaySound("SpinButton");
    _holdTime = 0;
}

void SpinnerButtonView::Update() {
    UIView::Update();
    // No time is counted while automatic spinning is on, so _holdTime keeps the value it had at
    // the switch; OnPointerUp relies on this.
    if (!_pressed || State.AutoSpinEnabled)
        return;
    _holdTime += static_cast<float>(Time::Delta());
    SetHolding(_holdTime >= HoldShows);
    if (_holdTime < HoldToSpin)
        return;
    // With the default HoldToSpin, a held button sends EnableAutoSpin each frame from 0.5 s to 1.0
    // s. If the state has not switched by then, the press ends here and another try needs a new
    // press.
    if (_holdTime > HoldResets) {
        SetHolding(State.AutoSpinEnabled);
        _holdTime = 0;
        _pressed = false;
    } else {
        Dispatch(EventEnableAutoSpin);
    }
}

void SpinnerButtonView::OnPointerUp(const PointerEvent&) {
    if (std::exchange(_blocked, false))
        return;
    Dispatch(EventPress);
    // The hold that switched automatic spinning on ends with _holdTime near 0.5, above 0.01, so
    // its release does not switch it off again. A later tap sets the time to 0 on the way down,
    // Update leaves it there, and 0 passes the test.
    if (State.AutoSpinEnabled && _holdTime <= TapCounts)
        Dispatch(EventDisableAutoSpin);
    SetHolding(State.AutoSpinEnabled);
    _holdTime = 0;
    _pressed = false;
}

void SpinnerButtonView::Dispatch(const char* subtype) {
    UIViewExtensions::Send(*this, subtype, std::any(State), "");
}

// The pointer over the spin button.

void SpinButtonPointer::DoSetUp(IUIWindow& window) {
    EventDispatcherExtensions::Subscribe<bool>(window.EventDispatcher(), this, EventSpinnerReady,
                                               [this](const bool& ready) { OnSpinnerReady(ready); });
}

void SpinButtonPointer::OnEnable() {
    UIView::OnEnable();
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, [this] { CheckScreen(); });
    _signal->Subscribe<LoggedInGameSignal>(this, [this] { CheckScreen(); });
    CheckScreen();
}

void SpinButtonPointer::OnDisable() {
    // Without the cancel, a wait begun before the disable could run out after the next enable and
    // show the hand early.
    _async->CancelCallback(this, &SpinButtonPointer::ShowPointer);
    HidePointer();
    _signal->Unsubscribe<OnSectionScrollDoneSignal>(this);
    _signal->Unsubscribe<LoggedInGameSignal>(this);
}

void SpinButtonPointer::OnSpinnerReady(bool ready) {
    if (ready)
        return Schedule();
    _async->CancelCallback(this, &SpinButtonPointer::ShowPointer);
    HidePointer();
}

void SpinButtonPointer::CheckScreen() {
    if (_mainMechanicService->IsMainMechanicBlueprintTypeCurrentScreen())
        Schedule();
}

// Starts the wait over, so one callback at most is pending: calls at 0 s and 3 s show the hand at
// 7 s with the default Time. With Time at 0 or below, the wait does not run and the hand shows
// only when forced.
void SpinButtonPointer::Schedule() {
    _async->CancelCallback(this, &SpinButtonPointer::ShowPointer);
    HidePointer();
    if (Time > 0)
        _async->Delay(TimeSpan::FromSeconds(Time), this, &SpinButtonPointer::ShowPointer);
}

void SpinButtonPointer::ShowPointer() {
    // Checked when the wait runs out, since the state may have changed during it.
    if (!IsActiveAndEnabled() || State.Disabled)
        return;
    _pointerImage->SetActive(true);
}

void SpinButtonPointer::HidePointer() {
    _pointerImage->SetActive(false);
}

bool SpinButtonPointer::PointerShown() const {
    return _pointerImage->IsActiveSelf();
}

void SpinButtonPointer::Render() {
    // Forced skips the wait but still passes the Disabled check in ShowPointer.
    if (State.Forced)
        ShowPointer();
    else if (State.Disabled)
        HidePointer();
    if (Canvas* canvas = Object().GetComponent<Canvas>())
        canvas->SetOverrideSorting(State.Highlight);
}

// The window.

void SpinnerWindow::SetState(const ViewData& state) {
    _spinnerView->SetState(state.SpinnerData);
    _reelSpin->SetState(state.ReelSpinData);
    _spinBetView->SetState(state.SpinBetData);
    if (_moveEnergyButton)
        _moveEnergyButton->SetState(state.MoreEnergyData);
    _spinButton->SetState(state.SpinButtonData);
    _buttonPointer->SetState(state.ButtonPointer);
    _energyView->SetState(state.TimeTillNextEnergyData);
    _visualsHolder->SetState(state.Visuals);
    if (_victimView)
        _victimView->SetState(state.VictimData);
    _spinnerBetChangeNotification->SetState(state.SpinBetChangeNotification);
    _spinningWinView->SetState(state.WinBetData);
    _spinnerBetAvailableBubble->SetState(state.SpinBetAvailableBubble);
    _autoSpinHolder->SetActive(state.AutoSpinEnabled);
    if (_selectedBadge)
        _selectedBadge->SetState(state.SelectedBadge);
    _autoSpinTipView->SetState(state.AutoSpinTipViewData);
    _eventPanels.SetState(state.SpinnerSimpleEventData, state.SpinnerTieredEventData, state.FestivalExtraRewardData,
                          {*_simpleEventSlot, *_tieredEventSlot, *_festivalExtraRewardsSlot}, *_templates,
                          [this] { InitializeChildren(); });
}

// Both actions press the same object, one short and one long; a target with another name gives
// null.
std::unique_ptr<IAutomationAction> SpinnerWindow::GetAction(std::string_view target) {
    if (target == "SPIN_BUTTON_SHORT")
        return std::make_unique<PressOnProp>(_spinButton->Object());
    if (target == "SPIN_BUTTON_LONG")
        return std::make_unique<LongPressOnProp>(_spinButton->Object());
    return nullptr;
}
