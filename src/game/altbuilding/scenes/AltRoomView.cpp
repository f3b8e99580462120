/*
 * Hands each part of the view data to the child that shows it, for the room and for the model's
 * customization, and computes nothing itself.
 */
#include "game/altbuilding/scenes/AltRoomView.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(AltRoomView);
REGISTER_COMPONENT(AltModelCustomizationView);

void AltRoomView::Render() {
    _tasksButton->SetState(State.TasksButton);
    _chaptersButton->SetState(State.ChaptersButton);
    _modelCustomizeButton->SetState(State.ModelCustomizeButton);
    _chapterTitle->SetText(State.ChapterTitle);
    _background->SetState(State.Background);
    _loader->SetState(State.SceneData);
    _zoom->SetState(State.ZoomData);
}

// State is reached through a pointer here, while AltRoomView holds its own by value.
void AltModelCustomizationView::Render() {
    _tasksButton->SetState(State->TasksButton);
    _chaptersButton->SetState(State->ChaptersButton);
    _roomButton->SetState(State->RoomButton);
    _loader->SetState(State->CharacterCustomizationData);
}
