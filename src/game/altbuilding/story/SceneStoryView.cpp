/*
 * Fills an illustrated scene from its state: the top view hands text, background, characters and
 * objects to its children, and each of those sets its own sprite, order and position.
 */
#include "game/altbuilding/story/SceneStoryView.h"

#include "engine/assets/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/story/CharacterView.h"

REGISTER_COMPONENT(StoryScalableView);
REGISTER_COMPONENT(StoryBackgroundView);
REGISTER_COMPONENT(SceneCharacterView);
REGISTER_COMPONENT(SceneObjectView);
REGISTER_COMPONENT(SceneCharacterGroupView);
REGISTER_COMPONENT(SceneObjectGroupView);
REGISTER_COMPONENT(SceneStoryView);

namespace {

// A name without a sprite leaves the image as it was, with no error logged.
void ShowStorySprite(const SceneObject& object, Sprites& sprites, const std::string& name) {
    if (SpritePtr sprite = sprites.Find("Blueprints/Ui/Sprites/AltBuilding/Story/" + name))
        object.RequireComponent<Image>().SetSprite(std::move(sprite));
}

} // namespace

void StoryBackgroundView::Render() {
    ShowStorySprite(Object(), *_sprites, "bg_" + State);
}

void SceneCharacterView::Render() {
    // Uses the picture of the pose for everyone, the chapter's character included, since these
    // views have no figure to dress.
    StoryViews::ShowPose(Object().RequireComponent<Image>(), *_visuals, State.CharacterId, State.CharacterPose);
    StoryViews::SetSortingOrder(Object(), State.SortingOrder);
    _scalable->SetState(State.Position);
}

void SceneObjectView::Render() {
    ShowStorySprite(Object(), *_sprites, "obj_" + State.Sprite);
    StoryViews::SetSortingOrder(Object(), State.SortingOrder);
    _scalable->SetState(State.Position);
}

SceneStoryView::SceneStoryView() : _text("SceneText") {}

// Only passes the parts on; Disabled is not read here.
void SceneStoryView::Render() {
    _text->SetText(State.Story);
    _background->SetState(State.Background);
    _characters->SetState(State.Characters);
    _objects->SetState(State.Objects);
}
