/*
 * Passes one state down to the stage's figures and chooses which of them are active. The window
 * gives the main and the actor room the same home character, and the selector switches on the
 * branch that belongs to the current scene. The raid view works from its own part of the state: it
 * dresses and places three figures, and the camera on its object renders them into the texture
 * that the service supplies.
 */
#include "game/altbuilding/model/ModelSceneWindow.h"

#include "engine/render/Texture.h"
#include "engine/ui/Camera.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/attack/RaidTables.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ModelSceneController);
REGISTER_WINDOW_KIND(ModelScene, {.ScreenPiece = true});
REGISTER_COMPONENT(ModelSceneWindow);
REGISTER_COMPONENT(ModelViewSelector);
REGISTER_COMPONENT(RaidModelsView);

// The three tests exclude one another, so at most one branch is active at a time.
void ModelViewSelector::Render() {
    _main->SetActive(State->Active == CharacterScene::LocationMain);
    _actor->SetActive(State->Active == CharacterScene::LocationCustomize);
    _raid->SetActive(State->Active == CharacterScene::Raid);
}

void ModelSceneWindow::SetState(const ViewData& state) {
    _mainRoom->SetState(state.HomeCharacter);
    _actorRoom->SetState(state.HomeCharacter);
    _selector->SetState(state.Selector);
    _raidModels->SetState(state.RaidModels);
}

AltSingleModelDecorGroupView* ModelSceneWindow::Room(CharacterScene scene) const {
    if (scene == CharacterScene::LocationMain)
        return _mainRoom.Get();
    return scene == CharacterScene::LocationCustomize ? _actorRoom.Get() : nullptr;
}

void RaidModelsView::OnCreated() {
    if (auto* camera = Object().GetComponent<Camera>())
        camera->SetOutput(_models->CharacterTexture(CharacterScene::Raid));
}

void RaidModelsView::OnDisable() {
    UIView::OnDisable();
    // The picture of the three takes its memory again when a raid shows it.
    if (auto* camera = Object().GetComponent<Camera>())
        if (const auto& texture = camera->Output())
            texture->Discard();
}

void RaidModelsView::Render() {
    const std::shared_ptr<AltDecorViewGroupData> characters[] = {State.LeftCharacter, State.MiddleCharacter,
                                                                 State.RightCharacter};
    // Must keep the order of `characters`, left, middle, right, because one index serves both
    // arrays and the choice of place below.
    AltSingleModelDecorGroupView* views[] = {_left.Get(), _middle.Get(), _right.Get()};
    for (size_t i = 0; i < 3; ++i) {
        // An empty slot is passed over, so its figure keeps the state and the place it had.
        if (!characters[i])
            continue;
        views[i]->SetState(characters[i]);
        views[i]->ResetIdle(CharacterIdleType::IdleOnly);
        // Each figure looks up the row of its own chapter. Without a row it keeps its present
        // transform, though its state and idle are already new.
        if (const auto row = _models->GetRaidCharacterPositions(characters[i]->Location.Chapter)) {
            const RaidCharPos& place = i == 0 ? row->LeftCase : i == 1 ? row->MiddleCase : row->RightCase;
            SetRaidCharacterPosition(views[i]->Object(), row->Scale, place.Position, place.Rotation);
        }
    }
}

void RaidModelsView::ClearPreviousLocation() const {
    for (AltSingleModelDecorGroupView* view : {_left.Get(), _middle.Get(), _right.Get()})
        view->ClearPreviousLocation();
}

void RaidModelsView::SetRaidCharacterPosition(SceneObject& transform, float scale, Vec3 position, Vec3 rotation) {
    transform.SetUniformScale(scale);
    transform.SetLocalPosition(position);
    transform.SetRotation(rotation);
}
