/*
 * Drives the village screen: it turns the player's own or a visited village record into view data
 * for units, income badges, build button and backgrounds, and reacts to upgrades, repairs, attacks
 * and section changes. Unit slots and badges are shared objects that are changed in place and
 * announced through Dirtied, while the rest reaches the window through SetState. An upgrade or
 * repair that completes the village sets VillageHasCompleted, which TryStartVillageCompleted turns
 * into the completion popup once the screen is clear. The view classes after the controller load
 * backgrounds, shake the screen and move the village window between parents.
 */
#include "game/village/screen/VillageController.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "competition/realtime/RealtimeTournamentData.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "core/threading/AsyncProcessor.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ABGroupService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrenciesEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Templates.h"
#include "engine/system/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "events/core/EventService.h"
#include "game/engagement/ads/AdService.h"
#include "game/engagement/ads/repair/RewardedFixController.h"
#include "game/village/UnitHintService.h"
#include "game/village/UnitUpgradeService.h"
#include "game/village/popups/RestoreUnitsController.h"
#include "game/village/popups/VillageCompletedController.h"
#include "net/telemetry/EventQueue.h"
#include "shell/signals/OffenseSignals.h"
#include "shell/signals/VillageSignals.h"
#include "ui/audio/AudioController.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/CurrentScreenType.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(VillageController);
REGISTER_WINDOW_KIND(Village, {.Section = true});
REGISTER_COMPONENT(VillageWindow);
REGISTER_COMPONENT(EmptyBuildingView);
REGISTER_COMPONENT(VillageBackgroundView);
REGISTER_COMPONENT(VillageBackgroundAnimView);
REGISTER_COMPONENT(ShakeView);
REGISTER_COMPONENT(VillageMaskView);
REGISTER_COMPONENT(StaticUnitView);
REGISTER_COMPONENT(VillageReparentingView);

namespace {

// Places laid out per village. The update loops stop at the shorter of the record and the slots,
// so a record with three units leaves the last two slots untouched.
constexpr int UnitSlots = 5;

} // namespace

void VillageController::OnOpen() {
    _blockTournamentAnimation = false;
    NextAdsRepairCheck = Time::Now() + _adsRepairCheckInterval;
    UpdateState();
    UpdateUnitViews(false);
    UpdateIncomeView();
}

// A visited village takes precedence over the player's own. The result is a separate value whose
// level may have been clamped by the preload service, so changing it doesn't alter the saved
// record. Without a record it is empty, and callers then leave the views as they are.
std::optional<Upgrades> VillageController::ShownRecord() const {
    const std::shared_ptr<Upgrades> record = RemoteVillage ? RemoteVillage : _library->Get<Upgrades>();
    if (!record)
        return std::nullopt;
    return _preload->ClampToReadyLevels(*record);
}

// Only empty lists are filled, so repeated calls keep the objects already handed to the views.
// ResetUnitVisuals clears the unit list first to get new ones.
void VillageController::FillSlots() {
    // The slots and badges are made before the first refresh, one for each place of the village.
    if (_state.UnitData.empty())
        for (int slot = 0; slot < UnitSlots; ++slot)
            _state.UnitData.push_back(std::make_shared<VillageUnitViewData>());
    if (_state.IncomeViews.empty())
        for (int slot = 0; slot < UnitSlots; ++slot)
            _state.IncomeViews.push_back(std::make_shared<PassiveIncomeViewData>());
}

