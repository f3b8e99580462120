#pragma once

#include "events/core/IBuildingScreenState.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/screen/AltBuildingWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class AltControllerLogic;
class AltRewardService;
class AltTaskService;
class AltTutorial;
class IEventQueries;
class AsyncProcessor;
class ChapterService;
class ConfigManifestService;
class FameService;
class GamePopups;
class InfoMsngrService;
class InteractionMutex;
class Library;
class ModelSceneService;
class PairtileService;
class PairtileViewService;
class StoryService;
class UiOrchestrator;
class UniversalRefHolder;
struct CurrentScreenType;
struct SectionsState;

/// The building screen: the chapter's room and figure, in three tabs.
///
/// A task takes the interaction lock and hides the interface when it starts. Both come back after its animation, or
/// with the bonus box or the story that follows. AltBuildingChoosing.cpp has the decorations' buttons and the chooser,
/// and AltBuildingAnimations.cpp what is played once a decoration has changed.
class AltBuildingController final : public WiredController<AltBuildingViewData>,
                                    public IInitializable,
                                    public IBuildingScreenState {
public:
    static constexpr const char* EventChaptersButtonClick = "OPEN CHAPTERS";
    static constexpr const char* EventButtonDecorationAcceptPressed = "DECORATION ACCPETED";
    static constexpr const char* EventButtonDecorationCancelPressed = "DECORATION CANCLED";
    static constexpr const char* EventMenuClick = "MENU";

    AltBuildingController();

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::AltBuilding; }
    void Initialize() override;
    bool CanAutomate(IAutomationStrategy& strategy) override;
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    /// -1 until it is initialised.
    int GetCurrentActiveChapter() const { return _currentActiveChapterId; }
    /// Nothing is being chosen, animated or told.
    bool IsScreenValid() const override {
        return !IsDecorationChooserOpen() && !_decorAnimationIsPlaying && CanUnlockMutex();
    }
    bool IsDecorationChooserOpen() const { return !_state.DecorationChooser->Disabled; }
    /// No story is playing or queued, and the bonus bar is at rest.
    bool CanUnlockMutex() const;
    /// 0 is "Main", 1 "Character" and 2 "Location". Refused while the chooser is open.
    void SwitchTab(int index, bool manualSwitch);
    /// Brings the buttons on the decorations up to date.
    void SetButtonStates();
    void OnAnimateChapterPopoutDone();
    /// None while the window is not bound.
    AdButtonView* GetAdView();
    /// A video, unless the screen is busy.
    void AdClicked(const std::string& type);

private:
    using Group = std::shared_ptr<AltDecorViewGroupData>;
    using DecorAnimations = std::vector<DecorAnimationAddress>;

    void OnWindowBound() override;
    void SubscribeEvents();
    void SubscribeSignals();
    void SetViewData();
    Group SetDecorViews(int location) const;
    void SetLoaderChapter(int chapter);
    void OnChapterChanged(const ChapterChangedSignal& signal);
    void OnServerSyncCompleted();
    Async<> LoadNextChapter(int chapter);

    const std::string& SelectedTab() const { return _state.Scenes->SelectedTab; }
    void SwitchTab(const std::string& tab, bool manualSwitch);
    void OnTabPressed(const std::shared_ptr<TabSelectionButtonViewData>& button);
    void SectionChanged();
    void OnSectionScrollDone();
    void OnPlayLevel();
    void OpenUnlessLocked(UiBlueprintType window, std::any parameters = {});
    void OnHideUi(const HideUiSignal& signal);

    void UpdateTabs();
    void UpdatePlayButtonView();
    void UpdateTaskButtonNotification();
    void OnChapterAvailabilityChanged();
    void UpdateTabNotifications();
    void UpdateMenu();
    void UpdateFameBadge();
    void UpdateTaskRewardBonusBar();
    void IncreaseProgressBar(int amount);

    DecorButtonState GetDecorButtonState(const AltTaskConfig& config, const AltTaskConfig* next) const;
    void UpdateDecorButtons(AltDecorViewGroupData& group) const;
    void OnExistingDecorationPressed(const AltDecorButtonViewData& button);
    void OnExistingDecorationCantPress(const AltDecorButtonViewData& button);
    void TryStartTask(TaskAddress task);
    void OnSubTaskStarted(const TaskStartedSignal& signal);
    bool OpenDecorSelection(const TaskAddress& task);
    void OnDecorationChoicePressed(const std::shared_ptr<DecorationChooserItemViewData>& item);
    void OnDecorationAcceptPressed();
    void OnDecorationCancelPressed();
    std::optional<TaskAddress> TakeDecorSelection();
    void ShowChooser(bool shown);
    void ZoomDecoration(ZoomType type, const TaskAddress& task);
    void CheckIfActionAfterAnimation();
    bool TryShowBonusRewards();
    void ReturnToPlayer();

    Async<> UpdateDecoration(AltDecorationChangedSignal change);
    Async<> TryPlayLocationAnimations(DecorAnimations addresses, bool preview);
    void TryPlayCharacterAnimations(const DecorAnimations& addresses, bool canceled, bool preview);
    void OnAnimatorAnimationChanged(const AnimationAnimationChangedSignal& signal);
    void OnCharacterAnimationStatus(AnimationStatus status);
    Async<> FallbackAfterAnimDoneCallback();
    void ShowChangedDecors(const DecorAnimations& addresses);
    void SetDecorAnimIsPlaying(bool state);

    Inject<UiOrchestrator> _orchestrator;
    Inject<class GiftsController> _gifts;
    Inject<Library> _data;
    Inject<ChapterService> _chapterService;
    Inject<AltTaskService> _altTaskService;
    Inject<StoryService> _storyService;
    Inject<AsyncProcessor> _async;
    Inject<CurrentScreenType> _currentScreen;
    Inject<InteractionMutex> _mutex;
    Inject<AltControllerLogic> _altControllerLogic;
    Inject<UniversalRefHolder> _universalRefHolder;
    Inject<ModelSceneService> _modelSceneService;
    Inject<SectionsState> _sectionsState;
    Inject<class HeaderController> _header;
    Inject<class AdController> _adController;
    Inject<AltRewardService> _altRewardService;
    Inject<InfoMsngrService> _infoMsngr;
    Inject<GamePopups> _gamePopups;
    Inject<ConfigManifestService> _configManifestService;
    Inject<PairtileService> _pairtileService;
    Inject<PairtileViewService> _pairtileViewService;
    Inject<AlertController> _alertController;
    Inject<AltTutorial> _tutorial;
    Inject<IEventQueries> _events;
    Inject<FameService> _fame;

    AltBuildingViewData _state;
    Group _locationViewData, _characterViewData;
    int _currentActiveChapterId = -1;
    bool _initialized = false;
    bool _switchingAccounts = false;
    bool _uiHidden = false;
    UiBlueprintType _lastScreenType = UiBlueprintType::None;
    /// A task was started on another section, and this one is sliding in to show it.
    bool _arrivingForTask = false;

    /// The task whose decoration is in the chooser.
    std::optional<TaskAddress> _decorSelection;
    int _startingDecoration = 0;
    int _selectedDecoration = 0;
    bool _decorationChanged = false;
    bool _selectedDecor = false;

    bool _decorAnimationIsPlaying = false;
    /// Changes that the views get only when their animation has come far enough.
    std::unordered_map<DecorAddress, DecorViewSetting> _pendingDecors;
    /// What the figure is changing; empty while she is not.
    DecorAnimations _characterAnimations;
    Async<> _characterFallback;
};
