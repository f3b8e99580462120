/*
 * Keeps lifetime achievement counters and pays out their stages. Signals drive the counters: an
 * increment adds to a kind's amount, while the tickets counter is overwritten with the wallet
 * balance. The queries compare the amount and stage in the profile record with the configured row,
 * and a claim pays through the currency service, advances the stage, then reports to telemetry and
 * the signal bus. All of this works on the one record that GetCache binds, so every access to it
 * sits behind a null check.
 */
#include "competition/achievements/AchievementService.h"

#include "competition/AchievementsUpdateSignal.h"
#include "competition/achievements/AchievementsData.h"
#include "competition/achievements/NotificationPopupCache.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/PlayerCurrency.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/AchievementsCache.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "social/friends/login/LoginSignals.h"

#include <algorithm>

REGISTER_SERVICE(AchievementService, IAchievementNews);

namespace {

// The record's lists are checked one by one, because a kind may have an entry in one list and none
// in another. A negative type is refused before it could turn into a huge index.
template <class T>
bool Inside(const std::vector<T>& list, AchievementType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(list.size());
}

// Does no range check of its own. Callers must have passed Inside for the same list, or
// IsClaimable, which implies it for the stage list.
template <class T>
T& At(std::vector<T>& list, AchievementType type) {
    return list[static_cast<size_t>(type)];
}

template <class T>
const T& At(const std::vector<T>& list, AchievementType type) {
    return list[static_cast<size_t>(type)];
}

} // namespace

void AchievementService::Initialize() {
    // Covers a profile that is already in the library; the subscription below covers one that is
    // loaded later or replaced.
    GetCache();
    _signal->Subscribe<LoadCompletedSignal>(this, &AchievementService::GetCache);
    _signal->Subscribe<IncrementAchievementSignal>(
        this, [this](const IncrementAchievementSignal& signal) { Increment(signal.Type, signal.Amount); });
    _signal->Subscribe<TicketsGainedSignal>(this, &AchievementService::OnTicketsGained);
    _signal->Subscribe<AccountSaveSwitchedSignal>(this, &AchievementService::OnAccountSwitch);
}

void AchievementService::GetCache() {
    // When the library has no record, the previous binding stays in place.
    if (auto cache = _data->Get<AchievementsCache>()) {
        _cache = std::move(cache);
        CheckNotificationData();
    }
}

// Carries the device's announcement marks over into a profile that has none. A single mark above 0
// in the profile blocks the copy, so its own history is never overwritten. For example, seen {0,
// 0} and popups {2, 0} give {2, 0}, while seen {0, 1} stays as it is.
void AchievementService::CheckNotificationData() {
    const auto popups = _data->Get<NotificationPopupCache>();
    if (!_cache || !popups || popups->Achievements.empty() ||
        std::ranges::any_of(_cache->Seen, [](auto n) { return n > 0; }))
        return;
    _cache->Seen.assign(popups->Achievements.begin(), popups->Achievements.end());
}

void AchievementService::Increment(AchievementType type, int64_t amount) {
    // Tickets are turned away because the next OnTicketsGained would replace the sum with the
    // balance anyway.
    if (type == AchievementType::Tickets || !_cache || !Inside(_cache->Amount, type))
        return;
    At(_cache->Amount, type) += amount;
    _signal->Fire(AchievementsUpdateSignal{static_cast<int>(type), amount});
}

void AchievementService::OnTicketsGained() {
    if (!_cache || !Inside(_cache->Amount, AchievementType::Tickets))
        return;
    const int64_t balance = _playerCurrencyService->GetCount(CurrencyType::Tickets);
    int64_t& counter = At(_cache->Amount, AchievementType::Tickets);
    // Must be read before the counter is overwritten. With a counter of 40, a balance of 55 stores
    // 55 and fires the signal with 55; a balance of 30 stores 30 silently. The signal carries the
    // whole balance here, whereas Increment sends only the amount added.
    const bool grew = counter < balance;
    counter = balance;
    if (grew)
        _signal->Fire(AchievementsUpdateSignal{static_cast<int>(AchievementType::Tickets), balance});
}

std::shared_ptr<AchievementsData> AchievementService::Row(AchievementType type) const {
    const int wanted = static_cast<int>(type);
    return _data->GetAll<AchievementsData>().Find([wanted](const AchievementsData& row) { return row.Type == wanted; });
}

// The number of usable stages is the smaller of the open ones and the configured ones. With five
// configured and two claimed, count is min(3, 5) = 3, so stage 2 can still be claimed; with five
// claimed, stage 5 is not below 5 and the answer is false. The bounds are tested before Stages is
// indexed, and a counter of 0 claims nothing, even for a stage whose amount is 0.
bool AchievementService::IsClaimable(const AchievementsData& row) const {
    const auto type = static_cast<AchievementType>(row.Type);
    const int count = std::min(MaxStage(type), static_cast<int>(row.Stages.size()));
    const int stage = CurrentStage(type);
    const int64_t amount = CurrentAmount(type);
    // A saved stage below 0 is no stage at all, like the -1 of a kind without a record.
    return stage >= 0 && stage < count && amount > 0 && amount >= row.Stages[static_cast<size_t>(stage)].Amount;
}