void VillageController::UpdateState() {
    const std::optional<Upgrades> record = ShownRecord();
    if (!record)
        return;
    FillSlots();
    const bool remote = IsRemoteVillage();
    _state.EmptyBuildingButtonData = {.Disabled = true, .IsSet = true};
    _state.BuildButtonData = BuildButtonViewData(remote || ForceHideBuildButton, false, false, 0);
    _state.BackgroundData = {.IsSet = true, .Level = record->VillageLevel};
    // Requests from the last refresh have already been handed to the window; keeping them would
    // ask for the same animations again.
    _state.BuildData.Requests.clear();

    const std::vector<UnitBuildingAnimIndex> queued = _currenciesEvents->GetBuildingUnits();
    // The index moves only when something is queued, so two batches with identical requests still
    // differ from each other.
    if (!queued.empty())
        ++_state.BuildData.Index;
    std::vector<int> requested;
    for (const UnitBuildingAnimIndex& entry : queued) {
        // An entry skipped in this loop never reaches requested, so it stays queued and is looked
        // at again in the next refresh.
        if (entry.Index < 0 || entry.Index >= std::ssize(record->Units))
            continue;
        const UnitState& unit = record->Units[entry.Index];
        // Finds the look the unit had before the change, one level back for a fresh upgrade and
        // one more for damage. A unit at level 3 that was just upgraded gives 2, and 1 if it is
        // damaged too. The clamp keeps level 0 from turning into -1.
        const int upgrade =
            std::clamp(unit.Level - (entry.Upgraded ? 1 : 0) - (unit.Damaged && unit.Level > 0 ? 1 : 0), 0, 5);
        const VillageUnitID id{record->VillageLevel, entry.Index, upgrade};
        const auto position = _library->Get<UnitPosition, VillageUnitID>(id);
        if (!position) {
            _events->Enqueue(
                "attack-failed-get-position",
                Json::Object({{"villageId", id.VillageID}, {"upgrade", id.Upgrade}, {"unitId", id.UnitID}}));
            continue;
        }
        const auto visual = position->GetVisualEntry(UnitVisualType::StaticVisual);
        if (!visual)
            continue;
        _state.BuildData.Requests.push_back({.UnitIndex = entry.Index,
                                             .Position = position->MainPosition,
                                             .Size = visual->Size,
                                             .Pivot = visual->Pivot,
                                             .Scale = {0, 0},
                                             .Listener = static_cast<IBuildAnimationFinished*>(this)});
        requested.push_back(entry.Index);
    }
    // Only entries that became build requests leave the queue.
    for (const int index : requested)
        _currenciesEvents->RemoveUnit(index);

    const int affordable = _units->GetAvailableUpgradeAndFixCount();
    _state.BuildNotificationData = BuildNotificationViewData(affordable, affordable < 1);
    // Ends the ticket mark set by OnUnitUpgraded or TriggerTicket. OnOpen refreshes the units
    // after this call, so opening the screen doesn't mark the last built unit again.
    _allowTicketAnim = false;
    // A visited village passes level -1 here instead of its own, unlike the still background
    // above.
    _state.BackgroundAnim = {.Level = remote ? -1 : record->VillageLevel, .IsSet = true};
    SetState(_state);
}

// Refreshes the slots in place without calling SetState, since each slot reports its own change.
void VillageController::UpdateUnitViews(bool animationEnabled) {
    const std::optional<Upgrades> record = ShownRecord();
    if (!record)
        return;
    FillSlots();
    for (int index = 0; index < std::ssize(record->Units) && index < std::ssize(_state.UnitData); ++index)
        UpdateUnitView(*record, index, animationEnabled);
}

void VillageController::UpdateUnitView(const Upgrades& record, int index, bool animationEnabled) {
    const bool remote = IsRemoteVillage();
    VillageUnitViewData& slot = *_state.UnitData[index];
    UnitInfo info = UnitInfoExtensions::GetUnitInfo(record, index, remote);
    // A unit whose position isn't in the library is disabled and gets upgrade -1; the other slots
    // carry on as usual.
    if (const auto position = _library->Get<UnitPosition, VillageUnitID>(info.ID)) {
        slot.Disabled = false;
        slot.Position = *position;
        slot.Info = info;
        slot.AdsRepair = _ads->IsAdRepairAvailable(index);
        // True only for the unit built last, and only until the next UpdateState clears the flag.
        slot.JustFinished = _allowTicketAnim && index == _lastBuiltIndex;
        slot.AnimationEnabled = animationEnabled;
        slot.OwnVillage = !remote;
    } else {
        info.ID.Upgrade = -1;
        slot.Info = info;
        slot.Disabled = true;
    }
    // The slot object stays the same, so its view learns of the new values through this call
    // alone.
    slot.Dirtied.Invoke();
}

