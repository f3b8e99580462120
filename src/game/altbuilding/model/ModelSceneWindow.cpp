#include "game/altbuilding/model/ModelSceneWindow.h"

#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ModelSceneController);
REGISTER_WINDOW_KIND(ModelScene, {.ScreenPiece = true});
REGISTER_COMPONENT(ModelSceneWindow);
REGISTER_COMPONENT(ModelViewSelector);

void ModelViewSelector::Render() {
    _main->SetActive(State->Active == CharacterScene::LocationMain);
    _actor->SetActive(State->Active == CharacterScene::LocationCustomize);
    _raid->SetActive(State->Active == CharacterScene::Raid);
}

void ModelSceneWindow::SetState(const ViewData& state) {
    _mainRoom->SetState(state.HomeCharacter);
    _actorRoom->SetState(state.HomeCharacter);
    _selector->SetState(state.Selector);
    // TODO(attack): hand `RaidModels` to a RaidModelsView on the part of that name, and forward ClearPreviousLocation
}

AltSingleModelDecorGroupView* ModelSceneWindow::Room(CharacterScene scene) const {
    if (scene == CharacterScene::LocationMain)
        return _mainRoom.Get();
    return scene == CharacterScene::LocationCustomize ? _actorRoom.Get() : nullptr;
}
