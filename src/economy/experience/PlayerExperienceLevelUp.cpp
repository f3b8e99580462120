/*
 * Runs the level-up popup: opening it sets the state to show, records the new level as claimed and
 * starts a countdown. The countdown and the close action both end in `ClosePopup`, which also lets
 * the wallet screens go on.
 */
#include "economy/experience/PlayerExperienceLevelUp.h"

#include "data/Library.h"
#include "economy/IWalletScreens.h"
#include "economy/experience/PlayerExperienceData.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/ui/Label.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PlayerExperienceLevelUpController);
REGISTER_WINDOW_KIND(PlayerExperienceLevelUp, {.PopupRank = 111, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(PlayerExperienceLevelUpMainView);
REGISTER_COMPONENT(PlayerExperienceLevelUpWindow);

void PlayerExperienceLevelUpController::Open(const std::any& parameters) {
    const auto* levels = std::any_cast<PlayerExperienceLevelUpData>(&parameters);
    // Parameters of another type close the popup at once, with no level claimed.
    if (!levels)
        return ClosePopup();
    SetState(*levels);
    if (const auto cache = _library->Get<PlayerExperienceCache>())
        cache->ClaimedLevel = levels->CurrentLevel;
    _secondsLeft = 3;
    WiredController::Open(parameters);
}

void PlayerExperienceLevelUpController::OnUpdate() {
    // Does nothing while the countdown is empty.
    if (_secondsLeft && (*_secondsLeft -= Time::Delta()) < 0)
        ClosePopup();
}

void PlayerExperienceLevelUpController::ClosePopup() {
    // Stops the countdown first, so that a later update can't close the popup a second time.
    _secondsLeft.reset();
    Dismiss();
    _screens->CheckPopupsAndTryAutoSpin();
}

void PlayerExperienceLevelUpMainView::Render() {
    // A previous level of 0 is shown as blank.
    _previousLevel->SetText(State.PreviousLevel == 0 ? "" : std::to_string(State.PreviousLevel));
    _currentLevel->SetText(std::to_string(State.CurrentLevel));
    _animator->SetTrigger("Go");
}