void VillageController::UpdateIncomeView() {
    // Reads the record without clamping, as only the units' levels and damage matter here and not
    // the village level.
    const std::shared_ptr<Upgrades> record = RemoteVillage ? RemoteVillage : _library->Get<Upgrades>();
    const auto stats = _library->Get<GameStats>();
    if (!record)
        return;
    FillSlots();
    for (int index = 0; index < std::ssize(record->Units) && index < std::ssize(_state.IncomeViews); ++index) {
        PassiveIncomeViewData& badge = *_state.IncomeViews[index];
        const UnitState& unit = record->Units[index];
        // Badges are off in a visited village, on damaged units, while a unit's income is paused,
        // before the first spin and once an upgrade has completed the village.
        const bool stopped = IsRemoteVillage() || unit.Damaged || IncomePaused(index) || !stats ||
                             stats->TotalSpins < 1 || IncomeStopped;
        if (stopped || unit.Level - 1 < 0) {
            // Only the change from shown to hidden is announced, so a badge that is already off
            // causes no redraw.
            if (!badge.Disabled) {
                badge.Disabled = true;
                badge.Dirtied.Invoke();
            }
            continue;
        }
        badge.Disabled = false;
        badge.UnitId = index;
        badge.ShowCount = true;
        badge.CoinGainRate = 0;
        badge.Dirtied.Invoke();
    }
}

// Replaces every unit slot with a new object, for when the old views no longer match the village.
// SetState comes last because it hands the new objects to the window. The build button's own data
// isn't recalculated here but in the next UpdateState.
void VillageController::ResetUnitVisuals() {
    ForceHideBuildButton = false;
    _state.UnitData.clear();
    FillSlots();
    UpdateUnitViews(false);
    SetState(_state);
}

// Pauses a unit's income for the configured number of seconds. A repeated call cancels the waiting
// callback and starts the full delay again: with 10 seconds, calls at 0 and 6 end the pause at 16.
void VillageController::DisablePassiveIncome(int unitIndex) {
    auto pending = _currentlyDisabledIncome.find(unitIndex);
    if (pending != _currentlyDisabledIncome.end())
        _async->CancelCallback(pending->second);
    else
        pending = _currentlyDisabledIncome
                      .emplace(unitIndex, AsyncProcessor::Action([this, unitIndex] { EnablePassiveIncome(unitIndex); }))
                      .first;
    _async->Delay(TimeSpan::FromSeconds(_settings->DisablePassiveIncome), pending->second);
}

// Removing the entry lets the next pause start with a new callback. The badge isn't touched here;
// it follows at the next UpdateIncomeView.
void VillageController::EnablePassiveIncome(int unitIndex) {
    _currentlyDisabledIncome.erase(unitIndex);
}

void VillageController::OnApplicationPausing(const ApplicationPausingSignal& signal) {
    if (!signal.Pausing)
        return;
    // The callbacks have to be cancelled before the map is cleared, because the map holds the
    // actions that identify them. Pauses still running end early this way.
    for (const auto& [unit, action] : _currentlyDisabledIncome)
        _async->CancelCallback(action);
    _currentlyDisabledIncome.clear();
}

// UpdateState names this controller as the listener of every build request, so a finished
// animation arrives here and goes out as the signal that OnUnitBuildCompleted handles.
void VillageController::AnimationFinished(int index) {
    _signal->Fire(UnitBuildCompletedSignal{index});
}

// Compares the levels built with the number of upgrade steps the village has. Five units with five
// non-zero costs each need 25 levels. Besides answering, it fires VillageFinishedSignal, and does
// so on every call that finds the village complete, so it isn't a plain query.
bool VillageController::IsAllUnitsUpgraded() {
    const auto record = _library->Get<Upgrades>();
    if (!record)
        return false;
    const Upgrades shown = _preload->ClampToReadyLevels(*record);
    // The row below is used without a further test, so levels outside the table have to be turned
    // away first.
    if (shown.VillageLevel < 0 || shown.VillageLevel >= _library->Count<VillageConstData>())
        return false;
    const auto row = _library->Get<VillageConstData>(shown.VillageLevel, false);
    int built = 0;
    // A damaged unit counts for nothing: with 25 levels needed, one damaged unit at level 5 leaves
    // 20, and the village isn't complete until it is repaired.
    for (const UnitState& unit : record->Units)
        if (!unit.Damaged)
            built += unit.Level;
    int needed = 0;
    // A cost of zero marks no upgrade step, so a unit may have fewer steps than it has cost
    // entries.
    for (const UnitConstData& unit : row->Units)
        needed += static_cast<int>(std::ranges::count_if(unit.Costs, [](int64_t cost) { return cost != 0; }));
    if (built < needed)
        return false;
    _signal->Fire(VillageFinishedSignal{});
    return true;
}

