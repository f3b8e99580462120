/*
 * Draws the gift's prize list and restarts or hides the burst with each state it gets. Clearing
 * and stopping first removes particles left from an earlier run.
 */
#include "events/core/gift/SpecialGiftWindow.h"

#include "engine/animation/ParticleSystem.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(SpecialGiftWindow);

void SpecialGiftWindow::SetState(const ViewData& state) {
    _rewardGroup->SetState(state.RewardData);
    _animation->Clear();
    _animation->Stop();
    _animation->Object().SetActive(state.ShowAnimation);
    if (state.ShowAnimation)
        _animation->Play();
}

// The target is ignored: any automation request presses the collect button.
std::unique_ptr<IAutomationAction> SpecialGiftWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(*_close);
}
