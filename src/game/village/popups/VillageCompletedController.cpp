/*
 * Runs the popup for a finished village and holds the code that moves the saved village on. OnOpen
 * works out the target level and the number of villages the move counts for; ProceedToNextVillage
 * reads both, so it relies on OnOpen having run. The move rewrites the Upgrades record, fires
 * signals, saves and dismisses the popup, while a coroutine replaces the map with the level-up
 * bonus. Levels keep rising in the record, and VillageIndex folds them onto the rows of the
 * village table.
 */
#include "game/village/popups/VillageCompletedController.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "competition/tournament/window/TournamentIncreaseAnimation.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "economy/settings/GameSettings.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/async/Wait.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventService.h"
#include "events/core/TlEventDescriptor.h"
#include "game/village/UnitUpgradeService.h"
#include "game/village/map/MapController.h"
#include "game/village/popups/LevelupBonusController.h"
#include "game/village/screen/VillageController.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "shell/events/EventSignals.h"
#include "shell/header/HeaderController.h"
#include "shell/sidepanel/SideBadges.h"
#include "shell/signals/VillageSignals.h"
#include "social/friends/links/ShareHandler.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(VillageCompletedController);
REGISTER_WINDOW_KIND(VillageCompleted,
                     {.PopupRank = 4, .BackCloses = false, .TapOutsideCloses = false, .Dimmed = false});
REGISTER_COMPONENT(VillageCompletedWindow);

void VillageCompletedController::OnWindowBound() {
    On(EventNextVillage, &VillageCompletedController::GoToNextVillage);
    On(EventShare, &VillageCompletedController::ShareOnFacebook);
    On(EventLinkShare, &VillageCompletedController::ShareOnDynamicLink);
}

void VillageCompletedController::OnOpen() {
    _levelUp->LevelUpFlowInProgress = true;
    _tournamentAnimation->StopAnimation();
    _nextPressed = false;
    const auto upgrades = _library->Get<Upgrades>();
    const int extra = _units->VillageLevelsToAdvanceAdditionally();
    // From village 4 with 2 extra levels the target is 7, and the achievement counts 3 villages.
    _expectedLevel = (upgrades ? upgrades->VillageLevel : 0) + extra + 1;
    _achievementLevels = extra + 1;
    // The bought villages stay in the saved record until the move itself, so that a restart before it keeps them.
    _units->VillageLevelsAdvancedAdditionally = extra;
    SetState({.FacebookData = {EventShare, false},
              .NextVillageData = {EventNextVillage, false},
              .LinkShareData = {EventLinkShare, false}});
    std::vector<TlEventType> villageEvents;
    _events->GetEventsOfDescriptorType(TlEventDescriptor::VillageCompleteEvent, villageEvents);
    for (const TlEventType type : villageEvents) {
        // Declared inside the loop so that every event starts from one point, whatever
        // ProgressEvent does with the variable.
        int points = 1;
        _events->ProgressEvent(type, points, TlEventDescriptor::VillageCompleteEvent, 1);
        _signal->Fire(CheckEventBadgeProgressSignal{type, false});
    }
}

void VillageCompletedController::OnClose() {
    _orchestrator->Open<HeaderController>();
    _badges->StepAside(false);
}

void VillageCompletedController::GoToNextVillage() {
    // As shipped the press is noted and the player stays: the move has no caller.
    _nextPressed = true;
}

void VillageCompletedController::ShareOnFacebook() {
    // Without a Facebook connection this press only starts connecting; sharing takes another
    // press.
    if (!_facebook->HasFb())
        return _facebook->FbConnect(UiBlueprintType::None);
    const auto upgrades = _library->Get<Upgrades>();
    _share->ShareContent({.Type = SocialType::ShareLove,
                          .Text = Localize("IJustCompletedLevelOnTralvo", upgrades ? upgrades->VillageLevel : 0)});
}

void VillageCompletedController::ShareOnDynamicLink() {
    _share->InviteTroughFirebase();
}

// Folds a level onto the village table: with 30 villages, level 31 gives 1. A count of 0 leaves
// the level as it is, which also avoids dividing by zero, and -1 gives 0 for every level.
int VillageCompletedController::VillageIndex(int level) const {
    const int count = _settings->LevelCount;
    return count == 0 ? level : count == -1 ? 0 : level % count;
}

void VillageCompletedController::ProceedToNextVillage() {
    _eventQueue->Enqueue("village-completed");
    const auto upgrades = _library->Get<Upgrades>();
    int level = _expectedLevel;
    // If the record already stands at the target, as on a second call, its units and bought levels
    // are left alone.
    if (upgrades && upgrades->VillageLevel != _expectedLevel) {
        upgrades->VillageLevel = _expectedLevel;
        // The record keeps the full level, while the folded one is used for the table lookup and
        // the loading below.
        level = VillageIndex(_expectedLevel);
        // A table without that village's row leaves the new village without units rather than stopping the move.
        const int rows = _library->Count<VillageConstData>();
        const auto row = level >= 0 && level < rows ? _library->Get<VillageConstData>(level, false) : nullptr;
        upgrades->Units.assign(row ? row->Units.size() : 0, UnitState::Default());
        upgrades->LevelsBoughtAhead = 0;
    }
    // Kept in a member because the loading goes on across a frame, after this method has returned.
    _loading = DelayedNextLevelLoading(level);
    _signal->Fire(IncrementAchievementSignal{AchievementType::Destination, _achievementLevels});
    _signal->Fire(VillageDoneSignal{});
    // Saving after the record is rewritten stores the new level together with its fresh units.
    _dataLoader->SaveGame();
    if (IsOpen())
        Dismiss();
}

Async<> VillageCompletedController::DelayedNextLevelLoading(int level) {
    const auto upgrades = _library->Get<Upgrades>();
    // The level may arrive folded or not; folding twice changes nothing, as 31 gives 1 and 1 stays
    // 1. If the preload service clamps the record to another village, the coroutine ends here and
    // the map stays.
    if (!upgrades || VillageIndex(level) != _preload->ClampToReadyLevels(*upgrades).VillageLevel)
        co_return;
    _village->ResetUnitVisuals();
    // The reset unit views get a frame before the bonus takes over.
    co_await NextFrame();
    // The bonus takes the map's place in one step, so that nothing shows between the two.
    _orchestrator->OpenAndClose<LevelupBonusController, MapController>(LevelupBonusController::LevelUpBonusData{
        .DelayAnimation = true, .MultiLevelMultiplier = _units->VillageLevelsAdvancedAdditionally + 1});
    _preload->Refresh();
}
