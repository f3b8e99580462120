/*
 * Shows the question list and the answer panel from one struct, and reports a pressed question by
 * its ID alone.
 */
#include "tools/support/FAQWindow.h"

#include "engine/ui/Label.h"
#include "tools/support/FAQController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(FAQQuestionEntry);
REGISTER_COMPONENT(FAQQuestionEntryGroup);
REGISTER_COMPONENT(FAQWindow);

void FAQQuestionEntry::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventGetAnswer, State.ID); });
}

void FAQQuestionEntry::Render() {
    _title->SetText(State.Title);
}

// Both panels get their data each time, whichever is on show; the flags set by Flip tell them
// apart.
void FAQWindow::SetState(const ViewData& state) {
    _entries->SetState(state.EntryData);
    _back->SetState(state.BackButtonData);
    _questionPanel->SetState(state.FAQContainer);
    _answerPanel->SetState(state.AnswerContainer);
    _answer->SetText(state.Answer);
}
