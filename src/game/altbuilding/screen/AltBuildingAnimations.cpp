// The part of `AltBuildingController` that shows a changed decoration.

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/services/ChapterService.h"
#include "ui/windows/InteractionMutex.h"

#include <algorithm>

namespace {

constexpr const char* DecorAnimationLock = "Play-Location-Animation";
// An upper limit for the lock; it is normally given back as soon as the animation has ended.
constexpr float DecorAnimationLockSeconds = 10;

} // namespace

Async<> AltBuildingController::UpdateDecoration(AltDecorationChangedSignal change) {
    // Read before anything waits: a preview is in the profile only while its signal is being delivered.
    std::vector<DecorViewSetting> settings;
    // Of what the service returns for an address, only the settings that carry that very address
    // are kept.
    for (const DecorData& data : change.DecorData)
        for (const DecorViewSetting& setting : _chapterService->GetDecorViewSetting(data.Address))
            if (setting.Data.Address == data.Address)
                settings.push_back(setting);
    // OnSubTaskStarted sets this flag when it has to bring the player over from another section,
    // so nothing is animated before the screen has arrived.
    co_await WaitUntil([this] { return !_arrivingForTask; });

    DecorAnimations room, figure;
    for (const DecorViewSetting& setting : settings) {
        const DecorAddress& address = setting.Data.Address;
        const auto config = _chapterService->GetTaskConfig(address);
        // Sorts each decoration into the room or the figure. One that neither group holds, or that
        // has no task config, is skipped and leaves nothing pending.
        if (const auto view = _locationViewData->FindDecor(address); view && config) {
            room.push_back(change.Preview ? DecorAnimationAddress::CustomAnimation("preview", address)
                                          : DecorAnimationAddress::FromTaskConfig(*config, address));
            _pendingDecors[address] = setting;
            // A mess stays in sight until it has been swept away.
            if (config->Type != TaskType::Clean)
                ShowChangedDecors({room.back()});
        } else if (_characterViewData->FindDecor(address) && config) {
            // A task whose value is "3" gives the trigger "task_3", the name that
            // OnDecorationCancelPressed builds again to reset it.
            figure.push_back(DecorAnimationAddress::FromTrigger(change.Preview ? "preview" : "task", address,
                                                                "task_" + config->Address.Task.Value(),
                                                                config->AnimatorParam));
            _pendingDecors[address] = setting;
        }
    }

    // Only the tab in view plays its animations; decorations on the other one are swapped at once.
    // The figure goes first because the room's branch waits for its clips to end.
    if (SelectedTab() == AltBuildingTab::Character && !figure.empty())
        TryPlayCharacterAnimations(figure, change.Canceled, change.Preview);
    else
        ShowChangedDecors(figure);
    if (SelectedTab() == AltBuildingTab::Location && !room.empty())
        co_await TryPlayLocationAnimations(room, change.Preview);
    else
        ShowChangedDecors(room);
}

// The addresses are taken by value, since they are needed again after the wait.
Async<> AltBuildingController::TryPlayLocationAnimations(DecorAnimations addresses, bool preview) {
    float seconds = 0;
    const auto& window = WindowAs<AltBuildingWindow>();
    for (const DecorAnimationAddress& address : addresses) {
        // The clips start together, so the longest one sets the wait: 1.2 and 2.0 seconds make
        // 2.0. An address without a clip adds nothing to it, but its decoration is still shown at
        // the end.
        if (const ClipPtr clip = window.CanPlayLocationAnimation(address)) {
            window.PlayLocationAnimation(address, *clip);
            seconds = std::max(seconds, clip->Length);
        } else {
            Log::Error("Animation missing for address {} | {}", address.Slot.Value(), address.Type);
        }
    }
    // The lock is the chooser's for as long as it is open, and nothing waits for a preview.
    if (preview) {
        ShowChangedDecors(addresses);
        co_return;
    }

    _mutex->Acquire(DecorAnimationLock, DecorAnimationLockSeconds);
    SetDecorAnimIsPlaying(true);
    co_await Delay(seconds);
    SetDecorAnimIsPlaying(false);
    _mutex->Release();
    // Only decorations held back until now, those of cleaning tasks, still have something pending
    // here; the others were shown before their clip began.
    ShowChangedDecors(addresses);
    CheckIfActionAfterAnimation();
}

