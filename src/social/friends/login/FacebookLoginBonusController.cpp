/*
 * Offers the login bonus to a player who is logged in to the network, and pays it at most once per
 * profile. ShowBonus decides whether the window is due, OnOpen fills it with amounts from
 * FacebookDataProvider, and Collect pays them into the player's currencies. Two flags guard this:
 * HasShown stops a second opening until Reset, while RecievedLoginBonus on the player's record
 * stops a second payment. Closing the window, with or without a payment, lets InfoMsngrService
 * look for further popups.
 */
#include "social/friends/login/FacebookLoginBonusController.h"

#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/profile/MeUserData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "net/telemetry/EventQueue.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/login/FacebookDataProvider.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(FacebookLoginBonusController);
REGISTER_WINDOW_KIND(FacebookLoginBonus, {.PopupRank = 76});
REGISTER_COMPONENT(AbGroupSwapView);
REGISTER_COMPONENT(FacebookLoginBonusWindow);

void AbGroupSwapView::Render() {
    _default->SetActive(State.Group == AbGroupSwapViewData::GroupType::None);
    _boardGame->SetActive(State.Group == AbGroupSwapViewData::GroupType::BoardGameSection);
}

void FacebookLoginBonusWindow::SetState(const ViewData& state) {
    _bonus->SetState(state.FacebookBonusData);
    _coins->SetState(state.CoinRewardData);
    _energy->SetState(state.EnergyRewardData);
    _icon->SetState(state.IconSwap);
}

bool FacebookLoginBonusController::ShowBonus() {
    const auto me = _library->Get<MeUserData>();
    // A missing record counts as not due, so a call before the profile is loaded is harmless and
    // can be repeated later. HasShown is set in OnOpen, not here.
    if (HasShown || !_facebook->HasFb() || !me || me->RecievedLoginBonus || !me->ElegibleForLoginBonus)
        return false;
    _orchestrator->Open<FacebookLoginBonusController>();
    return true;
}

void FacebookLoginBonusController::OnWindowBound() {
    On("LOGIN REWARD COLLECT", &FacebookLoginBonusController::Collect);
}

void FacebookLoginBonusController::OnOpen() {
    // Kept for the whole life of the window, so that the icon drawn now and the currency paid in
    // Collect follow the same group.
    _boardGameSection = _config->InGroup(ConfigManifestService::BOARD_GAME);
    HasShown = true;
    _state.FacebookBonusData = {Localize("LoginBonusAbout"), false};
    _state.CoinRewardData = {Format("{}", _facebook->GetLoginBonusRewards(CurrencyType::Coins)), false};
    _state.EnergyRewardData = {Format("{}", _facebook->GetLoginBonusRewards(CurrencyType::Energy)), false};
    _state.IconSwap.Group =
        _boardGameSection ? AbGroupSwapViewData::GroupType::BoardGameSection : AbGroupSwapViewData::GroupType::None;
    SetState(_state);
}

void FacebookLoginBonusController::Collect() {
    const auto me = _library->Get<MeUserData>();
    // Tested again because the record may have changed since ShowBonus; a second press on the
    // button also ends here, without another deposit.
    if (!me || me->RecievedLoginBonus) {
        Dismiss();
        return;
    }
    const auto context = CurrencyOperationContext::FacebookLogin();
    const int64_t coins = _facebook->GetLoginBonusRewards(CurrencyType::Coins);
    const int64_t energy = _facebook->GetLoginBonusRewards(CurrencyType::Energy);
    _currency->TryDeposit({CurrencyType::Coins, coins}, context);
    // The board game group gets the energy amount as rolls, one for one; only the currency
    // changes, not the number.
    _currency->TryDeposit({_boardGameSection ? CurrencyType::Rolls : CurrencyType::Energy, energy}, context);
    _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, coins});
    // Must be set before the window goes, since both ShowBonus and Collect rely on it to refuse
    // another payout.
    me->RecievedLoginBonus = true;
    _events->Enqueue("fb-login-bonus");
    Dismiss();
}

void FacebookLoginBonusController::OnClose() {
    _popups->CheckAdditionalPopups();
}
