/*
 * Keeps the records behind the building screen in step with chapters, tasks, currency and the
 * visible interface, and turns presses into windows, tab switches or a level launch. Signals and
 * clicks lead to small updaters, which ask the services, write into `_state` and invoke `Dirtied`
 * on records whose views must redraw. A chapter change goes furthest: it builds new decoration
 * groups and refreshes tabs, menu and badges around them. `_initialized` must be set first,
 * because several updaters return early without it. The press handlers defined here test the
 * interaction lock before acting; the signal handlers do not.
 */
#include "game/altbuilding/screen/AltBuildingController.h"

#include "events/core/EventState.h"
#include "shell/events/EventSignals.h"
#include "shell/events/IEventQueries.h"
#include "shell/header/HeaderController.h"

#include "data/SyncSignals.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/records/VillageNewsData.h"
#include "economy/CurrencySignals.h"
#include "game/altbuilding/assets/UniversalRefHolder.h"
#include "game/altbuilding/fame/FameService.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/story/StoryService.h"
#include "game/engagement/ads/buttons/AdController.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/signals/LevelFlowSignals.h"
#include "game/tutorial/AltTutorial.h"
#include "shell/SetHudVisibilitySignal.h"
#include "social/friends/gifts/GiftsController.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

class ChaptersController;
class PairtileLevelController;

REGISTER_SERVICE(AltBuildingController, IBuildingScreenState);
REGISTER_WINDOW_KIND(AltBuilding, {.Section = true});
// The decoration chooser is a view of this screen, not a window of its own.
REGISTER_WINDOW_KIND(DecorationChooser, {.PopupRank = 116, .Dimmed = false});

AltBuildingController::AltBuildingController() {
    // The play screen has the way to the tasks, so these two stay hidden.
    _state.TasksButton->Disabled = true;
    _state.ChaptersButton->Disabled = true;
    // The event name is the only link between a button and its handler: SubscribeEvents listens
    // for the same constants that are put into the button records here.
    _state.ChaptersButton->ButtonViewData = {EventChaptersButtonClick};
    // OnChapterAvailabilityChanged writes through this pointer, so the record has to exist before
    // Initialize runs.
    _state.ChaptersButton->NotificationViewData = std::make_shared<BubbleNotificationViewData>("", true);
    _state.PlayButton->Short = true;
    // `Disabled` doubles as the "chooser is closed" flag that IsDecorationChooserOpen reads. Left
    // enabled, it would make SwitchTab refuse every change and IsScreenValid return false.
    _state.DecorationChooser->Disabled = true;
    _state.DecorationChooser->AcceptButtonData = {EventButtonDecorationAcceptPressed, true};
    _state.DecorationChooser->CancelButtonData = {EventButtonDecorationCancelPressed};
    _state.MenuButton = {EventMenuClick};
    _state.EmptyMenuButton->Disabled = true;
    _state.ComingSoonPanel->Disabled = true;
}

void AltBuildingController::Initialize() {
    // Has to come before the calls below: UpdateTabs, UpdateTaskButtonNotification and
    // UpdatePlayButtonView do nothing while it is false, and the first view data would stay
    // unfilled.
    _initialized = true;
    // Button i gets tab i, and the window binds buttons 0, 1 and 2 to its main, character and
    // location tabs, so the order of `All` matters. The array holds three buttons; a fourth tab
    // would index past it. The label key is the name with a prefix: "Main" looks up "TabMain".
    for (size_t index = 0; const std::string tab : AltBuildingTab::All) {
        _state.TabButtonData[index]->Tab = tab;
        _state.TabButtonData[index++]->TabText = Localize("Tab" + tab);
    }
    // The handler is called directly to build the first scenes. -1 stands for "no chapter
    // unlocked"; SetDecorViews then falls back to an empty decoration list if the service has none
    // for that address.
    OnChapterChanged({_chapterService->GetLatestUnlockedChapterId().value_or(-1)});
    OnChapterAvailabilityChanged();
    UpdatePlayButtonView();
    _orchestrator->GoToSection(SectionIndex::AltBuilding, SectionChangeType::Other, UiBlueprintType::AltBuilding);
}

// These subscriptions start only once there is a window, so Initialize cannot count on a signal to
// bring in the first chapter.
void AltBuildingController::OnWindowBound() {
    SubscribeEvents();
    SubscribeSignals();
}

