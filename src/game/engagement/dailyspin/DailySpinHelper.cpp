/*
 * Works out what the daily wheel pays and keeps the profile's spin record in step with it.
 * Initialize loads the order of the winning sectors, and UpdateRewardList fills both coin lists,
 * again whenever the village level rises. A spin then runs through SetSpinning, which fixes the
 * stopping angle, CollectReward, which reports the prize, and FinishCollectingReward, which pays
 * it. The prize is not stored in between: Reward works it out again from DailySpinInfo at each
 * call, so the step indices, LastSeenSpin and PurchasedPremium must stay unchanged until the
 * payment.
 */
#include "game/engagement/dailyspin/DailySpinHelper.h"

#include "core/math/Rounding.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/Upgrades.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "net/telemetry/EventQueue.h"

#include <string>

REGISTER_SERVICE(DailySpinHelper, ISectionVisitor, IDailySpinLock);

namespace {

// In C++ the remainder keeps the sign of the index, so the count is added and the remainder taken
// again: Wrap(-1, 8) goes from -1 to 7, and Wrap(9, 8) gives 1. A size of 0 gives 0, so callers
// still have to test for an empty list before they index it.
int Wrap(int index, size_t size) {
    const int count = static_cast<int>(size);
    return count == 0 ? 0 : ((index % count) + count) % count;
}

// FinishCollectingReward only counts the steps up, so wrapping makes the sequence start over after
// its last row.
int At(const std::vector<int>& sequence, int step) {
    return sequence.empty() ? 0 : sequence[Wrap(step, sequence.size())];
}

} // namespace

void DailySpinHelper::Initialize() {
    _signal->Subscribe<VillageLevelIncreasedSignal>(this, [this] { UpdateRewardList(); });
    UpdateRewardList();
    for (const auto& row : _data->GetAll<DailySpinSequence>()) {
        // The ids count from 1 and the wheel's sectors from 0, so id 4 becomes sector 3.
        _regularSequence.push_back(row->RegularRewardId - 1);
        _premiumSequence.push_back(row->PremiumRewardId - 1);
    }
}

std::shared_ptr<DailySpinInfo> DailySpinHelper::Info() const {
    return _data->Get<DailySpinInfo>();
}

std::shared_ptr<const DailySpinRewards> DailySpinHelper::GetClosest(int lvl) const {
    const auto rows = _data->GetAll<DailySpinRewards>();
    std::optional<int> remembered;
    int position = 0;
    for (const auto& row : rows) {
        if (row->ID <= lvl)
            remembered = position;
        else if (remembered)
            break;
        ++position;
    }
    if (rows.empty())
        return nullptr;
    return _data->Get<DailySpinRewards>(remembered.value_or(lvl), true);
}

void DailySpinHelper::UpdateRewardList() {
    const auto upgrades = _data->Get<Upgrades>();
    const auto row = GetClosest(upgrades ? upgrades->VillageLevel : 0);
    // Both lists are emptied before the row is tested, so without a usable row nothing of the
    // former level remains and Reward returns 0.
    _regularRewards.clear();
    _premiumRewards.clear();
    if (!row || row->RegularReward.empty()) {
        _degreesPerSector = 0;
        return;
    }
    _degreesPerSector = 360.f / static_cast<float>(row->RegularReward.size());
    AdjustRewards(row->RegularReward, _regularRewards, false);
    // Both wheels come from the same row, so they have equally many sectors and one angle per
    // sector serves both: eight rewards make 45 degrees each.
    AdjustRewards(row->RegularReward, _premiumRewards, true);
}

void DailySpinHelper::AdjustRewards(const std::vector<int64_t>& list, std::vector<int64_t>& adjustedRewards,
                                    bool premium) const {
    adjustedRewards.clear();
    const float coef = _currencyAdjustment->GetChapterCoinCoef();
    for (const int64_t reward : list) {
        const int64_t reduced = _currencyAdjustment->ReduceCoinAmount(reward);
        const int64_t scaled = RoundToLong(static_cast<float>(reduced) * coef);
        const int64_t rounded = RoundReward(scaled);
        // The multiplier comes after the rounding, so a premium sector is exactly ten times the
        // regular one. A reduced amount of 1,200 with a coefficient of 1.5 becomes 1,800, is
        // rounded to 2,000, and pays 20,000 on the premium wheel.
        adjustedRewards.push_back(premium ? rounded * PremiumRewardMultiply : rounded);
    }
}