bool VillageController::CanAutomate(IAutomationStrategy& strategy) {
    return _sections->ScrollState.Village > 0.99 && _units->GetAvailableUpgradeAndFixCount() > 0;
}

std::unique_ptr<IAutomationAction> VillageController::Automate(IAutomationStrategy& strategy) {
    // Without a window there is no button to press, and the caller gets a null action.
    return Window ? std::make_unique<PressOnProp>(WindowAs<VillageWindow>().BuildButton()) : nullptr;
}

void VillageController::OnUnitUpgraded(const UnitUpgradedSignal& signal) {
    if (signal.UnitIndex < 0 || signal.UnitIndex >= std::ssize(_state.UnitData))
        return;
    // The index and the ticket flag have to be set before UpdateUnitView, which derives
    // JustFinished from both.
    _lastUpgradeFixUnitIndex = _lastBuiltIndex = signal.UnitIndex;
    _allowTicketAnim = true;
    if (const std::optional<Upgrades> record = ShownRecord(); record && signal.UnitIndex < std::ssize(record->Units))
        UpdateUnitView(*record, signal.UnitIndex, true);
    // Completion also stops passive income, and UpdateIncomeView hides the badges from then on.
    // The Build event is shown only if the village isn't complete, so it doesn't compete with the
    // completion popup.
    VillageHasCompleted = IncomeStopped = IsAllUnitsUpgraded();
    if (!VillageHasCompleted && _eventService->IsEventActive(TlEventType::Build))
        _eventService->ShowEvent();
}

void VillageController::OnUnitRepaired(const UnitRepairedSignal& signal) {
    _lastUpgradeFixUnitIndex = signal.UnitIndex;
    // A repair can complete the village as well, since damaged units don't count towards the
    // total.
    VillageHasCompleted = IsAllUnitsUpgraded();
}

void VillageController::OnUnitBuildCompleted(const UnitBuildCompletedSignal&) {
    _audio->PlaySound("ConstructionDone");
    // Set while the village completion is waiting to open its popup, so that tournament progress
    // doesn't play in between. The sound above is still heard.
    if (_blockTournamentAnimation)
        return;
    const int64_t threshold = _settings->TicketsToShowTournamentProgressInVillageTreshold;
    AutospinCondition condition = AutospinCondition::NormalState;
    // The bonus animation waits until enough unseen points have gathered: with a threshold of 10
    // and 40 points displayed, it plays from 50 on. The realtime tournament below follows the same
    // rule.
    if (const TournamentProgress* classic = _tournaments->GetActiveTournament();
        classic && classic->BonusPoints >= classic->BonusPointsDisplay + threshold)
        _tournaments->CheckForTournamentBonusBarAnimation(condition, true);
    if (const RealtimeTournamentData* realtime = _realtime->GetActiveTournament();
        realtime && _realtime->CheckIfAddOnActiveNew(realtime) &&
        realtime->BonusPoints >= realtime->BonusPointsDisplay + threshold)
        _realtime->CheckForTournamentBonusBarAnimation(condition);
}

void VillageController::OnAttackingChanged(const AttackingChangedSignal& signal) {
    // The upgrade screen is blocked for the length of an attack, and the unit views are rebuilt
    // once it ends.
    _allowOpenUpgradeScreen = !signal.Attacking;
    if (!signal.Attacking)
        ResetUnitVisuals();
}

// Refreshes only the ad offer on damaged units, which is lighter than rebuilding each slot through
// UpdateUnitView.
void VillageController::UpdateUnitAdsRepairView() {
    const std::optional<Upgrades> record = ShownRecord();
    if (!record)
        return;
    for (int index = 0; index < std::ssize(record->Units) && index < std::ssize(_state.UnitData); ++index) {
        if (!record->Units[index].Damaged)
            continue;
        _state.UnitData[index]->AdsRepair = _ads->IsAdRepairAvailable(index);
        _state.UnitData[index]->Dirtied.Invoke();
    }
}