void AltBuildingController::SubscribeEvents() {
    using Self = AltBuildingController;
    using enum UiBlueprintType;
    // The chapter is read at the time of the click, not when subscribing, so the tasks of the
    // current chapter open even after a chapter change.
    On(AltTaskButtonView::EventTasksButtonClick, [this] { OpenUnlessLocked(Tasks, _currentActiveChapterId); });
    On(AltPlayButtonView::EventPlayButtonClick, &Self::OnPlayLevel);
    On(EventChaptersButtonClick, [this] { OpenUnlessLocked(Chapters); });
    On("TAB_CHANGE", &Self::OnTabPressed);
    On("DECOR_CHOOSE_PRESSED", &Self::OnExistingDecorationPressed);
    On("DECOR_CHOOSE_CANT_PRESS", &Self::OnExistingDecorationCantPress);
    On(DecorationChooserItemView::EventButtonPressed, &Self::OnDecorationChoicePressed);
    On(EventButtonDecorationAcceptPressed, &Self::OnDecorationAcceptPressed);
    On(EventButtonDecorationCancelPressed, &Self::OnDecorationCancelPressed);
    On("BADGE_CLICKED", [this] { OpenUnlessLocked(FameLeaderboard); });
    On<std::string>(AdController::EventButtonPressed, [this](const std::string& type) { AdClicked(type); });
    On("LEADERBOARD_BADGE_CLICKED", [this] { OpenUnlessLocked(Leaderboard); });
    // Besides the lock, this click also gives way to the tutorial's input block.
    On(EventMenuClick, [this] {
        if (!_tutorial->IsInputBlocked())
            OpenUnlessLocked(MenuWindow);
    });
}

void AltBuildingController::SubscribeSignals() {
    using Self = AltBuildingController;
    _signal->Subscribe<TaskOfferedSignal>(this, &Self::UpdateTaskButtonNotification);
    _signal->Subscribe<FameAmountChangedSignal>(this, &Self::UpdateFameBadge);
    _signal->Subscribe<TasksEnsuredSignal>(this, &Self::UpdateTaskButtonNotification);
    _signal->Subscribe<ScreenChangedSignal>(this, [this] {
        UpdateTaskButtonNotification();
        UpdatePlayButtonView();
        UpdateMenu();
    });
    // Only the loader learns of the new chapter at this point. `_currentActiveChapterId` and the
    // decoration groups stay on the old one until ChapterChangedSignal, when the assets have been
    // loaded.
    _signal->Subscribe<ChapterChangingSignal>(this, [this](const auto& signal) { SetLoaderChapter(signal.ChapterId); });
    _signal->Subscribe<ChapterChangedSignal>(this, &Self::OnChapterChanged);
    _signal->Subscribe<ChapterCompletedSignal>(this, &Self::OnChapterAvailabilityChanged);
    _signal->Subscribe<ChapterUnlockedSignal>(this, &Self::OnChapterAvailabilityChanged);
    _signal->Subscribe<ChapterCharacterChangedSignal>(
        this, [this](const auto& signal) { _characterViewData->CharacterId = signal.CharacterId; });
    // Only remembered here; the chapter is reloaded by OnServerSyncCompleted, once the new
    // account's data has been synced.
    _signal->Subscribe<OnAccountSwitch>(this, [this] { _switchingAccounts = true; });
    _signal->Subscribe<ServerSyncCompletedSignal>(this, &Self::OnServerSyncCompleted);

    _signal->Subscribe<TaskStartedSignal>(this, &Self::OnSubTaskStarted);
    // One finished task raises the bar by a step. Claimed bonuses and tasks finished in bulk
    // refill it from the totals instead, since a single step would not describe them.
    _signal->Subscribe<TaskCompletedSignal>(this, [this] { IncreaseProgressBar(1); });
    _signal->Subscribe<AltDecorationChangedSignal>(this, &Self::UpdateDecoration);
    _signal->Subscribe<AnimationAnimationChangedSignal>(this, &Self::OnAnimatorAnimationChanged);
    _signal->Subscribe<StoryEndedSignal>(this, &Self::TryShowBonusRewards);
    _signal->Subscribe<TaskBonusRewardsClaimedSignal>(this, &Self::UpdateTaskRewardBonusBar);
    _signal->Subscribe<MassFinishTasksSignal>(this, &Self::UpdateTaskRewardBonusBar);
    // Other currencies are passed over, so the decoration buttons are not worked out again for
    // each payment of another kind.
    _signal->Subscribe<CurrencyChanged>(this, [this](const CurrencyChanged& change) {
        if (change.Operation.Currency.Type == CurrencyType::BuildToken)
            SetButtonStates();
    });

    // SectionChanged reads `_arrivingForTask` and OnSectionScrollDone clears it, so SectionChanged
    // has to run first. The other way round, a task that brought the player here would be thrown
    // back to the Main tab.
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &Self::SectionChanged);
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &Self::OnSectionScrollDone);
    _signal->Subscribe<PairtileClosedSignal>(this, [this] {
        SetButtonStates();
        UpdatePlayButtonView();
        SwitchTab(AltBuildingTab::Main, false);
    });
    _signal->Subscribe<HideUiSignal>(this, &Self::OnHideUi);
    // The decoration buttons' canvas follows the header: a state that does not show the header
    // disables the canvas too.
    _signal->Subscribe<SetHudVisibilitySignal>(this, [this](const SetHudVisibilitySignal& signal) {
        _state.DecorCanvasView->CanvasDisabled = !signal.State.Shows(SetHudVisibilitySignal::Header);
        _state.DecorCanvasView->Dirtied.Invoke();
    });
}

