/*
 * Shows the player's level and progress, and follows a growth of experience with a request for the
 * level-up popup. Signals set two flags that Update turns into the animator's on or off state.
 * When the shown experience starts counting, AnimateBar plays the bar, waits, and checks the
 * screen before it asks. Render draws the texts and the fill from State alone.
 */
#include "shell/header/PlayerExperienceView.h"

#include "data/signals/BuildingSignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/experience/PlayerExperienceService.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_COMPONENT(PlayerExperienceView);

namespace {

// Keeps values below 1000 whole: 999 gives "999", while 1234 with two decimals gives "1.23k".
std::string InThousands(int64_t experience, int decimals) {
    return experience < 1000 ? std::to_string(experience)
                             : Format("{:.{}f}k", static_cast<float>(experience) / 1000, decimals);
}

} // namespace

void PlayerExperienceView::Start() {
    _signal->Subscribe<TutorialGrayoutChanged>(
        this, [this](const TutorialGrayoutChanged& signal) { _tutorialGrayout = signal.On; });
    _signal->Subscribe<HideUiSignal>(this, [this](const HideUiSignal& signal) { _uiHidden = signal.Hide; });
    _currencyTweens->GetOrCreateDisplayValue(CurrencyType::PlayerExperience)
        .AnimatedNow.Subscribe(this, [this](bool counting) {
            if (counting)
                AnimateBar();
        });
}

// Decides anew on each call, so a SetEnabled made elsewhere, as in AnimateBar, holds only until
// the next Update.
void PlayerExperienceView::Update() {
    _animator->SetEnabled(!_orchestrator->IsAnyHeaderHidingWindowOpen() && !_tutorialGrayout && !_uiHidden);
}

void PlayerExperienceView::Render() {
    _mainText->SetText(InThousands(State->CurrentExperience, 2) + "/" + InThousands(State->MaxExperience, 1));
    // A maximum of zero shows a full bar and avoids the division.
    _progress->SetFillAmount(State->MaxExperience > 0 ? static_cast<float>(State->CurrentExperience) /
                                                            static_cast<float>(State->MaxExperience)
                                                      : 1);
    _levelText->SetText(std::to_string(State->CurrentLevel));
}

Async<> PlayerExperienceView::AnimateBar() {
    _animator->SetTrigger("Add");
    co_await Delay(1.5);
    // Checked after the wait, since a window or animation may have begun meanwhile. If the screen
    // is busy, this run ends without asking.
    if (_orchestrator->IsScreenClear() && !_animations->IsAnimationInProgress() && _mainMechanic->IsIdleState()) {
        _animator->SetEnabled(false);
        _experience->TryShowLevelUp();
    }
}
