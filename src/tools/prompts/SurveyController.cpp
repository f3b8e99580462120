/*
 * Opens the survey page in the browser when the button in the view is pressed; the view sends an
 * event and the controller acts on it.
 */
#include "tools/prompts/SurveyController.h"

#include "core/BuildInfo.h"
#include "platform/browser/IBrowser.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SurveyController);
REGISTER_WINDOW_KIND(Survey, {.SubPopup = true});
REGISTER_COMPONENT(SurveyView);
REGISTER_COMPONENT(SurveyWindow);

void SurveyView::OnCreated() {
    // The button is an optional child, so a template without it still works.
    if (_updateButton)
        _updateButton->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventSurveyPressed); });
}

void SurveyController::OnWindowBound() {
    On("CLOSE", &SurveyController::Dismiss);
    On(SurveyView::EventSurveyPressed, [this] { _browser->OpenURL(_build->SurveyPage); });
}
