// What the tutorial asks of the rest of the game: whether a tutorial is unlocked, and a step is satisfied or drawable.

#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "economy/CurrenciesEvents.h"
#include "economy/PlayerCurrencyService.h"
#include "events/buildingevent/BuildingEventService.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/tasks/TasksController.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/spinner/SpinBetService.h"
#include "game/tutorial/AltTutorial.h"
#include "game/tutorial/TutorialStep.h"
#include "platform/login/IFacebookLogin.h"
#include "shell/events/IEventQueries.h"
#include "shell/mechanic/ISlotMachine.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/sections/SectionController.h"
#include "social/teams/TeamsService.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

// Without a `GameStats` record no condition is met, not even those that read only the currency or
// the events. Counts are inclusive: with `Count` 50, the fiftieth spin unlocks. A type without a
// case here never unlocks anything.
bool AltTutorial::UnlockConditionsMet(const TutorialUnlocked& condition) const {
    const auto stats = _library->Get<GameStats>();
    if (!stats)
        return false;
    switch (condition.Type) {
    case Conditions::TotalSpins: return stats->TotalSpins >= condition.Count;
    case Conditions::Tickets: return _currency->GetCount(CurrencyType::Tickets) >= condition.Count;
    case Conditions::BoardTotalRolls: return stats->TotalBoardGameRolls >= condition.Count;
    case Conditions::HaveBucks: return _events->EventHasBucks();
    case Conditions::HaveBoardGame: return _events->IsEventActive(TlEventType::BoardGame);
    case Conditions::HaveBuildingEvent: return _events->IsEventActive(TlEventType::Building);
    default: return false;
    }
}

// Judges one condition and leaves it to the caller to act on the answer. `TotalSpins` borrows the
// unlock rule, so it too answers `No` while there are no stats.
AltTutorial::Progress AltTutorial::CheckAutoProgress(const TutorialAutoProgress& condition) const {
    const auto when = [](bool holds) { return holds ? Progress::Yes : Progress::No; };
    switch (condition.Type) {
    case Conditions::TotalSpins: return when(UnlockConditionsMet({condition.Type, condition.Count}));
    case Conditions::AutoSpin: return when(_mainMechanic->AutoSpin());
    case Conditions::HaveFb: return when(_network->IsLoggedIn());
    case Conditions::TasksCompleted: {
        const int finished = _taskService->GetNumSubtasksFinishedForTask({condition.Target, condition.SubTarget});
        // Untouched and half done differ. With `Count` 3, no finished subtask gives `No`, so the
        // step's later conditions still get their turn; one or two give `Stop`, which holds them
        // back; three give `Yes`.
        if (finished == 0)
            return Progress::No;
        return finished < condition.Count ? Progress::Stop : Progress::Yes;
    }
    case Conditions::OutOfEnergy: return when(IsOutOfEnergy());
    case Conditions::OutOfDice: {
        // Inside the board game group, out of dice means too few rolls for the current bet;
        // outside it, no rolls at all. With 3 rolls and a bet of 5, the condition holds in the
        // group and not elsewhere.
        const bool boardGame = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
        return when(_currency->GetCount(CurrencyType::Rolls) <
                    (boardGame ? _bets->GetBetValue(SpinnerType::Regular) : 1));
    }
    case Conditions::OutOfTasksCoins: return when(!_taskService->CanAffordNextTaskOrGroup());
    default: return Progress::No;
    }
}

// Energy equal to the price of a spin still buys it, so only a strictly smaller amount counts as
// out. Auto progress and the "NoEnergy" key share this test and so cannot disagree.
bool AltTutorial::IsOutOfEnergy() const {
    return _currency->GetCount(CurrencyType::Energy) < _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
}

bool AltTutorial::IsConditionalInvisible() const {
    if (_currentScreen->Type == UiBlueprintType::Spinner && _events->IsEventActive(TlEventType::Building) &&
        _buildingEvent->HaveBuildEventPointer())
        return true;
    // The spin button's own pointer goes first.
    const ISlotMachine* slotMachine = _slotMachine.Get();
    // Applies only when the "IsPointerValid" target is found for the conditional tutorial.
    // `_slotMachine` is optional, and without one auto spin alone decides.
    return TryGetCustomTarget("IsPointerValid", AltTutorialType::Conditional) &&
           (_mainMechanic->AutoSpin() || (slotMachine && !slotMachine->IsPointerDisabled()));
}

// Compares screens only: a step's `Popup` and whatever lies over the section are left to
// `ValidUi`.
bool AltTutorial::ValidSection(const TutorialStep& step) const {
    return _currentScreen->Type == _sections->ScreenAtIndex(step.Section);
}

