#pragma once

// The tasks and the popup of the tree of life's script. The tasks move the saved step on; each popup belongs to one
// step, so the popup in front follows the step.

#include "game/tutorial/scripted/Subtask.h"
#include "game/tutorial/scripted/Task.h"

#include <vector>

class Library;
class SignalBus;
class TolGetToWorkController;
class TolTradeGoodsService;
class TolTutorial;
class TutorialStatusCheckService;
namespace TreeOfLife {
struct TutorialCache;
}

class TolTask : public Task {
protected:
    void Setup() override {}
    void Unregister() override;
    void FinishedTask() override;

    /// Null before the profile is loaded.
    TreeOfLife::TutorialCache* Cache() const;
    /// The popup's "TutorialNextStep": the step moves on, and the running popup's step is booked as finished.
    void NextStep(bool bookFirst, bool book);

    Inject<Library> _library;
    Inject<SignalBus> _signals;
    Inject<TolTutorial> _tolTutorial;
    Inject<TutorialStatusCheckService> _statusCheck;
};

/// Cars go to work on a field.
class TolAssignJeepsTask final : public TolTask {
public:
    bool IsCompleted() override;

private:
    void Register() override;
};

/// A trade of goods, and the trade window closed after it.
class TolCollectRewardTask final : public TolTask {
public:
    bool IsCompleted() override;

private:
    void Register() override;
};

/// A tornado redraws the fields.
class TolRefreshGoodsTask final : public TolTask {
public:
    bool IsCompleted() override;

private:
    void Register() override;
};

/// The closing words: done once the step reaches 6.
class TolOutroTask final : public TolTask {
public:
    static constexpr int LastStep = 6;

    bool IsCompleted() override;

private:
    void Register() override;
};

/// The tree of life's line of text, with its next button. It never ends itself: the step moves past it.
class SimpleTolPopup final : public Subtask {
public:
    bool CanComplete() override;

private:
    void OnSetup() override;
    void OnStart() override;
    void OnEnd() override;

    Inject<TolTutorial> _tolTutorial;
    Inject<TolTradeGoodsService> _goods;
    Inject<TolGetToWorkController> _getToWork;

    int _stepId = -1;
    bool _needWaitForGoods = false;
    std::vector<int> _carsAssign;
};
