#pragma once

#include "game/altbuilding/story/CharacterView.h"
#include "game/altbuilding/story/SceneStoryView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/windows/WiredWindow.h"

class AnimationPlayer;
class StoryController;

struct StoryNameViewData {
    std::string CharacterName;
    Color NameColor;
    bool Disabled = true;

    bool operator==(const StoryNameViewData&) const = default;
};

class StoryNameView final : public UIView<StoryNameViewData> {
public:
    StoryNameView();

private:
    void Render() override;

    Child<Label> _name;
    Child<Image> _background;
};

struct RegularStoryViewData {
    std::vector<CharacterViewData> LeftCharacters, RightCharacters;
    StoryNameViewData LeftName, RightName;
    std::string Story;
    bool Disabled = true;
};

class RegularStoryView final : public UIView<RegularStoryViewData> {
public:
    RegularStoryView();

private:
    void Render() override;

    Child<CharacterGroupView> _leftCharacters{"LeftCharacters"};
    Child<CharacterGroupView> _rightCharacters{"RightCharacters"};
    Child<StoryNameView> _leftName{"LeftName"};
    Child<StoryNameView> _rightName{"RightName"};
    Child<Label> _text;
    Child<AnimationPlayer> _box;
};

struct StoryViewData {
    RegularStoryViewData RegularStory;
    SceneStoryViewData SceneStory;
    SimpleUiButtonViewData ContinueButton;
    SimpleUiButtonViewData SkipButton;
    int BarSorting = 1;
    /// Nobody in the dialog speaks, so the line is the figure's in the room.
    bool MainCharacterSpeaking = false;
    bool NoBlackBars = false;
    /// A window opened over the story: the story's people, bars and box keep their order among themselves, and all of
    /// it lies beneath that window, which takes the taps.
    bool Covered = false;
};

class StoryWindow final : public WiredWindow<StoryController, StoryViewData> {
    void SetState(const ViewData& state) override;

    Child<RegularStoryView> _regularStory;
    Child<SceneStoryView> _sceneStory;
    Child<SimpleUiButton> _continueButton{"Continue"};
    Child<SimpleUiButton> _skipButton{"Skip"};
    Child<SceneObject> _bars{"Bars"};
    Child<SceneObject> _mainCharacterHandle{"Handle"};
};
