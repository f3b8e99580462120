#pragma once

#include "game/altbuilding/story/StoryData.h"
#include "ui/views/UIGroupView.h"

class AltSingleModelDecorGroupView;
class Animator;
class ChapterService;
class Image;
class StoryCharacterVisuals;

struct CharacterViewData {
    int CharacterId = 0;
    int CharacterPose = 0;
    bool Speaking = false;
    StoryCharAnim AnimType = StoryCharAnim::None;
    float AnimDelay = 0;
    int SortingOrder = 0;
    bool Disabled = false;

    bool operator==(const CharacterViewData&) const = default;
};

struct CharacterAnimData {
    int CharacterId = 0;
    StoryCharAnim AnimType = StoryCharAnim::None;
    float EndsIn = 0;

    bool operator==(const CharacterAnimData&) const = default;
};

/// What the story window's views share.
namespace StoryViews {

/// Orders an object's canvas within the story window, which has the popups' layer to itself.
void SetSortingOrder(const SceneObject& object, int order);
/// Keeps the image as it is if there is no such pose.
void ShowPose(Image& image, const StoryCharacterVisuals& visuals, int character, int pose);

} // namespace StoryViews

/// One person in a dialog. It tells its window how long it takes to come and to go.
///
/// The chapter's character is drawn as her figure, dressed as she is in the rooms, by the camera "Figure" below it.
/// Until the figure is there, and in a template without that camera, she has her picture of the pose.
class CharacterView final : public UIView<CharacterViewData> {
public:
    /// Carries a `CharacterAnimData`.
    static constexpr const char* EventAnimationStarted = "CharacterAnimationStarted";

    CharacterView();

private:
    void Render() override;
    void LateUpdate() override;
    /// Its animator starts afresh, so the next state must be played even if it is the same.
    void OnDisable() override { State = {}; }
    Async<> PlayAnimation();
    /// False for anyone but the chapter's character.
    bool DressFigure();
    void ShowFigure();

    Inject<StoryCharacterVisuals> _visuals;
    Inject<ChapterService> _chapters;
    Child<Image> _image;
    Child<Animator> _animator;
    OptionalChild<AltSingleModelDecorGroupView> _figure{"Figure"};
    bool _awaitingFigure = false;
    Async<> _playing;
};

class CharacterGroupView final : public UIGroupView<CharacterViewData> {};
