#pragma once

#include "engine/di/Inject.h"

#include <cstdint>
#include <vector>

class EventQueue;
class Json;
class Library;
enum class TutorialEventType;
struct TutorialStepCache;

/// Keeps the book of the scripted tutorials' steps (`TutorialStatusCache`). A step is named by the "step" of a
/// script's record; a null record names none.
class TutorialStatusCheckService {
public:
    /// Records the step of a subtask's data as started, with the play time; false if it was there already.
    bool SubTaskStart(TutorialEventType tutorial, const Json& data);
    /// Finishes the step of a record, or those of an array of records. False for no record.
    bool SubTaskEnd(TutorialEventType tutorial, const Json& data);
    /// A step that was never started stays unrecorded, and a finished one keeps its first end.
    static void SubmitTutorial(int step, int64_t playSeconds, std::vector<TutorialStepCache>& list);

private:
    std::vector<TutorialStepCache>* ListOf(TutorialEventType tutorial) const;
    int64_t UpdatedPlaySeconds() const;

    Inject<Library> _data;
    Inject<EventQueue> _eventQueue;
};