void AltBuildingController::TryPlayCharacterAnimations(const DecorAnimations& addresses, bool canceled, bool preview) {
    // A canceled preview takes back the triggers it had set; otherwise the effects are switched on
    // before the animation starts.
    if (canceled)
        for (const DecorAnimationAddress& address : addresses)
            _modelSceneService->ResetTrigger(address.Trigger);
    else
        _characterViewData->AnimatorParams = _characterViewData->AnimatorParams | AnimatorParams::Effects;
    if (canceled || preview)
        return ShowChangedDecors(addresses);

    _mutex->Acquire(DecorAnimationLock, DecorAnimationLockSeconds);
    SetDecorAnimIsPlaying(true);
    // The list must be filled before the trigger is played, because OnAnimatorAnimationChanged
    // ignores every status while it is empty. Only the first trigger is played, and the whole list
    // is shown along with it.
    _characterAnimations.insert(_characterAnimations.end(), addresses.begin(), addresses.end());
    _modelSceneService->PlayAnimation(addresses.front().Trigger);
    _characterFallback.Cancel();
    _characterFallback = FallbackAfterAnimDoneCallback();
}

void AltBuildingController::OnAnimatorAnimationChanged(const AnimationAnimationChangedSignal& signal) {
    if (signal.Status.Source != "character" || _characterAnimations.empty())
        return;
    // Each status from the figure restarts the countdown of silence, except Done, after which
    // there is nothing left to wait for.
    _characterFallback.Cancel();
    if (signal.Status.Info.Status != AnimationStatus::Done)
        _characterFallback = FallbackAfterAnimDoneCallback();
    OnCharacterAnimationStatus(signal.Status.Info.Status);
}

// Stands in for an animator that never reports its end: after five seconds without a status the
// animation counts as done, so the lock does not have to run out.
Async<> AltBuildingController::FallbackAfterAnimDoneCallback() {
    constexpr double SilentSeconds = 5;
    co_await Delay(SilentSeconds);
    OnCharacterAnimationStatus(AnimationStatus::Done);
}

void AltBuildingController::OnCharacterAnimationStatus(AnimationStatus status) {
    using enum AnimationStatus;
    if (status == EffectsDone || status == EffectsAndTransition) {
        AnimatorParams& flags = _characterViewData->AnimatorParams;
        // Effects is cleared and the first animation's own flags are toggled, not set: a flag that
        // was on goes off, and one that was off comes on.
        flags = (flags & ~AnimatorParams::Effects) ^ _characterAnimations.front().AnimatorParams;
    }
    // May run twice for one animation, at a transition and again at Done; the second time nothing
    // is pending any more. It must come before the list is cleared below.
    if (status == Done || status == TransitionToSecondAnim || status == EffectsAndTransition)
        ShowChangedDecors(_characterAnimations);
    if (status == Done) {
        _characterAnimations.clear();
        SetDecorAnimIsPlaying(false);
    }
    if (status == Done || status == Started || status == Unknown)
        CheckIfActionAfterAnimation();
}

void AltBuildingController::ShowChangedDecors(const DecorAnimations& addresses) {
    for (const DecorAnimationAddress& address : addresses) {
        // Extracting hands out each pending setting once, so an address that was already shown, or
        // is listed twice, changes nothing the second time.
        const auto pending = _pendingDecors.extract(address.DecorAddress);
        for (const Group& group : {_locationViewData, _characterViewData})
            if (const auto view = group->FindDecor(address.DecorAddress); view && pending) {
                view->DecorView = pending.mapped();
                view->Dirtied.Invoke();
            }
    }
}

void AltBuildingController::SetDecorAnimIsPlaying(bool state) {
    // The signal goes out only when the value really changes, so repeated calls with the same
    // state are silent.
    if (std::exchange(_decorAnimationIsPlaying, state) != state)
        _signal->Fire(DecorAnimationStateChangedSignal{state});
}
