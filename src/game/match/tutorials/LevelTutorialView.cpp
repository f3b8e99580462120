/*
 * Shows the child that belongs to the current step and puts the pictured card on its tiles.
 */
#include "game/match/tutorials/LevelTutorialView.h"

#include "game/match/window/CardFaceViews.h"

REGISTER_COMPONENT(LevelTutorialView);

void LevelTutorialViewData::Show(int step) {
    Step = step;
    Disabled = step == 0;
    // Invoked last, so listeners see the new step and visibility together.
    Dirtied.Invoke();
}

void LevelTutorialView::Render() {
    // Steps count from 1 and children from 0: step 2 shows child 1, and step 0 shows none.
    for (int i = 0; i < Object().ChildCount(); ++i)
        Object().ChildAt(i).SetActive(State->Step == i + 1);
    if (State->Card != 0)
        for (MatchTileView* card : Object().GetComponentsInChildren<MatchTileView>())
            card->SetState({State->Card});
}