int64_t DailySpinHelper::RoundReward(int64_t reward) {
    // The step grows with the amount to keep the sectors' numbers round: 12,300 falls in the 1,000
    // band and becomes 12,000, while 52,600 uses 5,000 and becomes 55,000. Amounts under 250 end
    // as 0.
    const int64_t step = reward < 10'000 ? 500 : reward < 50'000 ? 1'000 : 5'000;
    const float steps = static_cast<float>(reward) / static_cast<float>(step);
    return static_cast<int64_t>(static_cast<float>(step) * static_cast<float>(RoundHalfEven(steps)));
}

int DailySpinHelper::GetNotSeenRewardIndex(const DailySpinInfo& spinInfo) const {
    // MinValue marks a player who has not yet collected a free spin; counting that as 0 hours
    // keeps a newcomer from looking long absent.
    const double hours =
        spinInfo.LastSeenSpin == DateTime::MinValue() ? 0 : (ServerTime::Now() - spinInfo.LastSeenSpin).TotalHours();
    int found = -1;
    // The last row that the time away has passed wins.
    for (const auto& row : _data->GetAll<DailySpinNoSeenRewards>())
        if (row->TimeNotSeenHours < hours)
            found = row->RewardIndex;
    // With rows for 48 and 96 hours in that order, 100 hours away gives the second row's index; -1
    // means that the normal sequence applies.
    return found;
}

bool DailySpinHelper::LevelLocked() const {
    const auto wallet = _data->Get<Currencies>();
    // Without a wallet the player counts as having 0 tickets.
    return (wallet ? wallet->Tickets : 0) < _gameSettings->DailySpinsUnlockAtTickets;
}

bool DailySpinHelper::DailyButtonLocked() const {
    const auto wallet = _data->Get<Currencies>();
    return (wallet ? wallet->Tickets : 0) < _gameSettings->DailySpinsButtonShowAtTickets;
}

bool DailySpinHelper::PremiumPurchaseLimitReached() const {
    const auto info = Info();
    // DailySpinController::OnUpdate sets the count back to 0 once the free spin is due, so the
    // limit runs from one free spin to the next, not by calendar day.
    return info && info->DayPurchaseCount >= PremiumPurchaseDailyLimit;
}

const std::vector<int64_t>& DailySpinHelper::GetRewards(const DailySpinInfo& info) const {
    // The caller gets a reference to a member list that UpdateRewardList refills, so it must not
    // be kept across a level increase.
    return !DailySpinInfoExtensions::NextSpinTimeArrived(info) || info.PurchasedPremium ? _premiumRewards
                                                                                        : _regularRewards;
}

bool DailySpinHelper::CanSpin() {
    const auto info = Info();
    if (LevelLocked() || !info)
        return false;
    const bool due = DailySpinInfoExtensions::NextSpinTimeArrived(*info);
    // Only a due free spin switches the flag on here; a bought spin needs it to be set already.
    if (due && WheelState == WheelSpinState::Idle)
        info->CanSpin = true;
    if (!due && !info->PurchasedPremium)
        return false;
    // CanCollect is true from the start of a spin until its payment, which stops a second spin
    // from starting over the first.
    return info->CanSpin && !CanCollect;
}

void DailySpinHelper::SetCanSpin(bool canSpin) {
    if (const auto info = Info())
        info->CanSpin = canSpin;
}

