/*
 * Shows one speaker of a dialog, either as a flat picture of the pose or as the dressed figure
 * filmed by its own camera. Each render dresses the figure if the speaker is the chapter's
 * character, shows the picture while the figure is not ready, and restarts the animation routine.
 * LateUpdate then swaps the camera's output in once the figure is shown.
 */
#include "game/altbuilding/story/CharacterView.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/altbuilding/model/AltSingleModelDecorGroupView.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/altbuilding/story/StoryCharacterVisuals.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/SortingOrder.h"

REGISTER_COMPONENT(CharacterView);
REGISTER_COMPONENT(CharacterGroupView);

void StoryViews::SetSortingOrder(const SceneObject& object, int order) {
    object.RequireComponent<Canvas>().SetSortingOrder(SortingOrder::Popups + order);
}

void StoryViews::ShowPose(Image& image, const StoryCharacterVisuals& visuals, int character, int pose) {
    if (SpritePtr sprite = visuals.GetCharacterSprite(CharacterSpriteType::Main, character, pose))
        image.SetSprite(std::move(sprite));
    else
        Log::Error("Fail {} {}", character, pose);
}

CharacterView::CharacterView() = default;

void CharacterView::Render() {
    // Assigned on every render, so a wait left over from the last speaker cannot put the figure
    // over the new one's picture. True also means that _figure exists, which the checks here and
    // in LateUpdate rely on.
    _awaitingFigure = DressFigure();
    if (_awaitingFigure && _figure->IsShown())
        ShowFigure();
    else
        StoryViews::ShowPose(*_image, *_visuals, State.CharacterId, State.CharacterPose);
    StoryViews::SetSortingOrder(Object(), State.SortingOrder);
    // Stops the earlier routine, which may still be in its delay and would otherwise set the
    // animator for an outdated state.
    _playing.Cancel();
    _playing = StartRoutine(PlayAnimation());
}

void CharacterView::LateUpdate() {
    if (_awaitingFigure && _figure->IsShown())
        ShowFigure();
}

bool CharacterView::DressFigure() {
    // The first of the cast, whom every chapter has for its character until the player chooses another.
    constexpr int Heroine = 1;
    // There may be no chapter on screen, in which case the latest unlocked one decides who the
    // character is and what she wears.
    std::optional<int> chapter = _chapters->GetCurrentChapter();
    if (!chapter)
        chapter = _chapters->GetLatestUnlockedChapterId();
    const bool drawn =
        _figure && chapter && State.CharacterId == _chapters->GetChapterCharacter(*chapter).value_or(Heroine);
    // Switched off for any other speaker, and on before it is given its state.
    if (_figure)
        _figure->Object().SetActive(drawn);
    if (!drawn)
        return false;
    const LocationAddress wardrobe{*chapter, LocationNumber::Character};
    const auto looks = std::make_shared<AltDecorViewGroupData>(
        wardrobe, _chapters->GetPlayerLocationDecorations(wardrobe).value_or(std::vector<DecorViewSetting>()));
    looks->AnimatorParams = _chapters->GetAnimatorParams(wardrobe);
    _figure->SetState(looks);
    _figure->ShowFace(State.CharacterPose);
    looks->Dirtied.Invoke();
    return true;
}

void CharacterView::ShowFigure() {
    _awaitingFigure = false;
    _image->SetTexture(_figure->Object().RequireComponent<Camera>().Output());
}

Async<> CharacterView::PlayAnimation() {
    using enum StoryCharAnim;
    const StoryCharAnim animation = State.AnimType;
    if (State.AnimDelay > 0) {
        // Someone about to appear stays hidden during the delay; for the other animations the
        // image remains visible.
        _image->SetEnabled(animation != Appear);
        co_await Delay(State.AnimDelay);
    }
    _image->SetEnabled(true);
    // At most one flag ends up true, and with None all four are false.
    for (const StoryCharAnim other : {Appear, Talk, NoTalk, Disappear})
        _animator->SetBool(ToString(other), other == animation);
    // Only coming and going have a length that the window is told.
    if (animation != Appear && animation != Disappear)
        co_return;

    const float seconds = _animator->ClipLength(animation == Appear ? "Dialogue_appear" : "Dialogue_disappear");
    co_await NextFrame();
    UIViewExtensions::Send(*this, EventAnimationStarted, CharacterAnimData{State.CharacterId, animation, seconds});
}
