/*
 * Runs two reward popups and a token badge. The wheel's popup shows the current reward of the
 * token wheel, and on collect reports that to the wheel service and plays the claim animations one
 * after another. The milestone popup checks the player's spin count against the reward rows, and
 * on collect marks the count as paid and deposits the reward. Both dismiss themselves on opening
 * when there is nothing to give, and both let the main mechanic resume its popups and auto spin as
 * they close.
 */
#include "game/spinner/tokenwheel/TokenRewardWindows.h"

#include "commerce/shop/CommerceService.h"
#include "commerce/vip/VipExperienceService.h"
#include "core/extensions/NumberExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "economy/CurrenciesEvents.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/ui/Label.h"
#include "game/spinner/tokenwheel/TokenRewardData.h"
#include "game/spinner/tokenwheel/TokenWheelService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TokenWheelRewardController);
// Neither the back button nor a tap outside closes this popup, so the player leaves it by
// collecting.
REGISTER_WINDOW_KIND(TokenWheelReward, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_SERVICE(TokenRewardController);
REGISTER_WINDOW_KIND(TokenReward, {.PopupRank = 18, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_COMPONENT(TokenWheelRewardWindow);
REGISTER_COMPONENT(TokenRewardWindow);
REGISTER_COMPONENT(SpinTokenBadgeView);

void TokenWheelRewardWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.Rewards);
    _collect->SetState(state.CollectButton);
}

void TokenWheelRewardController::OnWindowBound() {
    AutomateThroughWindow();
    On(std::string_view(_state.CollectButton.EventId), &TokenWheelRewardController::Collect);
}

void TokenWheelRewardController::OnOpen() {
    // The controller outlives its window, so the flag of an earlier opening has to be reset.
    _collectPressed = false;
    std::vector<PlayerCurrency> rewards;
    if (!_tokenWheel->GetCurrentReward(rewards))
        return Dismiss();
    _state.Rewards.clear();
    for (const PlayerCurrency& reward : rewards) {
        // Coins get the short number format; other currencies get a localized amount.
        const std::string amount = reward.Type == CurrencyType::Coins
                                       ? NumberExtensions::PrettyString(reward.Count)
                                       : Localization::Instance().GetShortestLocalizedAmount(reward);
        // The count is stored beside its text because Collect builds the animation queue from it.
        _state.Rewards.push_back({.Type = reward.Type, .Amount = amount, .Count = reward.Count});
    }
    SetState(_state);
}

void TokenWheelRewardController::Collect() {
    // The first press sets the flag and goes on. Further presses find it set and return, so the
    // wheel is told once and one queue plays.
    if (std::exchange(_collectPressed, true))
        return;
    _tokenWheel->WheelSpinStateUpdate(TokenWheelSpinState::Collect);
    _rewardQueue.clear();
    for (const EventPanelCustomRewardViewData& reward : _state.Rewards)
        _rewardQueue.push_back({reward.Type, reward.Count});
    _playing = PlayRewards();
}

Async<> TokenWheelRewardController::PlayRewards() {
    // VIP experience moves on to the next reward at once, and its bar counts up once that one has started.
    bool experienceWaits = false;
    // Plays the bar only if experience is pending, and clears the flag so that it plays once.
    const auto animateExperience = [&] {
        if (std::exchange(experienceWaits, false))
            _vip->TryAnimateVipExperience();
    };
    // With Coins, VipExperience and Energy queued, the coins play and the delay passes, the
    // experience only sets its flag, then Energy starts and the bar counts up along with it.
    while (!_rewardQueue.empty()) {
        const PlayerCurrency reward = _rewardQueue.front();
        _rewardQueue.erase(_rewardQueue.begin());
        switch (reward.Type) {
            using enum CurrencyType;
        case Coins:
        case Energy:
        case HardCurrency:
        case TeamToken:
            _currenciesEvents->PlayClaimAnimation(reward, true);
            animateExperience();
            co_await Delay(SecondsBetweenRewards);
            break;
        case VipExperience: experienceWaits = true; break;
        // Other currencies get no animation and no delay.
        default: break;
        }
    }
    Dismiss();
    // Covers experience that had no animated reward after it, such as when it was the last or the
    // only one.
    animateExperience();
}

void TokenWheelRewardController::OnClose() {
    _mainMechanic->CheckPopupsAndTryAutoSpin();
    _collectPressed = false;
}

void TokenRewardWindow::SetState(const ViewData& state) {
    _collect->SetState(state.CollectState);
    _subtitle->SetState(state.SubtitleState);
    _gems->SetState(state.GemData);
    _tokens->SetState(state.TokenData);
}

bool TokenRewardController::HasRewardFor(int totalSpins) const {
    const auto profile = _profile->GetProfileData();
    // Only the latest paid count is remembered, which is enough to refuse the same count twice. A
    // missing profile does not refuse here; Collect checks for it before paying.
    if (profile && profile->GameStats && profile->GameStats->TokenRewardPaidAtSpins == totalSpins)
        return false;
    const auto rows = _library->GetAll<TokenRewardData>();
    // The count must match exactly: a row for 50 spins gives nothing at 51.
    return std::ranges::any_of(rows, [&](const auto& row) { return row->Condition == totalSpins; });
}

void TokenRewardController::OnWindowBound() {
    AutomateThroughWindow();
    On("COLLECT", &TokenRewardController::Collect);
}

void TokenRewardController::OnOpen() {
    const auto profile = _profile->GetProfileData();
    // Kept for Collect, so that the payment and its mark belong to the count the window opened
    // with, even if the total moves on meanwhile.
    _totalSpins = profile && profile->GameStats ? profile->GameStats->TotalSpins : 0;
    // Opened for a spin count without a gift, or with one that is paid already, it has nothing to give.
    const auto rows = _library->GetAll<TokenRewardData>();
    const auto row = std::ranges::find_if(rows, [&](const auto& entry) { return entry->Condition == _totalSpins; });
    if (row == rows.end() || !HasRewardFor(_totalSpins))
        return Dismiss();
    _paid = false;
    // Gems count as supported when the shop has something to sell for them. This picks the
    // subtitle and which of the two panels is flagged as empty; Collect deposits HardCurrency in
    // either case.
    _gameSupportsGems = !_commerce->GetShopTargets(ProductType::HardCurrency).empty();
    _reward = (*row)->Reward;
    SetState({
        .SubtitleState{Localize(_gameSupportsGems ? "GemsReceivedSubtitle" : "TokensReceivedSubtitle", _reward)},
        .GemData = EmptyViewViewData(!_gameSupportsGems),
        .TokenData = EmptyViewViewData(_gameSupportsGems),
    });
}

void TokenRewardController::Collect() {
    const auto profile = _profile->GetProfileData();
    // The flag is set first, so a second press only dismisses. The reward is checked again because
    // it may have been paid since the window opened.
    if (std::exchange(_paid, true) || !profile || !profile->GameStats || !HasRewardFor(_totalSpins))
        return Dismiss();
    // The mark is set before the deposit, so anything that reacts to the deposit already finds
    // this count paid.
    profile->GameStats->TokenRewardPaidAtSpins = _totalSpins;
    _currency->TryDeposit(CurrencyType::HardCurrency, _reward, CurrencyOperationContext::SpinCountReward(_totalSpins));
    Dismiss();
}

void TokenRewardController::OnClose() {
    // Runs after a dismissal without a reward too, so the spinner can go on in that case as well.
    _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void SpinTokenBadgeView::Render() {
    _button->SetState(State.ButtonData);
    _amount->SetText("x" + NumberExtensions::PrettyString(State.Amount));
}