int64_t DailySpinHelper::Reward() {
    const auto info = Info();
    if (_regularRewards.empty() || _premiumRewards.empty() || !info)
        return 0;
    const int notSeen = GetNotSeenRewardIndex(*info);
    // Example: RegularIndex 9 in a sequence of eight rows wraps to row 1; if that row holds sector
    // 3, the prize is the fourth value of the regular list.
    _dailyIndex = notSeen >= 0 ? notSeen : At(_regularSequence, info->RegularIndex);
    _premiumIndex = At(_premiumSequence, info->PremiumIndex);
    if (DebugOverride.Override) {
        _dailyIndex = DebugOverride.RegularIndex;
        _premiumIndex = DebugOverride.PremiumIndex;
    }
    const auto& wheel = info->PurchasedPremium ? _premiumRewards : _regularRewards;
    const int index = info->PurchasedPremium ? _premiumIndex : _dailyIndex;
    return index < 0 ? 0 : wheel[Wrap(index, wheel.size())];
}

int DailySpinHelper::WinningSector(const DailySpinInfo& info) const {
    if (info.PurchasedPremium)
        return DebugOverride.Override ? DebugOverride.PremiumIndex : At(_premiumSequence, info.PremiumIndex);
    if (const int notSeen = GetNotSeenRewardIndex(info); notSeen >= 0)
        return notSeen;
    return DebugOverride.Override ? DebugOverride.RegularIndex : At(_regularSequence, info.RegularIndex);
}

void DailySpinHelper::SetSpinning() {
    // Set before the wheel turns, because the controller ignores the wheel's reports while this is
    // false.
    CanCollect = true;
    const auto info = Info();
    WheelAngle = info ? _degreesPerSector * static_cast<float>(WinningSector(*info)) : 0;
}

void DailySpinHelper::CollectReward() {
    const auto info = Info();
    const bool premium = info && info->PurchasedPremium;
    // Reward also refreshes _dailyIndex and _premiumIndex, so it has to run before the event reads
    // them. No coins are paid here.
    const int64_t coins = Reward();
    _eventQueue->Enqueue("daily-spin", Json::Object({{"Premium", premium},
                                                     {"Coins", coins},
                                                     {"DailyIndex", std::to_string(_dailyIndex)},
                                                     {"PremiumIndex", std::to_string(_premiumIndex)}}));
}

void DailySpinHelper::FinishCollectingReward() {
    const auto info = Info();
    if (!info)
        return;
    // The kind of spin and its coins are read before anything changes, since the index and the
    // flag updated below would make Reward return another prize.
    const bool premium = info->PurchasedPremium;
    const int64_t coins = Reward();
    if (const auto stats = _data->Get<GameStats>())
        ++stats->TotalDailySpins;
    _signal->Fire(IncrementAchievementSignal{AchievementType::DailySpin, 1});
    const CurrencyOperationContext context =
        premium ? CurrencyOperationContext::PremiumSpin() : CurrencyOperationContext::DailySpin(false);
    _playerCurrencyService->TryDeposit(CurrencyType::Coins, coins, context);
    _currencyTweens->FreezeDisplayValue(CurrencyType::Coins, false);
    _signal->Fire(IncrementAchievementSignal{AchievementType::Coins, coins});
    if (premium) {
        ++info->PremiumPurchaseCount;
        ++info->DayPurchaseCount;
        ++info->PremiumIndex;
    } else {
        // A bought spin leaves NextSpin alone and so does not delay the free one. The regular step
        // moves on even when the prize came from the time away.
        ++info->RegularIndex;
        info->NextSpin = ServerTime::Now().AddHours(24);
        // Restarting the time away here keeps the same absence from being rewarded again at the
        // next spin.
        info->LastSeenSpin = ServerTime::Now();
    }
    info->PurchasedPremium = false;
    // With this cleared, a repeated Finish report from the wheel is ignored by the controller and
    // cannot pay twice.
    CanCollect = false;
    WheelState = WheelSpinState::Idle;
    DebugOverride.Override = false;
}

bool DailySpinHelper::IsDebugIndexInRange(int index, bool premium) const {
    const auto& wheel = premium ? _premiumRewards : _regularRewards;
    return index >= 0 && index < static_cast<int>(wheel.size());
}

void DailySpinHelper::Arrived(UiBlueprintType screen) {
    if (screen == UiBlueprintType::DailySpin)
        _eventQueue->Enqueue("daily-spin-available", CanSpin() ? "True" : "False");
}