void AltBuildingController::OnChapterChanged(const ChapterChangedSignal& signal) {
    // Set before anything else, because SetViewData, the reward bar and the task badge all read
    // the chapter from this field and not from the signal.
    _currentActiveChapterId = signal.ChapterId;
    SetLoaderChapter(signal.ChapterId);
    SetViewData();
    UpdateTaskButtonNotification();
}

// Builds fresh groups and a fresh scene record for the active chapter instead of editing the old
// ones, so pointers kept from the previous chapter no longer reach what is on show. The new record
// starts on the Main tab, whichever tab was selected before.
void AltBuildingController::SetViewData() {
    _locationViewData = SetDecorViews(LocationNumber::Room);
    _characterViewData = SetDecorViews(LocationNumber::Character);

    _state.Scenes = std::make_shared<AltSceneSelectorViewData>();
    AltSceneSelectorViewData& scenes = *_state.Scenes;
    scenes.MainSection->Tab = AltBuildingTab::Main;
    scenes.CharacterSection->Tab = AltBuildingTab::Character;
    scenes.LocationSection->Tab = AltBuildingTab::Location;
    // Both sections share one group, so a changed decoration or button in the room shows on the
    // Main and the Location tab alike.
    scenes.MainSection->Location = scenes.LocationSection->Location = _locationViewData;
    scenes.CharacterSection->Character = _characterViewData;
    scenes.SelectedTab = AltBuildingTab::Main;
    SetState(_state);

    _modelSceneService->SetCharacters(SelectedTab(), _characterViewData);
    UpdateTabs();
    UpdateMenu();
    UpdateFameBadge();
    UpdateTaskRewardBonusBar();
}

// Collects the decorations the player has at this location, the animator parameters and one button
// for each distinct button asset. The caller owns the result; `_state` is not touched.
AltBuildingController::Group AltBuildingController::SetDecorViews(int location) const {
    const LocationAddress address{_currentActiveChapterId, location};
    auto group = std::make_shared<AltDecorViewGroupData>(
        address, _chapterService->GetPlayerLocationDecorations(address).value_or(std::vector<DecorViewSetting>()));
    group->AnimatorParams = _chapterService->GetAnimatorParams(address);
    // Several tasks can share a button asset, and the first one found keeps it: tasks A, B and C
    // with the names x, x and y give two buttons, for A and for C. Tasks without a config are
    // skipped.
    for (const auto& task : _altTaskService->GetTasks(address))
        if (const auto config = _altTaskService->GetTaskConfig(task->Address))
            if (const StringHash& name = config->DecorSetup.Assets.Button; !group->FindButton(name))
                group->ButtonViewDatas.push_back({task->Address, name});
    return group;
}

void AltBuildingController::SetLoaderChapter(int chapter) {
    _state.AltBuildingAssetLoadingViewData->CurrentChapter = chapter;
    _state.AltBuildingAssetLoadingViewData->Dirtied.Invoke();
}

// An ordinary sync changes nothing here. The exchange clears the flag at once, so one account
// switch causes at most one reload, and it stays cleared even if the new account has no unlocked
// chapter.
void AltBuildingController::OnServerSyncCompleted() {
    if (!std::exchange(_switchingAccounts, false))
        return;
    if (const auto chapter = _chapterService->GetLatestUnlockedChapterId())
        LoadNextChapter(*chapter);
}

