/*
 * Runs the build event's popup, and checks after a unit's upgrade whether a gift is due. The
 * controller gathers progress, stage and time left from EventService into _state and sends it
 * through the window to the view. It also remembers the progress and stage it last showed, which
 * decide where the bar starts when the state is next built.
 */
#include "events/info/BuildEventPopup.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "core/extensions/DateTimeExtensions.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/core/views/EventProgressTweenView.h"
#include "events/rewards/EventRewardController.h"
#include "net/Countdown.h"
#include "shell/signals/VillageSignals.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BuildEventController);
REGISTER_WINDOW_KIND(BuildEvent, {.PopupRank = 82});
REGISTER_COMPONENT(BuildEventView);
REGISTER_COMPONENT(BuildEventWindow);
REGISTER_COMPONENT(BuildEventProgressView);

void BuildEventView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), std::string(CloseButton));
}

void BuildEventView::Render() {
    _progressTweenView->SetState(State.ProgressView);
    _rewardAmountText->Object().SetActive(!State.RewardAmount.empty());
    _rewardAmountText->SetText(State.RewardAmount);
    _timeRemainingText->SetText(State.EndsIn);
    // The gift's icon of the settings, when it loads; the design's own otherwise.
    if (const auto loaded = _spriteLoader->GetOrLoadSync(State.Reward))
        _rewardImage->SetSprite(loaded->Sprite);
}

void BuildEventWindow::SetState(const ViewData& state) {
    _BuildEventView->SetState(state.PopupData);
}

void BuildEventController::Initialize() {
    // Subscribed when the service starts, so gifts are checked whether or not the popup is open.
    _signal->Subscribe<UnitUpgradedSignal>(this, &BuildEventController::CheckReward);
}

void BuildEventController::CheckReward() {
    if (_eventService->CheckIfNextStageAndReward(TlEventType::Build))
        _eventRewardController->ShowReward(TlEventType::Build);
}

void BuildEventController::OnWindowBound() {
    On(BuildEventView::CloseButton, &BuildEventController::CloseWindow);
    On("CLOSE", &BuildEventController::CloseWindow);
    // The bar's starting point is the progress at binding, so progress made before that is not
    // played again.
    _displayProgress = _eventService->GetEventProgress(TlEventType::Build);
    _lastStage = _eventService->GetEventStage(TlEventType::Build);
}

void BuildEventController::OnOpen() {
    if (_eventService->CheckIfShouldClose(TlEventType::Build))
        ClosePopup();
    SetState();
}

namespace {

std::string TimeLeft(EventService& events) {
    return Localize("EndsIn",
                    DateTimeExtensions::ToShortTimeString(Countdown::Left(events.GetEventEnd(TlEventType::Build))));
}

} // namespace

void BuildEventController::OnUpdate() {
    // Only the time changes here; the rest of _state goes out again as SetState last built it.
    _state.PopupData.EndsIn = TimeLeft(*_eventService);
    WiredController::SetState(_state);
}

void BuildEventController::SetState() {
    const int max = _eventService->GetMaxProgress(TlEventType::Build);
    const int progress = _eventService->GetEventProgress(TlEventType::Build);
    const int stage = _eventService->GetEventStage(TlEventType::Build);
    // A higher stage or a drop in progress means the bar has begun anew. If 8 was last shown and
    // the next stage stands at 3, the bar runs from 0 to 3 and not backwards from 8.
    if (_lastStage < stage || progress < _displayProgress)
        _displayProgress = 0;
    BuildEventViewData& data = _state.PopupData;
    data.ProgressView = {
        .DisplayProgress = _displayProgress, .CurrentProgress = progress, .MaxProgress = max, .UseOffset = false};
    data.EndsIn = TimeLeft(*_eventService);
    data.Reward = _eventSettings->EventRewardImages.GiftPath;
    WiredController::SetState(_state);
    // Remembered only after the state is sent, so that the next call starts where this one ended:
    // from 3 to 5, say.
    _displayProgress = progress;
    _lastStage = stage;
}

void BuildEventProgressView::Render() {
    _eventBlock->SetActive(!State->Disabled);
    _progressTweenView->SetState(State->ProgressView);
    _progressFlavorText->SetText(State->FlavorText);
    // The state holds the bare time here and the view puts it into the line, whereas the popup's
    // EndsIn arrives as the finished line.
    _progressTimeText->SetText(Localize("EndsIn", State->EndsIn));
}
