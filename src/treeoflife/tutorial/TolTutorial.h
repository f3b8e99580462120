#pragma once

#include "engine/di/Inject.h"

class Library;
namespace TreeOfLife {
struct TutorialCache;
}

/// The tree of life's view of its saved tutorial: whether it still runs, and the step that its popups belong to.
class TolTutorial {
public:
    /// Until all four of its tasks are done.
    bool IsActive() const;
    bool HasSeen() const;
    bool SetSeen();
    /// Marks every task done; the step stays where it is.
    void SetCompleted();
    /// Answers the step before the increase.
    int IncreaseStepIndex();
    int GetCurrentStepIndex() const;

private:
    /// Null before the profile is loaded.
    TreeOfLife::TutorialCache* Cache() const;

    Inject<Library> _library;
};