// Taps in a visited village do nothing. A healthy unit shows its hint, and a fixable one opens the
// rewarded ad if one is on offer and is otherwise repaired directly.
void VillageController::ClickUnit(const std::shared_ptr<VillageUnitViewData>& data) {
    if (IsRemoteVillage() || !data)
        return;
    const int unit = data->Info.ID.UnitID;
    switch (data->Info.Damage) {
    case DamageState::Healthy: _hints->ActivateHint(unit, data->Info.ID.Upgrade); break;
    case DamageState::DamagedFixable:
        if (data->AdsRepair)
            _orchestrator->Open<RewardedFixController>(unit);
        else
            _units->FixSingleUnit(unit);
        break;
    case DamageState::DamagedAndCantFix: break;
    }
}

void VillageController::OnAdsRepairUnit(const std::shared_ptr<VillageUnitViewData>& data) {
    if (!IsRemoteVillage() && data && data->Info.Damage == DamageState::DamagedFixable && data->AdsRepair)
        _orchestrator->Open<RewardedFixController>(data->Info.ID.UnitID);
}

void VillageController::OnSectionChanged() {
    RemoveAllPendingTickets();
    // This can be called on each section change because the popup enforces its own hourly limit
    // and damage threshold.
    if (_currentScreen->Type == UiBlueprintType::Village)
        _restore->TryShowIapRestorePopup();
    // The last-level notice is tried only when the focus differs from the last call, whether it
    // was gained or lost.
    if (const bool focus = WindowFocus && WindowFocus->IsFocused; focus != _lastFocus) {
        _lastFocus = focus;
        _lastLevel->TryToShowLastLevelCompleted();
    }
    const bool teams = _currentScreen->Type == UiBlueprintType::Teams;
    _state.ParticleMaskAData.Disabled = _state.ParticleMaskBData.Disabled = teams;
    SetState(_state);
}

void VillageController::TryStartVillageCompleted() {
    // All conditions must hold at the same moment; until then the completed flag stays set, and a
    // later call tries again.
    if (!VillageHasCompleted || _currentScreen->Type != UiBlueprintType::Village || !_orchestrator->IsScreenClear())
        return;
    // Clearing the flag before the coroutine starts makes a repeated call return at once, so one
    // completion opens one popup. The mutex is taken here rather than in the coroutine's later
    // steps, so it already covers the wait.
    VillageHasCompleted = false;
    _blockTournamentAnimation = true;
    _mutex->Acquire("Village-completed", 30);
    _completing = CompleteVillage();
}

// Waits, then hides the hint and opens the completion popup. The tournament block and the mutex
// from TryStartVillageCompleted are both given back here.
Async<> VillageController::CompleteVillage() {
    co_await Delay(3);
    _hints->HideHint();
    _audio->PlaySound("DestinationCompleted");
    // The button stays hidden in each refresh from now on, until ResetUnitVisuals clears the flag.
    ForceHideBuildButton = true;
    _orchestrator->Open<VillageCompletedController>();
    _blockTournamentAnimation = false;
    // The lock may already be gone after the wait, so it is released only if still held.
    if (_mutex->IsLocked())
        _mutex->Release();
}

void VillageController::Shake() {
    if (_abGroups->IsShakeOff())
        return;
    // Made at the first shake and reused afterwards. Because later shakes pass the same object,
    // Dirtied is what tells the view about the new values.
    if (!_state.ShakeData)
        _state.ShakeData = std::make_shared<ShakeViewData>();
    _state.ShakeData->ShakeDuration = 4;
    _state.ShakeData->ShakeStrength = 40;
    // Taken off the duration once per frame, so a duration of 4 lasts about 40 frames rather than
    // a number of seconds.
    _state.ShakeData->ShakeDecay = 0.1f;
    SetState(_state);
    _state.ShakeData->Dirtied.Invoke();
}

