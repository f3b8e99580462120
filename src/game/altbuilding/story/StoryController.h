#pragma once

#include "engine/di/Roles.h"
#include "game/altbuilding/story/StoryWindow.h"
#include "ui/windows/WiredController.h"

class AltBuildingController;
class AltRewardService;
class AsyncProcessor;
class ChapterService;
class DataLoader;
class InfoMsngrService;
class InteractionMutex;
class IPopupQueue;
class Library;
class StoryService;

/// Plays the story that the profile's `LastDialog` names, and then those that are queued. `StoryService` opens it, with
/// a `StoryService::Callback` as its parameter if something is to happen afterwards.
class StoryController final : public WiredController<StoryViewData>, public IInitializable {
public:
    static constexpr const char* EventContinueButton = "Event Continue Story";
    static constexpr const char* EventSkipButton = "Event Skip Story";
    static constexpr float CharacterAnimationAppearInterval = .1f;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Story; }
    void Initialize() override;
    void Open(const std::any& parameters) override;
    /// A window over the story is the one to act on.
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen() && !_state.Covered; }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnClose() override;
    void Reset();
    bool SetStory();
    bool HasStep() const;
    void Begin();

    void ShowStep();
    void SetViewData(const StoryData::Sequence& step);
    void RunCommands(const StoryData::Sequence& step);
    void ShowSpeaker(const StoryData::Sequence& step);
    void SetSceneViewData(const StoryData::SceneSequence& step);
    std::string TextOf(const std::string& key) const;

    void ContinuePressed();
    void DequeueLeaveAnimations();
    void PlayNextStoryOrClose();
    void AnimationStarted(const CharacterAnimData& animation);
    void AnimationEnded(const CharacterAnimData& animation);
    void CloseView();
    /// Another window has come up or gone: the story lies beneath one that stands in front of it.
    void ScreenChanged();

    Inject<StoryService> _storyService;
    Inject<StoryCharacterVisuals> _visuals;
    Inject<ChapterService> _chapterService;
    Inject<AltBuildingController> _building;
    Inject<AltRewardService> _altRewardService;
    Inject<InfoMsngrService> _infoMsngr;
    Inject<InteractionMutex> _mutex;
    Inject<IPopupQueue> _popups;
    Inject<AsyncProcessor> _async;
    Inject<Library> _library;
    Inject<DataLoader> _dataLoader;

    StoryViewData _state{.ContinueButton = {EventContinueButton}, .SkipButton = {EventSkipButton}};
    DialogType _storyState = DialogType::Task;
    std::shared_ptr<DialogEntry> _dialog;
    std::shared_ptr<SceneEntry> _scene;
    int _index = 0;
    std::vector<int> _leaveAnimationQueue;
    std::vector<CharacterAnimData> _animationsInProgress;
    bool _waitForLeave = false;
    std::function<void()> _afterStoryShownCallback;
};
