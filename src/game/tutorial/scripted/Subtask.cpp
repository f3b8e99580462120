/*
 * Carries one subtask from its script entry to its end. Load reads the entry and arms the subtask,
 * Start reports it to the status service and runs the subclass's OnStart, and End clears the view
 * and disarms it. Drawing goes through the ViewData of the shared Tutorial, so a later request
 * replaces an earlier one. Done and CheckNext hand control back to the owning task, which may
 * release this object during the call.
 */
#include "game/tutorial/scripted/Subtask.h"

#include "core/threading/AsyncProcessor.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "engine/base/Format.h"
#include "game/tutorial/scripted/Task.h"
#include "game/tutorial/scripted/Tutorial.h"
#include "game/tutorial/scripted/TutorialStatusCheckService.h"
#include "game/tutorial/scripted/TutorialViewData.h"
#include "shell/popups/PopupOrchestrator.h"
#include "ui/windows/CurrentScreenType.h"

namespace {

// The subtask's own "auto" wins over the task's flag. Letters are lowered first, so the text
// "TRUE" counts as true, while a value such as "yes" fails the load.
bool ReadAuto(const Json& entry, bool taskAuto) {
    const Json* value = entry.Find("auto");
    if (!value)
        return taskAuto;
    std::string text = value->ToPlainText();
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (text != "true" && text != "false")
        Fail("A tutorial's subtask has \"auto\": {}, which is neither true nor false", value->ToText());
    return text == "true";
}

} // namespace

void Subtask::Load(Task& task, Json entry, bool taskAuto) {
    _task = &task;
    _data = std::move(entry);
    _subData = Json();
    _auto = ReadAuto(_data, taskAuto);
    BlockMovement = _data["blockMovement"].TryBool();
    _screen = _data.Has("ui") ? _data["ui"].ToPlainText() : "Village";
    if (const Json& subData = _data["subdata"]; subData.IsObject() && subData.Size() > 0)
        _subData = subData;
    Active = true;
    Started = false;
    // Runs for candidates that the task loads just to test and then drops without End, so an
    // override must not begin anything that needs OnEnd to undo it.
    OnSetup();
}

void Subtask::Start() {
    OnPreStart();
    UpdateStart();
}

void Subtask::UpdateStart() {
    if (!Active || Started)
        return;
    // Keeps this object alive, since the calls below can lead the task to drop its reference.
    const auto keep = shared_from_this();
    // Set before the calls out, so a nested start returns at the guard above.
    Started = true;
    _statusCheckService->SubTaskStart(_task->TutorialEventType, _subData);
    CheckFinishedTasks();
    OnStart();
}

void Subtask::Setup() {
    Active = true;
    Started = false;
    OnSetup();
}

void Subtask::End() {
    OnEnd();
    CheckCompletion();
    Active = false;
}

void Subtask::CheckCompletion() {
    if (_subData["finishSelf"].TryBool())
        _statusCheckService->SubTaskEnd(_task->TutorialEventType, _subData);
}

void Subtask::CheckFinishedTasks() {
    if (const Json* steps = _subData.Find("onOpenFinish"))
        _statusCheckService->SubTaskEnd(_task->TutorialEventType, *steps);
}

void Subtask::OnEnd() {
    ClearView();
}

// The topmost window decides: with a popup over the village, a subtask whose "ui" is "Village"
// does not fit. The script's text must equal the enum's name exactly.
bool Subtask::ValidUI() const {
    const PopupOrchestrator& popups = *_popupOrchestrator;
    UiBlueprintType front = _current->Type;
    if (popups.HasSubPopup())
        front = popups.CurrentSubPopup();
    else if (popups.HasPopup())
        front = popups.CurrentPopup();
    return _screen == ToString(front);
}

void Subtask::HandleTutorialStateChange() {
    if (!CanComplete() && Listener)
        CheckNext();
}

// A missing step also sets stepId to 0, so only the result tells it from a real step 0.
bool Subtask::TryGetStepId(int& stepId) const {
    const Json* step = _subData.Find("step");
    stepId = step ? step->TryInt() : 0;
    return step != nullptr;
}

void Subtask::Show(TutorialType type) {
    _tutorial->ViewData = {.Type = type, .Ui = _screen, .SubData = _subData};
}

void Subtask::ShowAfter(TutorialType type, double seconds) {
    _scheduled = type;
    // One pending request at a time, as _scheduled holds a single type: asking for A in 3 seconds
    // and then B in 1 second shows just B.
    _async->CancelCallback(this, &Subtask::ShowScheduled);
    _async->Delay(TimeSpan::FromSeconds(seconds), this, &Subtask::ShowScheduled);
}

void Subtask::ShowScheduled() {
    Show(_scheduled);
}

void Subtask::CancelShow() {
    _async->CancelCallback(this, &Subtask::ShowScheduled);
}

void Subtask::ClearView() {
    _tutorial->ViewData.Clear();
}

float Subtask::TimeDelay() const {
    return _subData["timeDelay"].TryFloat();
}

void Subtask::Done() {
    const auto keep = shared_from_this();
    if (Listener)
        Listener->OnDone();
}

void Subtask::CheckNext() {
    const auto keep = shared_from_this();
    if (Listener)
        Listener->OnCheckNext();
}

void Subtask::FinishStep() {
    _statusCheckService->SubTaskEnd(_task->TutorialEventType, _subData);
}

int Subtask::Tickets() const {
    const auto currencies = _library->Get<Currencies>();
    return currencies ? currencies->Tickets : 0;
}

int Subtask::Spins() const {
    const auto stats = _library->Get<GameStats>();
    return stats ? stats->TotalSpins : 0;
}