// Marks a unit as just built without refreshing it; the mark shows at the next UpdateUnitView,
// unless UpdateState clears it first.
void VillageController::TriggerTicket(int index) {
    _allowTicketAnim = true;
    _lastBuiltIndex = index;
}

void EmptyBuildingView::DoSetUp(IUIWindow& window) {
    if (_button)
        UIViewExtensions::TrySubscribe(_button.Get(), EventEmptySpace, [this] { return std::any(State); });
}

void VillageBackgroundView::Configure(const Markup& markup) {
    UIView::Configure(markup);
    // A missing or unknown value ends up as the top background.
    const std::string type = markup.Get("background", "top");
    BackgroundType = type == "bottom"    ? VillageBackgroundType::VillageBottom
                     : type == "spinner" ? VillageBackgroundType::Spinner
                                         : VillageBackgroundType::VillageTop;
}

void VillageBackgroundView::OnSettingState(const VillageBackgroundViewData&, const VillageBackgroundViewData& next) {
    // Only the bottom type uses the lower image; the top and spinner types share the upper one.
    const BackgroundID key{next.Level, BackgroundType == VillageBackgroundType::VillageBottom
                                           ? BackgroundPosition::Bottom
                                           : BackgroundPosition::Top};
    // The same image is already loaded or on its way, so asking again would only drop and reload
    // it.
    if (_assetKey == key)
        return;
    if (_assetKey)
        _loader->Unload(*_assetKey, this);
    _assetKey = key;
    _loader->Load(key, QueuePriority::High, this);
}

void VillageBackgroundView::OnRetrieved(const BackgroundResponse& response, const BackgroundID&, CacheResult result) {
    // An answer can arrive after the view has moved to another level, so an image for the wrong
    // level is ignored.
    if (result.Success && response.Asset.ID.Level == State.Level)
        _image->SetSprite(response.Sprite);
}

void VillageBackgroundView::OnDisable() {
    UIView::OnDisable();
    if (_assetKey)
        _loader->Unload(*_assetKey, this);
    // Forgetting the key matters as much as unloading: with the old key kept, the same level would
    // be taken as loaded when the view is used again.
    _assetKey.reset();
    State = {};
}

void VillageBackgroundAnimView::Render() {
    for (SceneObject* child : Object().Children())
        child->Destroy();
    if (_assetKey)
        _loader->ReturnReference(*_assetKey, this);
    _assetKey = State.Level;
    // An image that is already available is handled at once through the same method that receives
    // a later answer.
    if (const auto image = _loader->GetOrRequestAsync(State.Level, QueuePriority::Medium, this))
        OnRetrieved(*image, State.Level, CacheResult::GetSuccess());
}

void VillageBackgroundAnimView::OnRetrieved(const VillageUnitDynamicImage& image, const int& level,
                                            CacheResult result) {
    if (!result.Success || level != State.Level || !image.Contents)
        return;
    // Only the first template with this name is instantiated, and other contents of the bundle are
    // ignored.
    for (const BundleAsset& asset : *image.Contents)
        if (asset.Type == AssetKind::Template && asset.Name == "VillageAnim") {
            Templates::Instantiate(Templates(nullptr).Parse(asset.Text, asset.Name), Object());
            return;
        }
}

void ShakeView::Start() {
    _basePosition = Object().LocalPosition();
    for (RectMask* mask : Object().GetComponentsInChildren<RectMask>())
        _masks.emplace_back(mask);
}

void ShakeView::Render() {
    _shakeDuration = State->ShakeDuration;
    _shaking.Cancel();
    _basePosition = Object().LocalPosition();
    _shaking = ShakeRoutine();
}

