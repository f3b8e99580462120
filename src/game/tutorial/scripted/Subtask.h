#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>

class AsyncProcessor;
class ISubtask;
class Library;
class PopupOrchestrator;
class Task;
class Tutorial;
class TutorialStatusCheckService;
enum class TutorialType;
struct CurrentScreenType;
struct GameStats;

/// One piece of guidance of a task, on one screen: it asks the tutorial window to draw something, and waits for the
/// player. It is made each time its entry is looked at; only the one that is started is ever ended.
class Subtask : public Owner, public std::enable_shared_from_this<Subtask> {
public:
    ISubtask* Listener = nullptr;
    bool Active = false;
    bool Started = false;
    bool BlockMovement = false;
    bool SoftBlockMovement = false;

    void Load(Task& task, Json entry, bool taskAuto);
    /// Starts the objective once.
    void Start();
    void UpdateStart();
    void Setup();
    void End();

    virtual bool CanComplete() { return ValidUI(); }
    /// The subtask's window kind ("ui") is the one in front: the screen, its popup or that popup's sub-popup.
    bool ValidUI() const;
    void HandleTutorialStateChange();

    const Json& GetData() const { return _subData; }
    bool TryGetStepId(int& stepId) const;
    const Json& Entry() const { return _data; }

protected:
    virtual void CheckCompletion();
    virtual void CheckFinishedTasks();
    virtual void OnPreStart() {}
    virtual void OnSetup() {}
    virtual void OnStart() = 0;
    /// Each class cancels what it scheduled and unsubscribes here, then calls this, which clears the request.
    virtual void OnEnd();

    /// Draws the request at once, or after the sub-data's "timeDelay" seconds.
    void Show(TutorialType type);
    void ShowAfterDelay(TutorialType type) { ShowAfter(type, TimeDelay()); }
    void ShowAfter(TutorialType type, double seconds);
    void CancelShow();
    void ClearView();
    float TimeDelay() const;
    /// The sub-data's "requisites".
    const Json& Requisites() const { return _subData["requisites"]; }
    void Done();
    void CheckNext();
    void FinishStep();

    int Tickets() const;
    int Spins() const;

    Task* _task = nullptr;
    Json _data;
    Json _subData;
    bool _auto = false;
    std::string _screen;

    Inject<CurrentScreenType> _current;
    Inject<PopupOrchestrator> _popupOrchestrator;
    Inject<::Tutorial> _tutorial;
    Inject<TutorialStatusCheckService> _statusCheckService;
    Inject<AsyncProcessor> _async;
    Inject<Library> _library;

private:
    void ShowScheduled();

    TutorialType _scheduled{};
};
