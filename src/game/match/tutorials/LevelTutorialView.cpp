#include "game/match/tutorials/LevelTutorialView.h"

REGISTER_COMPONENT(LevelTutorialView);

void LevelTutorialViewData::Show(int step) {
    Step = step;
    Disabled = step == 0;
    Dirtied.Invoke();
}

void LevelTutorialView::Render() {
    for (int i = 0; i < Object().ChildCount(); ++i)
        Object().ChildAt(i).SetActive(State->Step == i + 1);
}
