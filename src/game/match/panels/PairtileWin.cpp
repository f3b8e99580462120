/*
 * Fills and plays the win screen, then reports the player's answer once. LevelComplete sets the
 * data, rearms the buttons and starts the animation; both buttons lead to GoOn.
 */
#include "game/match/panels/PairtileWin.h"

#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "game/match/panels/AnimatorWaits.h"
#include "game/match/signals/ViewSignals.h"
#include "ui/assetviews/UniversalViews.h"

REGISTER_COMPONENT(PairtileWin);

PairtileWin::PairtileWin() = default;

void PairtileWin::OnCreated() {
    _homeButton->Clicked.Add(this, &PairtileWin::GoOn);
    _nextLevelButton->Clicked.Add(this, &PairtileWin::GoOn);
}

void PairtileWin::GoOn() {
    // The exchange returns the old value, so the first press fires and later ones do nothing until
    // LevelComplete clears the flag.
    if (!std::exchange(_isAnswered, true))
        _signalBus->Fire<StartNextLevelSignal>();
}

void PairtileWin::SetData(const Data& data) {
    _target->SetActive(false);
    _nextLevel->SetActive(!data.HomeOnly);
    _coinReward->SetText(std::to_string(data.CoinReward));
    _levelTitle->SetText(data.LevelTitle);
    _taskImage->SetState({data.IconData});
    _rewardTaskName->SetText(data.TaskName);
}

Async<> PairtileWin::LevelComplete(Data data) {
    // Must come before _target is activated below, because SetData hides it.
    SetData(data);
    _isAnswered = false;
    Object().SetActive(true);
    _target->SetActive(true);
    // An empty task name hides the whole task block.
    _task->SetActive(!data.TaskName.empty());
    _animator->SetEnabled(true);
    return PlayTrigger(*this, _animator.Get(), "Completed");
}

Async<> PairtileWin::DisappearTask() {
    Object().SetActive(false);
    return {};
}