// Moves the object by a random offset each frame, with the strength falling in step with the
// remaining duration: from duration 4 and strength 40, a remaining duration of 2 gives strength
// 20.
Async<> ShakeView::ShakeRoutine() {
    // Remembers which masks were on, so that masks already disabled before the shake stay disabled
    // after it.
    std::vector<Ref<RectMask>> switched;
    for (const Ref<RectMask>& mask : _masks)
        if (mask && mask->IsEnabled()) {
            mask->SetEnabled(false);
            switched.push_back(mask);
        }
    Object().SetLocalPosition(_basePosition);
    const float startDuration = _shakeDuration;
    const float startStrength = State->ShakeStrength;
    while (_shakeDuration > 0) {
        _shakeDuration -= State->ShakeDecay;
        State->ShakeStrength = startDuration > 0 ? startStrength * _shakeDuration / startDuration : 0;
        const float strength = State->ShakeStrength;
        Object().SetLocalPosition(_basePosition + Vec3{_random.Range(-strength, strength),
                                                       _random.Range(-strength, strength),
                                                       _random.Range(-strength, strength)});
        co_await NextFrame();
    }
    // Takes away the last random offset, which would otherwise remain as a shift.
    Object().SetLocalPosition(_basePosition);
    for (const Ref<RectMask>& mask : switched)
        if (mask)
            mask->SetEnabled(true);
}

void VillageWindow::SetState(const ViewData& state) {
    _buildButton->SetState(state.BuildButtonData);
    _buildButton->Object().SetActive(!state.BuildButtonData.Disabled);
    _emptyBuilding->SetState(state.EmptyBuildingButtonData);
    _emptyBuilding->Object().SetActive(!state.EmptyBuildingButtonData.Disabled);
    // Both backgrounds get the same data; each picks its own image by its background type.
    _top->SetState(state.BackgroundData);
    _bottom->SetState(state.BackgroundData);
    _units->SetState(state.UnitData);
    _incomes->SetState(state.IncomeViews);
    _build->SetState(state.BuildData);
    _notification->SetState(state.BuildNotificationData);
    _notification->Object().SetActive(!state.BuildNotificationData.Disabled);
    _backgroundAnim->SetState(state.BackgroundAnim);
    // Stays null until the first shake, and the shake view is then left alone.
    if (state.ShakeData)
        _shake->SetState(state.ShakeData);
    _maskA->SetState(state.ParticleMaskAData);
    _maskA->Object().SetActive(!state.ParticleMaskAData.Disabled);
    _maskB->SetState(state.ParticleMaskBData);
    _maskB->Object().SetActive(!state.ParticleMaskBData.Disabled);
}

void StaticUnitView::Render() {
    _icon->SetSprite(State.Icon);
    // The icon gets a square frame with the longer side: 120 by 80 becomes 120 by 120.
    const float side = std::max(State.PositionSize.X, State.PositionSize.Y);
    _icon->Object().SetSize({side, side});
}

void VillageReparentingView::OnEnable() {
    UIView::OnEnable();
    Reparent();
}

// Moves the one village window between its original parent and this view. With ResetParent set,
// the window goes back and its animators, canvases, view updates and particles are halted;
// otherwise it is placed here and they run again.
void VillageReparentingView::Reparent() {
    SceneObject* window = _village->TryGetTransform();
    if (!window)
        return;
    if (auto* village = dynamic_cast<VillageWindow*>(_village->GetWindow()))
        village->EnableUpdate(true);
    const bool rest = State.ResetParent;
    for (Animator* animator : window->GetComponentsInChildren<Animator>())
        animator->SetEnabled(!rest);
    for (Canvas* canvas : window->GetComponentsInChildren<Canvas>())
        canvas->SetEnabled(!rest);
    for (UIViewBase* view : window->GetComponentsInChildren<UIViewBase>())
        view->SkipUpdate = rest;
    for (ParticleSystem* particles : window->GetComponentsInChildren<ParticleSystem>())
        rest ? particles->Pause() : particles->Play();
    // The original parent is noted once, before the first move, because afterwards the window's
    // parent may be this view.
    if (!_realVillageParent && window->Parent())
        _realVillageParent = window->Parent();
    SceneObject* target = rest ? _realVillageParent.Get() : &Object();
    // A window already in place keeps its position, order and visibility, although the switches
    // above have been applied to it.
    if (!target || window->Parent() == target)
        return;
    window->SetParent(*target, false);
    if (!rest) {
        if (auto* focus = dynamic_cast<VillageWindow*>(_village->GetWindow()))
            focus->IsFocused = true;
        window->SetAsFirstSibling();
    }
    window->SetActive(!rest);
    // Clears the offset from the former parent, so the window sits at its anchor under the new
    // one.
    window->SetAnchoredPosition({});
}