// Announces the change, loads the chapter's animation assets, then the player's own assets for it,
// and only then fires ChapterChangedSignal. Fired earlier, that signal would build the scenes
// before their assets were there.
Async<> AltBuildingController::LoadNextChapter(int chapter) {
    _signal->Fire(ChapterChangingSignal{chapter});
    UniversalRefHolder::Uris uris;
    UniversalRefHolder::GetChapterAnimUris(chapter, uris);
    // The exchange hands over the list and leaves an empty one behind, so the second load does not
    // request the animation assets again.
    co_await _universalRefHolder->LoadUris(std::exchange(uris, {}));
    _universalRefHolder->GetPlayerChapterUris(chapter, uris);
    co_await _universalRefHolder->LoadUris(uris);
    _signal->Fire(ChapterChangedSignal{chapter});
}

// An index outside the list is ignored: with three tabs, -1 and 3 do nothing.
void AltBuildingController::SwitchTab(int index, bool manualSwitch) {
    if (index >= 0 && index < std::ssize(AltBuildingTab::All))
        SwitchTab(AltBuildingTab::All[index], manualSwitch);
}

// `_initialized` has to be tested before SelectedTab(), which reads through `_state.Scenes`, null
// until SetViewData has run. Choosing the tab that is already open is a no-op, so the figure's
// idle is not restarted.
void AltBuildingController::SwitchTab(const std::string& tab, bool manualSwitch) {
    if (!_initialized || IsDecorationChooserOpen() || SelectedTab() == tab)
        return;
    _state.Scenes->SelectedTab = tab;
    UpdateTabs();
    _modelSceneService->SetCharacters(tab, _characterViewData);
    // A switch by the player may start a random idle, while one made by the program, such as after
    // a level closes, keeps to the plain idle.
    _modelSceneService->ResetIdle(tab, manualSwitch ? CharacterIdleType::IdleOrRandom : CharacterIdleType::IdleOnly);
    UpdateTaskRewardBonusBar();
}

// The lock is tested here and not in SwitchTab, so the program can still change tabs while the
// player cannot.
void AltBuildingController::OnTabPressed(const std::shared_ptr<TabSelectionButtonViewData>& button) {
    if (!_mutex->IsLocked())
        SwitchTab(button->Tab, true);
}

// Acts on entering and on leaving this screen, and ignores scrolling between two other sections.
// Leaving also resets the tab, so the next visit opens on Main.
void AltBuildingController::SectionChanged() {
    if (_lastScreenType != UiBlueprintType::AltBuilding && _currentScreen->Type != UiBlueprintType::AltBuilding)
        return;
    if (!_arrivingForTask)
        SwitchTab(AltBuildingTab::Main, true);
    // Must be worked out before `_lastScreenType` is overwritten. The field starts as None, so the
    // first visit counts as an arrival: None to AltBuilding fires the badge signal if travel
    // events are active, AltBuilding to AltBuilding does not.
    const bool arriving = _lastScreenType != UiBlueprintType::AltBuilding;
    _lastScreenType = _currentScreen->Type;
    std::vector<std::shared_ptr<EventState>> travel;
    if (arriving && _lastScreenType == UiBlueprintType::AltBuilding && _events->GetActiveTravelEvents(travel))
        _signal->Fire<CheckTravelEventBadgeSignal>();
}

// The exchange stands first in the condition so that `_arrivingForTask` is cleared whatever the
// other tests say; it excuses a single scroll from opening the chapters window.
void AltBuildingController::OnSectionScrollDone() {
    // A completed chapter is paid for first: its window pays whichever chapter is the latest.
    if (std::exchange(_arrivingForTask, false) || _sectionsState->PositionIndex != SectionIndex::AltBuilding ||
        _chapterService->CanFinishAnyChapter())
        return;
    // With chapter 4 as the latest this asks about chapter 5, and with none unlocked about chapter
    // 1.
    if (_chapterService->CanChapterBeUnlocked(_chapterService->GetLatestUnlockedChapterId().value_or(0) + 1))
        _orchestrator->Open<ChaptersController>(true);
}

AdButtonView* AltBuildingController::GetAdView() {
    return Window ? &WindowAs<AltBuildingWindow>().AdView() : nullptr;
}

void AltBuildingController::AdClicked(const std::string& type) {
    if (_mutex->IsLocked())
        return;
    Window->EventDispatcher().Dispatch({std::any(), "", "EVENT SPINNER READY"});
    _adController->AdClicked(type);
}

