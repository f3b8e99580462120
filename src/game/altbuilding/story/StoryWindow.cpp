/*
 * Draws the state that the story's controller builds. `StoryWindow::SetState` hands each part to
 * its own view and sets the bars, the main character's handle and the canvas sorting itself; the
 * smaller views copy their `State` to labels and images in `Render`.
 */
#include "game/altbuilding/story/StoryWindow.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/story/StoryController.h"

REGISTER_COMPONENT(StoryNameView);
REGISTER_COMPONENT(RegularStoryView);
REGISTER_COMPONENT(StoryWindow);

StoryNameView::StoryNameView() : _background("Face") {}

void StoryNameView::Render() {
    _name->SetText(State.CharacterName);
    _background->SetColor(State.NameColor);
}

RegularStoryView::RegularStoryView() : _text("Line"), _box("Box") {}

void RegularStoryView::Render() {
    _leftCharacters->SetState(State.LeftCharacters);
    _rightCharacters->SetState(State.RightCharacters);
    _leftName->SetState(State.LeftName);
    _rightName->SetState(State.RightName);
    // Compared before the text is set, or the two would always be equal. A redraw with the same
    // line, as when characters leave, does not replay the box's animation.
    if (_text->Text() != State.Story)
        _box->Play("StoryLine");
    _text->SetText(State.Story);
}

void StoryWindow::SetState(const ViewData& state) {
    _regularStory->SetState(state.RegularStory);
    _sceneStory->SetState(state.SceneStory);
    _continueButton->SetState(state.ContinueButton);
    _skipButton->SetState(state.SkipButton);
    StoryViews::SetSortingOrder(*_bars, state.BarSorting);
    _bars->SetActive(!state.NoBlackBars);
    _mainCharacterHandle->SetActive(state.MainCharacterSpeaking);
    // Each part's own order would lift it over any popup; covered, the parts draw in the order of the template, in the
    // story's place among the popups.
    for (Canvas* canvas : Object().GetComponentsInChildren<Canvas>())
        canvas->SetOverrideSorting(!state.Covered);
}
