/*
 * Loads the questions once, lists them at each opening, and turns between the list and one answer.
 * Each change goes through `_state`, which Flip sends to the window.
 */
#include "tools/support/FAQController.h"

#include "data/Library.h"
#include "engine/base/Log.h"
#include "tools/support/FAQData.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class MenuController;

REGISTER_SERVICE(FAQController);
REGISTER_WINDOW_KIND(FAQ, {.SubPopup = true});

void FAQController::Initialize() {
    for (const auto& row : _data->GetAll<FAQData>())
        _FAQData.push_back(row);
}

void FAQController::OnWindowBound() {
    On(FAQQuestionEntry::EventGetAnswer, &FAQController::ShowAnswer);
    On(EventBack, [this] { Flip(false); });
    On("CLOSE", [this] { _ui->OpenAndClose<MenuController, FAQController>(); });
}

void FAQController::OnOpen() {
    // The state outlives the window, so without this a second opening would list each question
    // twice.
    _state.EntryData.clear();
    for (const auto& row : _FAQData)
        _state.EntryData.push_back({row->ID, Localize(row->Question)});
    Flip(false);
    Window->UpdateElements();
}

void FAQController::ShowAnswer(int id) {
    Log::Info("Show Answer:{}", id);
    const auto row = std::ranges::find(_FAQData, id, &FAQData::ID);
    // An ID with no row leaves the window as it is.
    if (row == _FAQData.end())
        return;
    // Has to be set before Flip, which sends the state.
    _state.Answer = Localize((*row)->Answer);
    Flip(true);
}

// The back button and the answer panel share one flag and the question panel takes the opposite,
// so exactly one panel is disabled.
void FAQController::Flip(bool toAnswer) {
    _state.BackButtonData.Disabled = !toAnswer;
    _state.AnswerContainer = EmptyViewViewData(!toAnswer);
    _state.FAQContainer = EmptyViewViewData(toAnswer);
    SetState(_state);
}
