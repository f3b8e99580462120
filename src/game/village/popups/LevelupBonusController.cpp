/*
 * Pays a finished village's reward on opening and then plays it in as a chain of events. A
 * finished level chest goes first, and its claim signal leads to ChestClaimed; without one that
 * method is called directly. The lives are then counted in by the view, whose animator events
 * reach the controller as ShownDone and AddedDone. AddedDone starts the gem claim, the gems' done
 * signal starts the team tokens, and theirs finishes and closes the popup. A stage with nothing to
 * show calls the next one itself, so the chain still reaches its end.
 */
#include "game/village/popups/LevelupBonusController.h"

#include "core/threading/AsyncProcessor.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/GameSettings.h"
#include "economy/settings/SettingsService.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "game/collectibles/chests/ChestService.h"
#include "game/collectibles/chests/ChestSignals.h"
#include "game/village/UnitUpgradeService.h"
#include "shell/footer/FooterController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(LevelupBonusController);
REGISTER_WINDOW_KIND(LevelupBonus, {.ScreenPiece = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(LevelupBonusView);
REGISTER_COMPONENT(LevelupBonusWindow);

namespace {

constexpr const char* ClaimLock = "Level-up-chest-claim";

std::optional<PlayerCurrency> FirstOf(const std::vector<PlayerCurrency>& rewards, CurrencyType type) {
    const auto found = std::ranges::find(rewards, type, &PlayerCurrency::Type);
    return found == rewards.end() ? std::nullopt : std::optional(*found);
}

} // namespace

void LevelupBonusView::OnEnable() {
    UIView::OnEnable();
    // Removing first keeps one handler however often the view is enabled; a second one would send
    // the events twice and run AddedDone twice.
    _animator->StateExited.Remove(this);
    _animator->StateExited.Add(this, [this](const AnimatorStateInfo& left) {
        if (left.Name == "LevelupShow")
            UIViewExtensions::Send(*this, EventShown);
        else if (left.Name == "LevelupAdd")
            UIViewExtensions::Send(*this, EventAdded);
    });
}

void LevelupBonusView::Render() {
    _animator->SetBool("Add", State.AddState);
    _amount->SetText(State.Amount);
}

void LevelupBonusWindow::SetState(const ViewData& state) {
    // The view of the other mechanic gets the same data but disabled. When LevelData itself is
    // disabled, as in the empty state, both views are hidden.
    LevelupBonusViewData hidden = state.LevelData;
    hidden.Disabled = true;
    const bool cards = state.MechanicType == MechanicType::Cards;
    _bonusViewCards->SetState(cards ? state.LevelData : hidden);
    _bonusViewSpinner->SetState(cards ? hidden : state.LevelData);
}

void LevelupBonusController::Open(const std::any& parameters) {
    // Reset first, so that an opening without parameters does not inherit the values of an earlier
    // one.
    _delayedAnimation = false;
    _multiLevelRewardMultiplier = 1;
    if (const auto* data = std::any_cast<LevelUpBonusData>(&parameters)) {
        _delayedAnimation = data->DelayAnimation;
        _multiLevelRewardMultiplier = data->MultiLevelMultiplier;
    }
    WiredController::Open(parameters);
}

void LevelupBonusController::OnWindowBound() {
    _signal->Subscribe<ChestClaimCompletedSignal>(this, &LevelupBonusController::ChestClaimed);
    _signal->Subscribe<CustomAnimationDoneSignal>(this, &LevelupBonusController::GemAnimationDone);
    On(LevelupBonusView::EventShown, &LevelupBonusController::ShownDone);
    On(LevelupBonusView::EventAdded, &LevelupBonusController::AddedDone);
}

void LevelupBonusController::UnbindWindow() {
    WiredController::UnbindWindow();
    _signal->Unsubscribe<ChestClaimCompletedSignal>(this);
    _signal->Unsubscribe<CustomAnimationDoneSignal>(this);
}

void LevelupBonusController::OnOpen() {
    SetEmptyState();
    // Set before ChestClaimed can run below, since that method returns at once while the popup is
    // not open.
    _opened = true;
    const auto chest = _chests->FinishedLevelChest();
    _isChest = chest.has_value();
    _mechanic->SetFreezeSpinState(true);
    // Frozen before the deposits and released in OnClose, so the shown gems do not follow the
    // wallet until the popup ends.
    _tweens->FreezeDisplayValue(CurrencyType::HardCurrency, true);
    _footer->SetFreezeTeamTokensState(true);

    // Paid at once: the animations only show what is already in the wallet.
    const auto upgrades = _library->Get<Upgrades>();
    const auto context = CurrencyOperationContext::LevelupBonus(upgrades ? upgrades->VillageLevel : 0);
    const std::vector<PlayerCurrency>& rewards = _rewards->GetVillageLevelUpBonus();
    // With a multiplier of 3, a reward of 50 is paid as 150. Chests are left to the next step,
    // which pays the first one once, without the multiplier.
    for (const PlayerCurrency& reward : rewards)
        if (!reward.IsChest())
            _currencies->TryDeposit(reward * _multiLevelRewardMultiplier, context);
    if (const auto first = std::ranges::find_if(rewards, &PlayerCurrency::IsChest); first != rewards.end())
        _currencies->TryDeposit(*first, context);
    if (const auto stats = _library->Get<GameStats>())
        stats->HasUnclaimedTournamentPoints = true;

    if (chest)
        _chests->ChestFound(*chest);
    else
        ChestClaimed();
}

void LevelupBonusController::SetEmptyState() {
    // The class name is needed because SetState(bool) hides the base's SetState.
    WiredController::SetState({.LevelData = {.Disabled = true}});
}

void LevelupBonusController::ChestClaimed() {
    if (!_opened)
        return;
    _mutex->Acquire(ClaimLock, 30);
    // The delay applies only when a chest was claimed and the opener asked for it; otherwise the
    // lives are shown at once.
    if (!_isChest || !_delayedAnimation)
        return SetState(true);
    _async->Delay(TimeSpan::FromSeconds(_animationDelayInSec), this, [this] { SetState(true); });
}

void LevelupBonusController::SetState(bool add) {
    const auto lives = FirstOf(_rewards->GetVillageLevelUpBonus(), CurrencyType::Energy);
    // 25 lives and a multiplier of 3 show "+75". The wallet was already paid in OnOpen, so this
    // amount is for display alone.
    const int64_t amount = lives ? lives->Count * _multiLevelRewardMultiplier : 0;
    if (amount < 1) {
        // Without lives there is nothing to count in, and so no animation would ever end the popup.
        AddedDone();
        return;
    }
    WiredController::SetState(
        {.MechanicType = _mechanic->GetMechanic(), .LevelData = {.Amount = Format("+{}", amount), .AddState = add}});
}

void LevelupBonusController::ShownDone() {
    if (!_isChest && _delayedAnimation)
        _mutex->Release();
    _orchestrator->GoToSection(2, SectionChangeType::Click, UiBlueprintType::LevelupBonus);
}

void LevelupBonusController::AddedDone() {
    if (const auto upgrades = _library->Get<Upgrades>())
        upgrades->ShowLastLevelPopup = upgrades->VillageLevel == _settings->LevelCount;
    _mechanic->SetFreezeSpinState(false);
    PlayClaim(CurrencyType::HardCurrency, CustomAnimationType::Gem);
}

void LevelupBonusController::PlayClaim(CurrencyType type, CustomAnimationType done) {
    const auto reward = FirstOf(_rewards->GetVillageLevelUpBonus(), type);
    const int64_t amount = reward ? reward->Count * _multiLevelRewardMultiplier : 0;
    if (amount >= 1)
        _currenciesEvents->PlayClaimAnimation({type, amount}, true);
    else
        GemAnimationDone({{done}});
}

void LevelupBonusController::GemAnimationDone(const CustomAnimationDoneSignal& signal) {
    if (!_opened)
        return;
    // Gems are checked first, so a signal that names both types starts the token claim instead of
    // finishing. Signals with neither are ignored.
    if (std::ranges::count(signal.AnimationsDone, CustomAnimationType::Gem) > 0)
        return PlayClaim(CurrencyType::TeamToken, CustomAnimationType::TeamToken);
    if (std::ranges::count(signal.AnimationsDone, CustomAnimationType::TeamToken) > 0)
        Finish();
}

void LevelupBonusController::Finish() {
    _mutex->Release();
    _footer->SetFreezeTeamTokensState(false);
    if (const auto stats = _library->Get<GameStats>())
        stats->HasUnclaimedTournamentPoints = false;
    Dismiss();
}

void LevelupBonusController::OnClose() {
    _units->VillageLevelsAdvancedAdditionally = 0;
    _opened = false;
    _tweens->FreezeDisplayValue(CurrencyType::HardCurrency, false);
    // Cleared before the check below, because automatic spins wait while it is set.
    LevelUpFlowInProgress = false;
    if (!_mechanic->EventAnimationInProgress())
        _mechanic->CheckPopupsAndTryAutoSpin();
}
