/*
 * Keeps a copy of the reward list from opening to closing: OnOpen shows it, OnClose plays the
 * claim animations and releases displays that were frozen when the rewards were paid. Coins and
 * energy alone appear as a fixed pair of sums; any other reward among them turns the popup into a
 * list with an entry for each. Nothing is deposited here.
 */
#include "game/engagement/returning/ReturningRewardController.h"

#include "commerce/vip/VipExperienceService.h"
#include "core/extensions/NumberExtensions.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyTweens.h"
#include "economy/QuickCurrencyCollection.h"
#include "economy/experience/PlayerExperienceService.h"
#include "game/boardgame/BoardGameSideBadge.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ReturningRewardController);
REGISTER_WINDOW_KIND(ReturningReward, {.PopupRank = 75});

namespace {

// A reward outside this list needs its name beside the amount; chests and toolboxes count as known
// whatever their type.
bool IsKnownByItsIcon(const PlayerCurrency& reward) {
    using enum CurrencyType;
    constexpr std::array Familiar{None,          Coins,     Energy, GoldenPieces, ShieldMinutes, HardCurrency,
                                  VipExperience, TeamToken, Bucks,  SpinToken,    Rolls};
    return reward.IsChest() || reward.IsToolbox() || std::ranges::count(Familiar, reward.Type) > 0;
}

ReturningRewardViewData AsList(const std::vector<PlayerCurrency>& rewards) {
    ReturningRewardViewData state{.ListMode = true};
    for (const PlayerCurrency& reward : rewards) {
        // The leading space belongs to the name, so a familiar reward leaves no trailing blank.
        const std::string name = IsKnownByItsIcon(reward) ? "" : " " + Localize(ToString(reward.Type));
        state.ItemData.push_back({Localization::Instance().GetLocalizedAmount(reward) + name, reward.Type});
    }
    return state;
}

ReturningRewardViewData AsPair(const std::vector<PlayerCurrency>& rewards) {
    ReturningRewardViewData state;
    for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Energy}) {
        // Rewards of one type are added up: coins of 100 and 50 give 150, and with no energy the
        // second entry is disabled. The order is fixed, coins first.
        const int64_t sum = QuickCurrencyCollection{rewards}.GetCount(type);
        state.ItemData.push_back({.Value = NumberExtensions::PrettyString(sum), .Disabled = sum == 0});
    }
    return state;
}

} // namespace

void ReturningRewardController::Open(const std::any& parameters) {
    const auto* rewards = std::any_cast<std::vector<PlayerCurrency>>(&parameters);
    if (!rewards)
        return Dismiss();
    _rewardData = *rewards;
    WiredController::Open(parameters);
}

void ReturningRewardController::OnOpen() {
    // An empty list passes `all_of` and so gives the pair with both entries disabled.
    const bool onlyCoinsAndLives = std::ranges::all_of(_rewardData, [](const PlayerCurrency& reward) {
        return reward.Type == CurrencyType::Coins || reward.Type == CurrencyType::Energy;
    });
    SetState(onlyCoinsAndLives ? AsPair(_rewardData) : AsList(_rewardData));
    _audio->PlaySound("PuzzleCompleted");
}

void ReturningRewardController::OnClose() {
    _currencyTweens->FreezeCoins(false);
    // The list is emptied as it is taken, so a second close has no claims to play.
    for (const PlayerCurrency& reward : std::exchange(_rewardData, {})) {
        _currenciesEvents->PlayClaimAnimation(reward, true);
        if (reward.Type == CurrencyType::ShieldMinutes || reward.Type == CurrencyType::HardCurrency)
            _currencyTweens->FreezeDisplayValue(reward.Type, false);
        else if (reward.Type == CurrencyType::PlayerExperience)
            _experience->TryAnimateExperience(true);
        else if (reward.Type == CurrencyType::VipExperience)
            _vip->TryAnimateVipExperience();
        else if (reward.Type == CurrencyType::Rolls)
            _boardGameBadge->FreezeBoardGameBadge(false);
    }
    // Comes last, so that the claims have been started before another popup is looked for.
    _infoMessenger->CheckAdditionalPopups();
}
