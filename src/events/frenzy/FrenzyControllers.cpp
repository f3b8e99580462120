/*
 * Runs the three frenzy overlays: the shared template opens and closes them with their event and
 * turns spins into waves, and the concrete controllers move the items on each update. A spin
 * raises the progress and may fill _queueFrenzy; OnUpdate passes that queue and _state to the
 * frenzy service, then sends the state to the window. Taps and finished rewards come back as
 * window events. The airplanes add a warning before flight and a mark where the player taps, the
 * balloons a timed message.
 */
#include "events/frenzy/FrenzyControllers.h"

#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/signals/SpinSignals.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "events/core/EventService.h"
#include "events/frenzy/FrenzySettings.h"
#include "shell/events/EventSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PelicanPostController);
REGISTER_WINDOW_KIND(PelicanPost, {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_SERVICE(AirplanesEventController);
REGISTER_WINDOW_KIND(AirplanesEvent, {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_SERVICE(AirBalloonsController);
REGISTER_WINDOW_KIND(AirBalloonsEvent, {.ScreenPiece = true});

template <class TState>
void FrenzyController<TState>::OnWindowBound() {
    // OnFrenzyPressed is virtual, so this pointer reaches the airplanes' override as well.
    this->On(FrenzyItem::EventButtonPressed, &FrenzyController::OnFrenzyPressed);
    this->On(FrenzyItem::EventRewardDone, &FrenzyController::ItemCollected);
    // These two subscriptions are not dropped in OnClose, because they are what opens a closed
    // window.
    this->_signal->template Subscribe<EventChangedSignal>(this, &FrenzyController::EventChanged);
    this->_signal->template Subscribe<EventDataValidatedSignal>(this, &FrenzyController::FollowEvent);
    _state = MakeState();
}

template <class TState>
void FrenzyController<TState>::EventChanged(const EventChangedSignal& signal) {
    // The answer has three cases: true opens the window, false dismisses it, and no value leaves
    // it as it is.
    const std::optional<bool> open =
        _frenzyService->EventChanged(signal, _state, this->IsOpen() && this->Window->IsEnabled(), _eventType);
    if (open == true)
        _orchestrator->Open(this->BlueprintType());
    else if (open == false)
        this->Dismiss();
}

template <class TState>
void FrenzyController<TState>::FollowEvent() {
    // Passes a made-up "switched on" signal through EventChanged, so both ways of opening follow
    // the same rules. An open window is left alone.
    if (!this->IsOpen() && _eventService->IsEventActive(_eventType))
        EventChanged({.EventOn = true, .Type = _eventType});
}

template <class TState>
void FrenzyController<TState>::OnOpen() {
    Log::Info("On Open...");
    // In the "board_game" group the pelican post counts the board's rolls in place of spins.
    if (CountsRolls())
        this->_signal->template Subscribe<RollSignal>(this, &FrenzyController::CheckForFrenzy);
    else
        this->_signal->template Subscribe<SpinSignal>(this, &FrenzyController::CheckForFrenzy);
    this->_signal->template Subscribe<ApplicationPausingSignal>(this, &FrenzyController::FocusChanged);
    _frenzyService->Paused.Add(this, &FrenzyController::HandleBirdsPaused);
    if (_eventType != TlEventType::PelicanPost)
        _frenzyService->UpdateEnergyUsed(_eventType);
    this->SetState(_state);
}

template <class TState>
void FrenzyController<TState>::OnClose() {
    Log::Info("On close...");
    // OnOpen subscribed to just one of spins and rolls. Dropping both saves asking CountsRolls
    // again, whose answer depends on the player's group.
    this->_signal->template Unsubscribe<SpinSignal>(this);
    this->_signal->template Unsubscribe<RollSignal>(this);
    this->_signal->template Unsubscribe<ApplicationPausingSignal>(this);
    _frenzyService->Paused.Remove(this);
}

template <class TState>
void FrenzyController<TState>::CheckForFrenzy() {
    // The progress goes up first, so that the check already counts this spin.
    _frenzyService->IncreaseConditionProgress(_eventType);
    _frenzyService->CheckForFrenzy(_queueFrenzy, _eventType, false);
}

template <class TState>
void FrenzyController<TState>::FocusChanged(const ApplicationPausingSignal& signal) {
    // Pausing the application takes the same path as the service's own Paused event.
    _frenzyService->HandleBirdsPaused(_state, signal.Pausing, _eventType);
}

// The template's bodies are in this file, so a controller with another state type needs its own
// line here or it will not link.
template class FrenzyController<PelicanPostWindowViewData>;
template class FrenzyController<AirplanesEventWindowViewData>;
template class FrenzyController<AirBalloonsWindowViewData>;

// The pelican post.

PelicanPostWindowViewData PelicanPostController::MakeState() const {
    PelicanPostWindowViewData state;
    state.Path = _frenzySettings->GetVisual(_eventType).ItemPath;
    return state;
}

bool PelicanPostController::CountsRolls() const {
    return _configManifestService->InGroup("board_game");
}

void PelicanPostController::OnUpdate() {
    bool launched = false;
    // The queue comes before the positions, so that items launched in this update are in the list
    // when UpdatePositions runs.
    _frenzyService->CheckQueue(_state, _queueFrenzy, _eventType, FrenzyItemState::Flying, launched);
    _frenzyService->UpdatePositions(_state, _eventType);
    SetState(_state);
}

// The airplanes.

AirplanesEventWindowViewData AirplanesEventController::MakeState() const {
    AirplanesEventWindowViewData state;
    const FrenzyVisuals& visual = _frenzySettings->GetVisual(_eventType);
    state.Path = visual.ItemPath;
    state.WarningPath = visual.ExtraPath;
    state.ClickItemData = {.Disabled = true, .ClickPosition = {}, .Hit = false};
    FrenzyService::InitWarnings(state);
    return state;
}

void AirplanesEventController::OnWindowBound() {
    // The base call comes first: it makes the fresh _state and the shared subscriptions.
    FrenzyController::OnWindowBound();
    On(AirplanesEventWarningView::EventWarningDone, &AirplanesEventController::OnFrenzyWarningDone);
}

void AirplanesEventController::OnUpdate() {
    // Touches are handled before the timer, so a new tap shows its mark in the same update.
    HandleTouchEvent();
    if (_timeToShowClickItem > 0)
        _timeToShowClickItem -= Time::Delta();
    _state.ClickItemData.Disabled = _timeToShowClickItem <= 0;
    bool launched = false;
    // Airplanes start out waiting, not flying; OnFrenzyWarningDone sends each one off when its
    // warning ends.
    _frenzyService->CheckQueue(_state, _queueFrenzy, _eventType, FrenzyItemState::WaitingForWarning, launched);
    _frenzyService->UpdatePositions(_state, _eventType);
    FrenzyService::UpdateWarnings(_state);
    SetState(_state);
}

void AirplanesEventController::OnFrenzyPressed(const std::shared_ptr<FrenzyItemViewData>& item) {
    // Hit marks the click that is showing now. The flag carries the hit over to the next
    // ShowClick, which overwrites Hit.
    _state.ClickItemData.Hit = true;
    _frenzyRecentlyPressed = true;
    FrenzyController::OnFrenzyPressed(item);
}

void AirplanesEventController::OnFrenzyWarningDone(const AirplanesEventWarningViewData& warning) {
    if (warning.ListIndex < 0 || warning.ListIndex >= static_cast<int>(_state.FrenzyData.size()))
        return;
    // A tapped airplane hides its warning, which ends it too: only one that still waits may set off, or it would
    // pay again.
    FrenzyItemViewData& airplane = *_state.FrenzyData[warning.ListIndex];
    if (airplane.State() == FrenzyItemState::WaitingForWarning)
        FrenzyService::UpdateState(airplane, FrenzyItemState::Flying);
}

void AirplanesEventController::HandleTouchEvent() {
    // Only the first touch counts, and only as it begins, so holding or dragging a finger does not
    // restart the mark.
    if (!IsFlying() || _input->Touches().empty())
        return;
    if (_input->Touches().front().Phase != TouchPhase::Began || !AreAnyItemsVisible())
        return;
    ShowClick(_input->Touches().front().Position);
}

void AirplanesEventController::ShowClick(Vec2 position) {
    _timeToShowClickItem = CLICK_FEEDBACK_SHOW_TIME;
    // Reading the flag also clears it, so one hit is used for one click.
    _state.ClickItemData.Hit = std::exchange(_frenzyRecentlyPressed, false);
    _state.ClickItemData.ClickPosition = position;
}

bool AirplanesEventController::IsFlying() const {
    return std::ranges::any_of(_state.FrenzyData, [](const auto& item) { return !item->Disabled; });
}

// Positions run from 0 to 1 across five sections, each 0.2 wide, and the ends themselves count as
// out of sight. With the margin of 0.065, section 0 takes x below 0.265, section 4 takes x above
// 0.735, and section 2 takes 0.335 to 0.6.
bool AirplanesEventController::AreAnyItemsVisible() const {
    constexpr float share = 1.0f / _maxSectionCount;
    constexpr float margin = 0.065f;
    const int section = _sectionsState->PositionIndex;
    return std::ranges::any_of(_state.FrenzyData, [&](const auto& item) {
        if (!item->ItemData)
            return false;
        const float x = item->ItemData->Position.X;
        if (x <= 0 || x >= 1)
            return false;
        if (section == 0)
            return x < share + margin;
        if (section == _maxSectionCount - 1)
            return x > 1 - share - margin;
        return share * section - margin < x && x < share * (section + 1);
    });
}

// The air balloons.

AirBalloonsWindowViewData AirBalloonsController::MakeState() const {
    AirBalloonsWindowViewData state;
    state.Path = _frenzySettings->GetVisual(_eventType).ItemPath;
    state.InfoPopupData = {.Disabled = true, .InfoText = ""};
    return state;
}

void AirBalloonsController::ShowInfoPopup(std::string message) {
    // A message that comes while another is showing replaces its text and starts the five seconds
    // anew. OnUpdate makes it visible.
    _timeLeftForPopup = TIME_TO_SHOW_POPUP;
    _state.InfoPopupData.InfoText = std::move(message);
}

void AirBalloonsController::OnUpdate() {
    bool launched = false;
    _frenzyService->CheckQueue(_state, _queueFrenzy, _eventType, FrenzyItemState::Flying, launched);
    _frenzyService->UpdatePositions(_state, _eventType);
    if (_timeLeftForPopup > 0)
        _timeLeftForPopup -= Time::Delta();
    _state.InfoPopupData.Disabled = _timeLeftForPopup <= 0;
    SetState(_state);
    // Runs after SetState, so the window already has the state with the new wave, and only in an
    // update that launched one.
    if (launched && Window)
        Window->UpdateElements();
}
