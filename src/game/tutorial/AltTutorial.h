#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "shell/tutorials/ITutorialHolds.h"
#include "ui/windows/ISectionScreens.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AltBuildingController;
class AltTaskService;
class ChapterService;
class ConfigManifestService;
class IEventQueries;
class CurrenciesEvents;
class Library;
class MainMechanicService;
class PlayerCurrencyService;
class PopupOrchestrator;
class SectionController;
class SignalBus;
class SpinBetService;
class TasksController;
class TeamsService;
class UiOrchestrator;
struct AltTutorialCache;
struct CurrentScreenType;
struct GameSettingsSettings;
struct ScreenChangedSignal;
struct StoryEndedSignal;
struct TutorialAutoProgress;
struct TutorialConditional;
struct TutorialCustomTarget;
struct TutorialLinear;
struct TutorialStep;
struct TutorialUnlocked;

enum class AltTutorialType { Linear, Conditional };
enum class TutorialListenerType { None, Popup };

/// The step to complete when a window closes.
struct TutorialListener {
    std::string Key;
    TutorialListenerType Type = TutorialListenerType::None;
};

struct DueTutorialStep {
    const TutorialStep* Step = nullptr;
    AltTutorialType Type = AltTutorialType::Linear;
    /// Some other feature is pointing at something.
    bool Invisible = false;
};

