/*
 * Turns game signals and button presses into progress of the tree of life's script. A task listens
 * from Register until Unregister, sets its own flag in the saved cache, and then reports itself
 * finished or asks for the state to be checked again. The saved step index is the link between
 * tasks and popups: tasks raise it through TolTutorial, and SimpleTolPopup compares it with its
 * own StepId. The classes are also registered under string names, from which the script types make
 * them.
 */
#include "treeoflife/tutorial/TolTutorialTasks.h"

#include "core/serialization/JsonDataExtensions.h"
#include "data/Library.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/di/SignalBus.h"
#include "game/tutorial/scripted/ScriptTypes.h"
#include "game/tutorial/scripted/TutorialStatusCheckService.h"
#include "game/tutorial/scripted/TutorialViewData.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolSignals.h"
#include "treeoflife/trade/TolTradeGoodsService.h"
#include "treeoflife/tutorial/TolTutorial.h"
#include "treeoflife/windows/getwork/TolGetToWorkController.h"
#include "treeoflife/windows/getwork/TolJeepsAssignedSignal.h"

#include <algorithm>

REGISTER_SERVICE(TolAssignJeepsTask, Task);
REGISTER_SERVICE(TolCollectRewardTask, Task);
REGISTER_SERVICE(TolRefreshGoodsTask, Task);
REGISTER_SERVICE(TolOutroTask, Task);
REGISTER_SERVICE(SimpleTolPopup, Subtask);

// The tree's steps of the tutorial's scripts.
RUN_AT_STARTUP(ScriptTypes<Task>::Add("TolRefreshGoodsTask", &ScriptTypes<Task>::Make<TolRefreshGoodsTask>));
RUN_AT_STARTUP(ScriptTypes<Task>::Add("TolAssignJeepsTask", &ScriptTypes<Task>::Make<TolAssignJeepsTask>));
RUN_AT_STARTUP(ScriptTypes<Task>::Add("TolCollectRewardTask", &ScriptTypes<Task>::Make<TolCollectRewardTask>));
RUN_AT_STARTUP(ScriptTypes<Task>::Add("TolOutroTask", &ScriptTypes<Task>::Make<TolOutroTask>));
RUN_AT_STARTUP(ScriptTypes<Subtask>::Add("SimpleTolPopup", &ScriptTypes<Subtask>::Make<SimpleTolPopup>));

namespace {

// The tasks below compare this with the button name in PressedButtonSignal, so the popup's next
// button has to send exactly this text.
constexpr const char* NextStepButton = "TutorialNextStep";

} // namespace

// One list serves the four tasks, although none of them subscribes to all five signals. A task
// that starts to listen to a further signal needs it added here, or its handler outlives
// Unregister.
void TolTask::Unregister() {
    SignalBus& signals = *_signals;
    signals.Unsubscribe<PressedButtonSignal>(this);
    signals.Unsubscribe<TolJeepsAssignedSignal>(this);
    signals.Unsubscribe<TolChestClaimedSignal>(this);
    signals.Unsubscribe<TolExchangePopupClosedSignal>(this);
    signals.Unsubscribe<TolGoodsRefreshedSignal>(this);
}

void TolTask::FinishedTask() {
    if (Listener)
        Listener->OnDone(*this);
}

TreeOfLife::TutorialCache* TolTask::Cache() const {
    const auto tree = _library->Get<TolCache>();
    return tree ? &tree->Tutorial : nullptr;
}

// GetSubtask is asked at the moment of booking, so bookFirst decides whether that happens under
// the old step or the new one. With book false only the step moves and bookFirst has no effect.
// Nothing is booked when no subtask is running.
void TolTask::NextStep(bool bookFirst, bool book) {
    const auto bookStep = [this] {
        if (const Subtask* subtask = GetSubtask())
            _statusCheck->SubTaskEnd(::TutorialEventType::TreeOfLife, subtask->GetData());
    };
    if (book && bookFirst)
        bookStep();
    _tolTutorial->IncreaseStepIndex();
    if (book && !bookFirst)
        bookStep();
}

bool TolAssignJeepsTask::IsCompleted() {
    const auto* cache = Cache();
    return cache && cache->AssignTask;
}