void AltBuildingController::OnPlayLevel() {
    if (_mutex->IsLocked())
        return;
    // Levels up to and including INTRO_LEVELS start at once; later ones go through the level
    // window. The HUD signal is sent only if the launch succeeded.
    if (_pairtileViewService->GetCurrentLevel() > _pairtileService->INTRO_LEVELS)
        _orchestrator->Open<PairtileLevelController>();
    else if (_pairtileViewService->LaunchPairtile())
        _signal->Fire(SetHudVisibilitySignal{SetHudVisibilitySignal::Visibility::HudVisible()});
}

// A press during the lock is dropped, not kept for later.
void AltBuildingController::OpenUnlessLocked(UiBlueprintType window, std::any parameters) {
    if (!_mutex->IsLocked())
        _orchestrator->Open(window, std::move(parameters));
}

void AltBuildingController::OnHideUi(const HideUiSignal& signal) {
    // Stored first, because the three updaters read the field and not the signal.
    _uiHidden = signal.Hide;
    UpdatePlayButtonView();
    UpdateTabs();
    UpdateMenu();
}

void AltBuildingController::UpdateTabs() {
    if (!_initialized)
        return;
    for (const auto& button : _state.TabButtonData) {
        button->IsActive = button->Tab == SelectedTab();
        button->SetShown(!_uiHidden);
    }
    _state.Scenes->Dirtied.Invoke();
    // The arrow belongs to the Character tab alone. On Main both groups have their buttons
    // disabled, on the other tabs only the selected group has them enabled, and a hidden interface
    // disables both.
    _state.Scenes->ArrowData->Active = SelectedTab() == AltBuildingTab::Character;
    _state.Scenes->ArrowData->Dirtied.Invoke();
    _characterViewData->DecorButtonsDisabled = _uiHidden || SelectedTab() != AltBuildingTab::Character;
    _locationViewData->DecorButtonsDisabled = _uiHidden || SelectedTab() != AltBuildingTab::Location;
    SetButtonStates();
}

void AltBuildingController::UpdatePlayButtonView() {
    if (!_initialized)
        return;
    // The play button and the coming-soon panel never show together: at MAX_LEVEL the button is
    // still there, one level later the panel replaces it. Hiding the interface takes away the
    // button but not the panel.
    const int level = _pairtileViewService->GetCurrentLevel();
    _state.PlayButton->Level = level;
    _state.PlayButton->SetShown(level <= PairtileService::MAX_LEVEL && !_uiHidden);
    _state.ComingSoonPanel->SetShown(level > PairtileService::MAX_LEVEL);
    _state.FooterView->SetShown(level > PairtileService::SHOW_FOOTER);
}

void AltBuildingController::UpdateTaskButtonNotification() {
    if (!_initialized)
        return;
    // Unseen subtasks win over the count: with 3 notifications and something unseen the bubble
    // reads "!", not "3". With neither, the text is empty, which hides the bubble and lets the
    // button animate instead.
    const int count = _altTaskService->GetTaskNotificationCount(_currentActiveChapterId);
    BubbleNotificationViewData& bubble = *_state.TasksButton->NotificationViewData;
    bubble.Text = count > 0 ? std::to_string(count) : "";
    if (_altTaskService->HaveUnseenSubTasks(_currentActiveChapterId))
        bubble.Text = "!";
    bubble.SetShown(!bubble.Text.empty());
    _state.TasksButton->Animate = bubble.Text.empty();
    _state.TasksButton->Dirtied.Invoke();
}

void AltBuildingController::OnChapterAvailabilityChanged() {
    // With no chapter unlocked the search starts from 0. The service may find no next chapter, and
    // that counts as nothing to unlock.
    const auto next = _chapterService->GetNextChapterId(_chapterService->GetLatestUnlockedChapterId().value_or(0));
    const bool canUnlock = next && _chapterService->CanChapterBeUnlocked(*next);
    _state.ChaptersButton->NotificationViewData->Text = canUnlock ? "!" : "";
    _state.ChaptersButton->NotificationViewData->SetShown(canUnlock);
    _state.ChaptersButton->Dirtied.Invoke();
    _state.TasksButton->Animate = !canUnlock;
    _state.TasksButton->Dirtied.Invoke();
}

