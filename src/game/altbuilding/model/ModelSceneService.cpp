/*
 * Keeps the shared record of which figures are on show and in which scene, and passes it to the
 * model scene. Changes go through `Select`, after which the affected characters announce
 * themselves through `Dirtied`. Figures are drawn into three textures, and the pictures that
 * display them register here, so a figure's view can ask whether anyone sees it. Animation calls
 * go to the room of the active scene, except `ResetIdle`, which names its tab.
 */
#include "game/altbuilding/model/ModelSceneService.h"

#include "data/Library.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/AmbientMotion.h"
#include "game/altbuilding/model/PerspectiveCameraSettings.h"
#include "game/altbuilding/scenes/AltSceneSelector.h"
#include "game/attack/RaidTables.h"

REGISTER_SERVICE(ModelSceneService);

namespace {

// Tabs without a figure of their own give `None`, which `SetCharacters` takes to mean that the
// scene stays as it is.
CharacterScene SceneOfTab(const std::string& tab) {
    if (tab == AltBuildingTab::Main)
        return CharacterScene::LocationMain;
    return tab == AltBuildingTab::Character ? CharacterScene::LocationCustomize : CharacterScene::None;
}

} // namespace

std::shared_ptr<Texture> ModelSceneService::CharacterTexture(CharacterScene scene) {
    // All three textures are made together on the first request, so the main one stands for the
    // rest. Later calls return the same objects, which is how a camera and a picture meet.
    if (!_mainTexture) {
        _mainTexture = Texture::Blank(480, 960);
        _actorTexture = Texture::Blank(720, 1440);
        _raidTexture = Texture::Blank(1080, 720);
    }
    if (scene == CharacterScene::Raid)
        return _raidTexture;
    if (scene == CharacterScene::LocationMain)
        return _mainTexture;
    return scene == CharacterScene::LocationCustomize ? _actorTexture : nullptr;
}

void ModelSceneService::AddPicture(CharacterScene scene, SceneObject& picture) {
    // Pictures are not taken off the list when they are destroyed. Their references turn empty and
    // are swept out here, at the next addition.
    std::erase_if(_pictures, [](const auto& shown) { return !shown.second; });
    if (std::ranges::find(_pictures, std::pair(scene, Ref<SceneObject>(picture))) == _pictures.end())
        _pictures.emplace_back(scene, picture);
}

bool ModelSceneService::IsPictureSeen(CharacterScene scene) {
    // A section beside the one on show is laid out off the screen, and a picture under a popup's own shade holds
    // still as the loops beneath it do.
    return std::ranges::any_of(_pictures, [this, scene](const auto& shown) {
        const SceneObject* picture = shown.second.Get();
        // The picture must be active, overlap the screen's root and not be held under a shade. One
        // such picture is enough to keep the scene filming.
        return shown.first == scene && picture && picture->IsActiveInHierarchy() &&
               picture->WorldRect().Overlaps(picture->OwningScene().Root().WorldRect()) && !_ambient->IsHeld(*picture);
    });
}

// Hands over the whole state before the selector announces its change, so callers fill `_state`
// first and call this afterwards.
void ModelSceneService::Select(CharacterScene scene) {
    _modelSceneController->SetWindow(_state);
    _state.Selector->Active = scene;
    _state.Selector->Dirtied.Invoke();
}

void ModelSceneService::SetCharacters(const std::string& tab, const std::shared_ptr<AltDecorViewGroupData>& character) {
    _state.HomeCharacter = character;
    const CharacterScene scene = SceneOfTab(tab);
    Select(scene == CharacterScene::None ? _state.Selector->Active : scene);
    character->Dirtied.Invoke();
}

void ModelSceneService::ResetIdle(const std::string& tab, CharacterIdleType idleType) const {
    // A tab without a room is passed over silently.
    if (auto* room = Room(SceneOfTab(tab)))
        room->ResetIdle(idleType);
}

void ModelSceneService::PlayAnimation(const std::string& trigger) const {
    if (auto* room = Room(_state.Selector->Active))
        room->PlayAnimation(trigger);
}

void ModelSceneService::ResetTrigger(const std::string& trigger) const {
    if (auto* room = Room(_state.Selector->Active))
        room->ResetTrigger(trigger);
}

void ModelSceneService::UpdateParameters() const {
    if (auto* room = Room(_state.Selector->Active))
        room->UpdateParameters();
}

void ModelSceneService::SetRaidCharacters(const std::vector<std::shared_ptr<AltDecorViewGroupData>>& characters) {
    // A raid takes exactly three figures: left, middle and right, in that order. Any other number
    // changes nothing.
    if (characters.size() != 3)
        return;
    _signals->Fire(SetPerspectiveCameraSignal{PerspectiveSceneType::Raid});
    // The three figures are replaced, while the `Disabled` flag is carried over from the old
    // value.
    _state.RaidModels = {characters[0], characters[1], characters[2], _state.RaidModels.Disabled};
    Select(CharacterScene::Raid);
    for (const auto& character : characters)
        character->Dirtied.Invoke();
}

void ModelSceneService::OnRaidFinished() {
    const RaidModelsViewData& raid = _state.RaidModels;
    // The places may be empty if no raid was set up before this call.
    for (const auto& character : {raid.LeftCharacter, raid.MiddleCharacter, raid.RightCharacter})
        if (character) {
            // Empties the location in the shared record itself, so everyone holding that record
            // sees it. A view showing it finds a changed location on its next render and clears
            // its figure.
            character->Location = {};
            character->Dirtied.Invoke();
        }
    Select(CharacterScene::None);
}

void ModelSceneService::SwitchModelsScene(ModelSceneState state) {
    Log::Info("SwitchModelsScene {}", ToString(state));
    // Every state other than the raid leads back to the main location.
    Select(state == ModelSceneState::Raid ? CharacterScene::Raid : CharacterScene::LocationMain);
}

std::shared_ptr<RaidCharacterPositions> ModelSceneService::GetRaidCharacterPositions(int chapter) const {
    return _library->Get<RaidCharacterPositions, int>(chapter);
}