bool AltTutorial::OnItsMainScreen(const TutorialStep& step) const {
    // The slot machine, the dealer or the board game may hold the home section instead of the play screen, and has
    // none of the play screen's buttons to point at.
    return !step.Lists("PlayScreen") || _mainMechanic->GetMechanic() == MechanicType::PlayScreen;
}

// Works out which window the step points at, then asks whether that window is uncovered. A step on
// a section fails while an ordinary popup is up, and a step on a popup fails while a sub popup
// lies over it.
bool AltTutorial::ValidUi(const TutorialStep& step) const {
    // A level covers the sections and their popups, and no step points into one.
    if (_orchestrator->IsControllerOpen(UiBlueprintType::Pairtile))
        return false;
    if (!CheckCustomValidScreens(step))
        return false;
    // A named `Popup` takes precedence over `Section`. With "AllSections" the target is the
    // current screen itself, so the screen comparison at the end holds by itself and only popups
    // can rule the step out.
    UiBlueprintType target = step.Popup;
    if (target == UiBlueprintType::None)
        target = step.Lists("AllSections") ? _currentScreen->Type : _sections->ScreenAtIndex(step.Section);
    // A section that has no window yet is no more the target than an absent popup is.
    if (target == UiBlueprintType::None)
        return false;
    // The sub popup is tried first because nothing further is checked above it, whereas a popup or
    // a section must also be free of what covers it.
    if (_popups->CurrentSubPopup() == target)
        return true;

    // Only a story in the sub popup slot can be looked through, and only for a step that lists
    // "IgnoreStoryPopup". The flag serves both the popup and the section test below.
    const bool seesThrough = _popups->CurrentSubPopup() == UiBlueprintType::Story && step.Lists("IgnoreStoryPopup");
    if (_popups->CurrentPopup() == target && (seesThrough || !_popups->HasSubPopup()))
        return true;
    return _currentScreen->Type == target && (seesThrough || !_popups->HasAnyPopupUp());
}

// Every entry must hold, and the first that fails ends the search. A step without custom targets
// passes.
bool AltTutorial::CheckCustomValidScreens(const TutorialStep& step) const {
    return std::ranges::all_of(step.CustomTargets, [this](const auto& custom) { return CustomScreenHolds(custom); });
}

bool AltTutorial::CustomScreenHolds(const TutorialCustomTarget& custom) const {
    const std::string& key = custom.Key;
    if (key == "PlayScreen")
        return _mainMechanic->GetMechanic() == MechanicType::PlayScreen;
    if (key == "ValidBuildingView")
        return _building->IsScreenValid();
    if (key == "HaveDecorationChooser")
        return _building->IsDecorationChooserOpen();
    if (key == "ValidTaskController")
        return _tasks->IsScreenValid();
    if (key == "CanAffordTask")
        return _taskService->GetFirstAffordableTask() != nullptr;
    if (key == "NoEnergy")
        return IsOutOfEnergy();
    // `Target` is in minutes: with 30, a player who first played at 12:00 passes from 12:30 on.
    // Missing stats count as old enough.
    if (key == "AccountOlderThan") {
        const auto stats = _library->Get<GameStats>();
        return !stats || stats->FirstPlayTime + TimeSpan::FromMinutes(custom.Target) <= ServerTime::Now();
    }
    // Completion alone is not enough: `_teamTutorialCompletedNow` holds the step back even though
    // the tutorial already counts as completed.
    if (key == "TeamsDoneLastSession")
        return IsConditionalTutorialCompleted(TeamsTutorial) && !_teamTutorialCompletedNow;
    // Measures against the bet whether or not the player is in the board game group, unlike
    // `OutOfDice` in `CheckAutoProgress`.
    if (key == "NoRolls")
        return _currency->GetCount(CurrencyType::Rolls) < _bets->GetBetValue(SpinnerType::Regular);
    if (key == "TeamsUnlocked")
        return _teams->IsTeamsUnlocked();
    if (key == "SpinnerValid") {
        const ISlotMachine* slotMachine = _slotMachine.Get();
        return slotMachine && slotMachine->IsScreenValid();
    }
    if (key == "BoardGameValid")
        return _boardGame->CurrentBoardState() == BoardGameState::None;
    if (key == "BuildingEvent")
        return _events->IsEventActive(TlEventType::Building) && _buildingEvent->IsBuildEventUnlocked();
    // Other keys must pass, since the same list carries switches that are not screen conditions,
    // such as "AllSections" and "IgnoreStoryPopup". A new key therefore restricts nothing until it
    // has a branch above.
    return true;
}
