#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Service.h"

#include <cstdint>

class AltTaskService;
class AltTutorial;
class CurrencyTweens;
class PlayerCurrencyService;
class SignalBus;
class StoryService;
class UiOrchestrator;
struct TaskAddress;
struct TaskCompletingSignal;

/// Ties tasks and chapters to the screen: the stories after a task, the window after a chapter, the token counter.
class AltControllerLogic final : public Owner, public IInitializable {
public:
    void Initialize() override;

    /// Shows the price as gone from the token counter, before it is paid. False for an unknown task.
    bool FakePayForSubtask(const TaskAddress& task);
    void FakePayForSubtask(int64_t price);
    void CancelFakeBuildTokens();

private:
    void OnTaskCompleting(const TaskCompletingSignal& signal);
    void SubtaskCompleted();
    void OnChapterCompleted();

    Inject<SignalBus> _signal;
    Inject<StoryService> _storyService;
    Inject<UiOrchestrator> _orchestrator;
    Inject<AltTaskService> _taskService;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<AltTutorial> _tutorial;
};
