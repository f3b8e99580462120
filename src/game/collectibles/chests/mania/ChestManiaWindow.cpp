/*
 * Writes the chest-mania popup's texts and chest picture into its widgets, and splits the window's
 * data between that view and the store art.
 */
#include "game/collectibles/chests/mania/ChestManiaWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(ChestManiaView);
REGISTER_COMPONENT(ChestManiaWindow);

void ChestManiaView::Render() {
    _title->SetText(State.Title);
    _subTitle->SetText(State.SubTitle);
    _timeLeft->SetText(State.TimeLeft);
    _chest->SetSprite(State.Chest);
}

void ChestManiaWindow::SetState(const ViewData& state) {
    _chestManiaView->SetState(state.ChestViewData);
    _storeView->SetState(state.StoreView);
}