void TolAssignJeepsTask::Register() {
    _signals->Subscribe<TolJeepsAssignedSignal>(this, [this] {
        // The flag is saved before Finished, so IsCompleted already answers true when the end of
        // the task is handled.
        if (auto* cache = Cache())
            cache->AssignTask = true;
        Finished();
    });
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button == NextStepButton) {
            NextStep(false, true);
            StateUpdated();
        } else if (signal.Button == "AssignedCarsChanged") {
            // The step stays, but a popup with a CarsAssign list depends on the number of assigned
            // cars, so its condition has to be checked again.
            StateUpdated();
        }
    });
}

bool TolCollectRewardTask::IsCompleted() {
    const auto* cache = Cache();
    return cache && cache->CollectRewardTask;
}

void TolCollectRewardTask::Register() {
    // The task ends in two stages. The claimed chest saves the flag and moves the step, which lets
    // the next popup appear; the task itself finishes only when the exchange popup closes
    // afterwards. Closing that popup before a claim leaves the flag unset and is ignored.
    _signals->Subscribe<TolChestClaimedSignal>(this, [this] {
        if (auto* cache = Cache())
            cache->CollectRewardTask = true;
        _tolTutorial->IncreaseStepIndex();
        StateUpdated();
    });
    _signals->Subscribe<TolExchangePopupClosedSignal>(this, [this] {
        if (IsCompleted())
            Finished();
    });
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button != NextStepButton)
            return;
        // Moves the step without booking the popup's subtask as ended, unlike the other tasks.
        NextStep(false, false);
        StateUpdated();
    });
}

bool TolRefreshGoodsTask::IsCompleted() {
    const auto* cache = Cache();
    return cache && cache->RefreshGoodsTask;
}

void TolRefreshGoodsTask::Register() {
    _signals->Subscribe<TolGoodsRefreshedSignal>(this, [this] {
        if (auto* cache = Cache())
            cache->RefreshGoodsTask = true;
        Finished();
    });
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button != NextStepButton)
            return;
        // Here the subtask is booked before the step moves; the assign and outro tasks book it
        // after.
        NextStep(true, true);
        StateUpdated();
    });
}

bool TolOutroTask::IsCompleted() {
    const auto* cache = Cache();
    return cache && cache->OutroTask;
}

void TolOutroTask::Register() {
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button != NextStepButton)
            return;
        NextStep(false, true);
        // The step has already moved when it is compared: a press at step 5 makes it 6 and
        // completes the outro, while a press at step 4 only leads to 5. StateUpdated comes last so
        // that the check sees the new flag.
        if (auto* cache = Cache(); cache && _tolTutorial->GetCurrentStepIndex() == LastStep)
            cache->OutroTask = true;
        StateUpdated();
    });
}

void SimpleTolPopup::OnSetup() {
    // A script entry without a StepId gets -1, which differs from the 0 that TolTutorial answers
    // when there is no cache.
    _stepId = _data["StepId"].TryInt(-1);
    _needWaitForGoods = _data["NeedWaitForGoods"].TryBool();
    _carsAssign = JsonDataExtensions::TryIntList(_data["CarsAssign"]);
}

// All conditions have to hold at once: a valid UI, the matching step, goods if asked for, and a
// fitting car count. One piece of any of the five fruits is enough for the goods. An empty
// CarsAssign accepts any count, while a list of 2 and 3 refuses 1 assigned car.
bool SimpleTolPopup::CanComplete() {
    if (!ValidUI() || _tolTutorial->GetCurrentStepIndex() != _stepId)
        return false;
    if (_needWaitForGoods) {
        bool any = false;
        for (const TolResources fruit : {TolResources::Watermelon, TolResources::Apple, TolResources::Banana,
                                         TolResources::Pear, TolResources::Pineapple})
            any = any || _goods->HasGoods(static_cast<int>(fruit), 1);
        if (!any)
            return false;
    }
    return _carsAssign.empty() || std::ranges::find(_carsAssign, _getToWork->AssignedCars()) != _carsAssign.end();
}

void SimpleTolPopup::OnStart() {
    ShowAfterDelay(TutorialType::TOLPOPUP);
}

void SimpleTolPopup::OnEnd() {
    // The popup is shown with a delay, so the subtask can end before it appears; the pending show
    // is cancelled first.
    CancelShow();
    Subtask::OnEnd();
}
