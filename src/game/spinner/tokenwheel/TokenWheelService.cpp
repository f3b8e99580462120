/*
 * Runs a spin of the token wheel from the choice of its sector to the payout. SetSpinning counts
 * the spin and fixes the prize before the wheel turns, so the animation shows a result that is
 * already chosen. WheelSpinStateUpdate then takes the reports: Done opens the reward window and
 * pays through CollectReward, and Collect brings the wheel back to Idle. _currentReward carries
 * the prize from SetSpinning to the payout, and AbandonSpin clears it when a spin cannot go on.
 */
#include "game/spinner/tokenwheel/TokenWheelService.h"

#include "commerce/offers/SpecialOfferService.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/configs/DynamicConfig.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Log.h"
#include "engine/system/Random.h"
#include "game/spinner/tokenwheel/TokenRewardWindows.h"
#include "game/spinner/tokenwheel/TokenWheelController.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/VibrationController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

class OutOfSpinTokensController;

REGISTER_SERVICE(TokenWheelService);

void TokenWheelService::Initialize() {
    for (const auto& row : _library->GetAll<TokenWheelData>())
        _tokenWheelConfig.push_back(*row);
}

// A sector's index is its place in this list, after the rows without rewards are dropped: sixteen
// rows of which one is empty give fifteen sectors and false. The list is filled even then, so a
// caller must look at the result.
bool TokenWheelService::GetWheelRewards(std::vector<TokenWheelData>& list) const {
    list.clear();
    const auto config = _library->Get<DynamicConfig>();
    const auto& rows = config && !config->Get(DynamicConfigKeys::TokenWheelConfig).empty()
                           ? config->Get(DynamicConfigKeys::TokenWheelConfig)
                           : _tokenWheelConfig;
    const bool boardGame = _configManifest->InGroup("board_game");
    for (const TokenWheelData& row : rows) {
        if (row.Rewards.empty())
            continue;
        // Built as a new row, so that fitting the amounts and swapping Energy for Rolls leave the
        // configured rows as they are.
        TokenWheelData sector{.ID = row.ID, .Position = row.Position, .Jackpot = row.Jackpot, .Rewards = row.Rewards};
        _adjustment->AdjustPlayerCurrencyList(sector.Rewards);
        if (boardGame)
            for (PlayerCurrency& reward : sector.Rewards)
                if (reward.Type == CurrencyType::Energy)
                    reward.Type = CurrencyType::Rolls;
        list.push_back(std::move(sector));
    }
    return list.size() == SectorCount;
}

bool TokenWheelService::GetCurrentReward(std::vector<PlayerCurrency>& list) const {
    if (!_currentReward || _currentReward->Rewards.empty())
        return false;
    list = _currentReward->Rewards;
    return true;
}

bool TokenWheelService::IsJackpot() const {
    const auto profile = _profile->GetProfileData();
    if (!profile || !profile->GameStats)
        return false;
    const int64_t spins = profile->GameStats->TotalTokenWheelSpins;
    // The test for more than 1 keeps out a count of 0, since 0 % 25 is also 0. Counts of 5, 25, 50
    // and 75 hit the jackpot; 10 and 30 do not.
    return spins == 5 || (spins > 1 && spins % 25 == 0);
}

void TokenWheelService::SetSpinning() {
    if (const auto profile = _profile->GetProfileData(); profile && profile->GameStats)
        ++profile->GameStats->TotalTokenWheelSpins;
    // Asked after the count has gone up: a total of 4 before this spin is now 5, which gives
    // sector 0 and angle 0. Sector 3 would stand at 3 * 22.5 = 67.5 degrees.
    const bool jackpot = IsJackpot();
    const int sector = jackpot ? 0 : _random->Range(1, SectorCount);
    WheelAngle = static_cast<float>(sector) * DegreesPerSector;
    _tokenWheelSpinData = {.Index = sector, .Jackpot = jackpot};
    SetCurrentReward(sector);
    _vibration->Vibrate(VibrationController::TYPE::SHORT);
}

// If the sectors cannot be had, the reward stays as it was, which is unset after a collect or an
// abandoned spin. Done then finds nothing to pay and gives the token back.
void TokenWheelService::SetCurrentReward(int index) {
    std::vector<TokenWheelData> sectors;
    if (GetWheelRewards(sectors) && index >= 0 && index < static_cast<int>(sectors.size()))
        _currentReward = sectors[index];
}

void TokenWheelService::CollectReward() {
    if (!_currentReward || _currentReward->Rewards.empty())
        return;
    _currencyTweens->FreezeCoins(true);
    for (const PlayerCurrency& reward : _currentReward->Rewards)
        _currency->TryDeposit(reward, CurrencyOperationContext::TokenSpin());
    // Index and jackpot were filled in by SetSpinning; the rewards complete the event before it is
    // sent.
    _tokenWheelSpinData.Rewards = _currentReward->Rewards;
    _eventQueue->Enqueue("star-wheel-spin", EventQueueEvents::Text(_tokenWheelSpinData));
    // Once this is cleared, a second call returns at the top, so one spin cannot pay twice.
    _currentReward.reset();
}

void TokenWheelService::HandleOutOfSpinTokens() {
    if (const auto offer = _offers->GetOutOfSpinTokensOffer())
        return _orchestrator->Open<OutOfSpinTokensController>(offer);
    _alerts->ShowAlert(Localize("OutOfStarTokensAlert"), AlertType::Error);
}

void TokenWheelService::WheelSpinStateUpdate(TokenWheelSpinState state) {
    using enum TokenWheelSpinState;
    // The animator's reports are noted between the stop and the collect. One that comes later must not hold a wheel
    // that has gone back to Idle, or has begun its next spin.
    if ((state == Show || state == Finish) && WheelState != Done && WheelState != Show)
        return;
    WheelState = state;
    switch (state) {
    case Spinning: _audio->PlaySound("SlotSpin", 0.2f); break;
    case Done:
        _audio->StopSound("SlotSpin");
        _audio->PlaySound("SlotStops");
        _audio->PlaySound("FortuneSpinAward");
        // Without a sector to pay, no collect would ever end the spin.
        if (!_currentReward || _currentReward->Rewards.empty())
            return AbandonSpin(true);
        // Opened before CollectReward, which clears what GetCurrentReward hands out. The balance
        // is shown last, because the prize may itself hold spin tokens.
        _orchestrator->Open<TokenWheelRewardController>();
        CollectReward();
        _controller->SetTokenAmount(false);
        break;
    case Collect:
        _audio->PlaySound("CollectReward");
        _vibration->Vibrate(VibrationController::TYPE::SHORT);
        _currencyTweens->FreezeCoins(false);
        WheelState = Idle;
        break;
    default: break;
    }
}

// The coins need no release here: CollectReward is what freezes them, and a spin abandoned at Done
// returns before that call.
void TokenWheelService::AbandonSpin(bool tokenSpent) {
    Log::Warning("The token wheel's spin cannot go on, and is undone");
    if (tokenSpent)
        _currency->TryDeposit(CurrencyType::SpinToken, 1, CurrencyOperationContext::TokenSpin());
    _currentReward.reset();
    WheelState = TokenWheelSpinState::Idle;
    _controller->SetTokenAmount(false);
}