/// Leads a new player through the linear tutorials, and runs the conditional ones as they fall due. It begins with
/// the login. Steps live as long as the service. Without a profile every answer is empty, and nothing changes.
class AltTutorial final : public Owner,
                          public IInitializable,
                          public IWindowTutorial,
                          public IScreenTutorial,
                          public IConditionalTutorial {
public:
    /// Empty when none is running.
    std::string ConditionalTutorialInProgress;
    int ConditionalCurrentStepId = 0;

    void Initialize() override;

    bool IsTutorialCompleted() const;
    bool AreConditionalTutorialsCompleted() const;
    bool IsConditionalTutorialCompleted(std::string_view key) const;
    bool IsTaskCompleted(std::string_view taskName) const;
    bool IsTaskCompleted(int taskId) const;
    bool IsTaskActive(std::string_view taskName) const;
    bool IsTaskActive(int taskId) const;

    /// The header, the footer and the sections are to take no input.
    bool IsInputBlocked() const override;
    bool HasCustomInput(std::string_view custom, AltTutorialType type) const;
    const TutorialCustomTarget* TryGetCustomTarget(std::string_view custom, AltTutorialType type) const;
    /// Of the linear tutorial.
    const TutorialStep* GetCurrentStep() const;
    /// A conditional step with this key is on screen, or is about to be.
    bool IsConditionalTutorialValid(std::string_view stepKey) const;
    /// The step to draw now. An unsaved step whose screen is gone gives way to the last saved one.
    DueTutorialStep GetTutorialStepByPriority();
    /// Shows the tab of the building screen that the current step needs, if it needs one.
    void ForceBuildingTab();

    /// These complete the current step only if it has that key.
    bool TryCompleteTutorial(std::string stepKey, bool fireSignal);
    bool TryCompleteConditionalTutorial(std::string stepKey, bool fireSignal);
    bool HasConditionalInput(std::string_view custom) const override {
        return HasCustomInput(custom, AltTutorialType::Conditional);
    }
    bool TryCompleteConditionalStep(std::string step) override {
        return TryCompleteConditionalTutorial(std::move(step), true);
    }
    void CompleteConditionalTutorial(std::string key);
    bool TryAutoComplete();
    void SetListener(std::string key, TutorialListenerType type);
    void CompleteCallback(TutorialListenerType type);

    // What the features report.
    void TryHandleOpenTasksTutorials();
    void TryHandleDoTaskTutorials() { CompleteIfCurrent({"DoTask"}); }
    void TryHandleChooseTutorials() { CompleteIfCurrent({"ChooseALook"}); }
    void TryHandleLookConfirmTutorials() { CompleteIfCurrent({"ConfirmLook"}); }
    void TryHandleSectionChangeTutorials(int index);
    /// A step that waits for the play screen while another game holds the home section shows nothing, and so
    /// keeps nothing from the back key.
    bool HoldsBackKey() const override;
    void OnSectionChosen(int index) override { TryHandleSectionChangeTutorials(index); }
    void TryHandleOpenPlayroomTutorials();
    void TryHandleRaidTutorial();

private:
    /// A conditional tutorial that is due, and the step at which it stands.
    struct Candidate {
        const TutorialConditional* Tutorial;
        const TutorialStep* Step;
    };
    enum class Screen { Any, MustMatch };
    /// `Stop` also keeps the step's later conditions from being tried.
    enum class Progress { No, Yes, Stop };

    static constexpr const char* TeamsTutorial = "BoardGameTeams";

    /// It shares the ownership of the profile's record, so it outlives a sync.
    std::shared_ptr<AltTutorialCache> Saved() const;
    void InitTutorial();
    void CheckIfTutorialsAreFinished();

    const TutorialLinear* LinearAt(int taskId) const;
    std::optional<int> TaskIdOf(std::string_view taskName) const;
    void SetCurrentTaskStep();
    /// Null unless a linear tutorial is running.
    const TutorialStep* EnsureCurrentStep();
    const TutorialStep* DrawableLinearStep();

    const TutorialConditional* RunningConditional() const;
    const TutorialStep* RunningConditionalStep() const;
    int StepIdOf(const TutorialConditional& tutorial, const AltTutorialCache& saved) const;
    std::optional<Candidate> FindConditional(Screen screen) const;
    std::string GetActiveConditionalTutorial() const;

    // AltTutorialConditions.cpp
    bool UnlockConditionsMet(const TutorialUnlocked& condition) const;
    Progress CheckAutoProgress(const TutorialAutoProgress& condition) const;
    bool IsOutOfEnergy() const;
    bool IsConditionalInvisible() const;
    bool ValidUi(const TutorialStep& step) const;
    bool ValidSection(const TutorialStep& step) const;
    /// False for a step of the play screen while another game holds the home section.
    bool OnItsMainScreen(const TutorialStep& step) const;
    bool CheckCustomValidScreens(const TutorialStep& step) const;
    bool CustomScreenHolds(const TutorialCustomTarget& custom) const;

    // AltTutorialHooks.cpp
    void SubscribeHooks();
    void CompleteIfCurrent(std::initializer_list<std::string_view> keys);
    void OnTeamJoined();
    void OnStoryEnded(const StoryEndedSignal& signal);
    void OnScreenChanged(const ScreenChangedSignal& signal);

    Inject<Library> _library;
    Inject<class IFacebookLogin> _network;
    Inject<SignalBus> _signal;
    Inject<GameSettingsSettings> _settings;
    Inject<UiOrchestrator> _orchestrator;
    Inject<class PairtileService> _pairtile;
    Inject<class PairtileViewService> _levels;
    Inject<PopupOrchestrator> _popups;
    Inject<SectionController> _sections;
    Inject<CurrentScreenType> _currentScreen;
    Inject<MainMechanicService> _mainMechanic;
    InjectOptional<class ISlotMachine> _slotMachine;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<SpinBetService> _bets;
    Inject<class BoardGameEventService> _boardGame;
    Inject<class BuildingEventService> _buildingEvent;
    Inject<ConfigManifestService> _manifest;
    Inject<ChapterService> _chapterService;
    Inject<AltTaskService> _taskService;
    Inject<TasksController> _tasks;
    Inject<AltBuildingController> _building;
    Inject<IEventQueries> _events;
    Inject<TeamsService> _teams;

    std::vector<std::shared_ptr<TutorialLinear>> _linearTutorials;
    std::vector<std::shared_ptr<TutorialConditional>> _conditionalTutorials;
    bool _started = false;
    const TutorialStep* _currentStep = nullptr;
    /// The furthest of this run, which a profile from the server cannot take back.
    int _currentTaskId = 0;
    std::optional<TutorialListener> _currentTutorialListener;
    bool _teamTutorialCompletedNow = false;
};