/// Counts the buttons that the tokens pay for, so that a badge never leads to a tab with nothing to do.
void AltBuildingController::UpdateTabNotifications() {
    const auto update = [this](BubbleNotificationViewData& bubble, const Group& group, const char* tab) {
        const auto count = std::ranges::count_if(group->ButtonViewDatas, [](const AltDecorButtonViewData& button) {
            return button.ButtonState == DecorButtonState::Available ||
                   button.ButtonState == DecorButtonState::NotAvailable;
        });
        // Written even when the badge is hidden: a count of 0 gives "0", which SetShown keeps from
        // view, as it does for the tab already open.
        bubble.Text = std::to_string(count);
        bubble.SetShown(count > 0 && SelectedTab() != tab);
    };
    update(*_state.LocationNotificationData, _locationViewData, AltBuildingTab::Location);
    update(*_state.ActorRoomNotificationData, _characterViewData, AltBuildingTab::Character);
}

void AltBuildingController::UpdateFameBadge() {
    FameBadgeViewData& badge = *_state.FameBadgeData;
    badge.Title = _fame->GetCurrentFameBadgeTitle();
    badge.FameAmount = _fame->GetFameAmountString();
    badge.Icon = _fame->GetCurrentFameBadgeIcon();
    // The fame list is not offered: the badge stays hidden.
    badge.Disabled = true;
    badge.Dirtied.Invoke();
    // Nor is the leaderboard's own place: the menu opens the leaderboard.
    LeaderboardBadgeViewData& leaderboard = *_state.LeaderboardBadgeData;
    leaderboard.Title = Localize("LeaderboardTitle");
    leaderboard.Icon = {"icons", "trophy"};
    leaderboard.Disabled = true;
    leaderboard.Dirtied.Invoke();
}

void AltBuildingController::UpdateMenu() {
    if (!_configManifestService->InGroup(ConfigManifestService::BOARD_GAME))
        return;
    // The building's own menu stands in for the header's while the header is away, and never beside it.
    _state.EmptyMenuButton->SetShown(!_uiHidden && !_header->ShowsMenu());
    // One badge covers both sources: 2 gifts and 3 unread news items show "5".
    const int unread = _gifts->GiftCount() + CountUnreadVillageNews(*_data);
    _state.MenuNotification->Text = std::to_string(unread);
    _state.MenuNotification->SetShown(unread > 0);
}

void AltBuildingController::UpdateTaskRewardBonusBar() {
    const int chapter = _currentActiveChapterId;
    _state.RewardProgressBarViewData->Chapter = chapter;
    _state.RewardProgressBarViewData->Fill(*_altRewardService, chapter,
                                           _altTaskService->GetNumChapterTasksFinished(chapter),
                                           _altTaskService->GetChapterTaskCount(chapter));
}

void AltBuildingController::IncreaseProgressBar(int amount) {
    const int chapter = _currentActiveChapterId;
    // The finished count is taken to include the new task already, so the bar starts below it:
    // with 5 of 12 finished and an amount of 1, it rises from 4 by 1.
    _state.RewardProgressBarViewData->Raise(_altTaskService->GetNumChapterTasksFinished(chapter) - amount, amount,
                                            _altTaskService->GetChapterTaskCount(chapter));
}

// Until this flag is cleared CanUnlockMutex stays false, and with it IsScreenValid.
void AltBuildingController::OnAnimateChapterPopoutDone() {
    _altRewardService->SetBonusBarAnimating(false);
}

bool AltBuildingController::CanUnlockMutex() const {
    return !_storyService->StoryInProgress() && !_storyService->HasStoryQueued() &&
           !_altRewardService->BonusBarAnimating();
}

bool AltBuildingController::CanAutomate(IAutomationStrategy& strategy) {
    constexpr double FullyScrolledIn = .99;
    // The bot waits until the section has practically arrived: a scroll of .98 is refused, .99 is
    // enough.
    return _sectionsState->ScrollState.Village >= FullyScrolledIn &&
           (_altTaskService->AreAllTasksFinished(_currentActiveChapterId) || _altTaskService->GetFirstAffordableTask());
}

std::unique_ptr<IAutomationAction> AltBuildingController::Automate(IAutomationStrategy& strategy) {
    const bool finished = _altTaskService->AreAllTasksFinished(_currentActiveChapterId);
    // Tested again here, so that a call without a finished chapter or an affordable task idles
    // instead of pressing a button that leads nowhere.
    if (!finished && !_altTaskService->GetFirstAffordableTask())
        return std::make_unique<IdleAction>();
    return std::make_unique<PressOnProp>(WindowAs<AltBuildingWindow>().GetActionTarget(finished));
}