bool AchievementService::CanClaim(AchievementType type) const {
    const auto row = Row(type);
    return row && IsClaimable(*row);
}

int AchievementService::MaxStage(AchievementType type) const {
    if (!_cache || !Inside(_cache->Stage, type))
        return -1;
    return At(_cache->Stage, type) < 3 ? 3 : 5;
}

int AchievementService::CurrentStage(AchievementType type) const {
    return _cache && Inside(_cache->Stage, type) ? At(_cache->Stage, type) : -1;
}

int64_t AchievementService::CurrentAmount(AchievementType type) const {
    return _cache && Inside(_cache->Amount, type) ? At(_cache->Amount, type) : -1;
}

// IsClaimable proves that the cache exists and that the stage is a valid index, which the
// unchecked accesses below depend on. The stage counter moves only after the deposits, so the
// reward is taken from the stage being claimed.
bool AchievementService::CollectReward(AchievementType type) {
    const auto row = Row(type);
    if (!row || !IsClaimable(*row))
        return false;
    const AchievementStage stage = row->Stages[static_cast<size_t>(CurrentStage(type))];
    const auto context = CurrencyOperationContext::Achievement(type);
    // Decides whether the energy reward is paid as rolls or as energy. The same flag picks the
    // currency in the telemetry entry, so that the two agree.
    const bool boardGame = _configManifestService->InGroup("board_game");
    // A zero amount is refused by the wallet, and pays nothing.
    _playerCurrencyService->TryDeposit(PlayerCurrency::Coins(stage.CoinReward), context);
    _playerCurrencyService->TryDeposit(
        boardGame ? PlayerCurrency::Rolls(stage.EnergyReward) : PlayerCurrency::Energy(stage.EnergyReward), context);
    _playerCurrencyService->TryDeposit(PlayerCurrency::ShieldMinutes(stage.ShieldReward), context);
    // The new value is the number of stages claimed: claiming index 2 gives 3, and from then on
    // MaxStage answers 5.
    const int completed = ++At(_cache->Stage, type);

    EventQueueEvents::Achievement claim{.Type = ToString(type), .StageCompleted = completed};
    // Rewards of zero are left out of the event, just as they pay nothing.
    if (stage.CoinReward > 0)
        claim.Items.push_back({static_cast<int>(CurrencyType::Coins), stage.CoinReward});
    if (stage.EnergyReward > 0)
        claim.Items.push_back(
            {static_cast<int>(boardGame ? CurrencyType::Rolls : CurrencyType::Energy), stage.EnergyReward});
    if (stage.ShieldReward > 0)
        claim.Items.push_back({static_cast<int>(CurrencyType::ShieldMinutes), stage.ShieldReward});
    _eventQueue->Enqueue("achievement-claim", EventQueueEvents::Text(claim));
    // A claim changes no counter, so the signal carries -1 in place of a kind and an amount of 0.
    _signal->Fire(AchievementsUpdateSignal{-1, 0});
    return true;
}

std::vector<std::shared_ptr<AchievementsData>> AchievementService::GetAchievementList() const {
    std::vector<std::shared_ptr<AchievementsData>> rows;
    for (auto row : _data->GetAll<AchievementsData>())
        if (row->Type != static_cast<int>(AchievementType::Invite) &&
            row->Type != static_cast<int>(AchievementType::DoubleRaid))
            rows.push_back(std::move(row));
    return rows;
}

int AchievementService::UnclaimedAchievements() const {
    return static_cast<int>(UnclaimedAchievementList().size());
}

std::vector<int> AchievementService::UnclaimedAchievementList() const {
    std::vector<int> types;
    for (const auto& row : _data->GetAll<AchievementsData>())
        if (IsClaimable(*row))
            types.push_back(row->Type);
    return types;
}

// Seen entries are one higher than the stage index, so that 0 can mean that nothing was announced.
// While stage 2 is aimed at, an entry of 3 counts as seen and an entry of 2 does not.
bool AchievementService::HasSeenPopup(AchievementType type) const {
    if (!_cache || !Inside(_cache->Seen, type))
        return true;
    return At(_cache->Seen, type) >= CurrentStage(type) + 1;
}

// The entry only ever rises here, and the event is sent only when it does, so callers may repeat
// the call freely. A kind without a stage record yields 0, which an entry of 0 already meets.
bool AchievementService::SetSeenPopup(AchievementType type) {
    const int stage = CurrentStage(type) + 1;
    if (!_cache || !Inside(_cache->Seen, type) || At(_cache->Seen, type) >= stage)
        return false;
    At(_cache->Seen, type) = stage;
    _eventQueue->Enqueue("achievement-seen", ToString(type) + ":" + std::to_string(stage));
    return true;
}

void AchievementService::DebugSetAchievements(AchievementType type, int64_t amount) {
    if (!_cache || !Inside(_cache->Amount, type))
        return;
    // Sets the total rather than adding to it, and the signal carries that total.
    At(_cache->Amount, type) = amount;
    _signal->Fire(AchievementsUpdateSignal{static_cast<int>(type), amount});
}

// An empty list also stops CheckNotificationData from copying these marks into the next profile
// that is bound.
void AchievementService::OnAccountSwitch() {
    if (const auto popups = _data->Get<NotificationPopupCache>())
        popups->Achievements.clear();
}
