/*
 * Turns VIP experience into rows of an ascending table, pays for levels not yet claimed, and runs
 * the header's count-up. Both row lookups share one scan that keeps the last row within a limit,
 * so a value between two rows gives the lower one. VipCache holds the claimed level, which stays
 * behind the level earned until TryShowVipLevelUp pays the difference. TryAnimateVipExperience
 * takes the interaction lock, and OnAnimatedNow releases it or passes it on when the count ends.
 */
#include "commerce/vip/VipExperienceService.h"

#include "commerce/vip/VipLevelUp.h"
#include "data/Library.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "net/profile/DataLoader.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(VipExperienceService, IVipLevels);

namespace {

constexpr const char* AnimationLock = "Animate-Vip-Experience";

/// The last row before the first that exceeds the limit.
template <class Field>
VipExperienceService::Row LastRowWithin(const Library& library, Field VipExperienceData::* field, int64_t limit) {
    // Stays null when even the first row exceeds the limit. The early break relies on ascending
    // rows: with thresholds 0, 100 and 300, a limit of 250 gives the row of 100.
    VipExperienceService::Row reached;
    for (const auto& row : library.GetAll<VipExperienceData>()) {
        if ((*row).*field > limit)
            break;
        reached = row;
    }
    return reached;
}

} // namespace

VipExperienceService::Row VipExperienceService::GetVipExperienceData(int64_t experience) const {
    return LastRowWithin(*_library, &VipExperienceData::Experience, experience);
}

std::optional<IVipLevels::Look> VipExperienceService::LookOf(int64_t vipExperience) const {
    if (const Row row = GetVipExperienceData(vipExperience))
        return Look{row->Level, row->VisualFrame};
    return std::nullopt;
}

VipExperienceService::Row VipExperienceService::GetVipExperienceDataByLevel(int level) const {
    return LastRowWithin(*_library, &VipExperienceData::Level, level);
}

// This equals the top level only while levels count up from 0 without gaps: 11 rows give 10.
int VipExperienceService::GetMaxVipLevel() const {
    return _library->Count<VipExperienceData>() - 1;
}

VipExperienceService::Row VipExperienceService::GetClaimedLevelData() const {
    const auto cache = _library->Get<VipCache>();
    return cache ? GetVipExperienceDataByLevel(cache->ClaimedVipLevel) : nullptr;
}

// A missing cache counts as the top level, which lets GetNextVipLevelExperience read the cache
// without a check of its own.
bool VipExperienceService::IsMaxLevel() const {
    const auto cache = _library->Get<VipCache>();
    return !cache || cache->ClaimedVipLevel >= GetMaxVipLevel();
}

std::optional<int64_t> VipExperienceService::GetNextVipLevelExperience() const {
    if (IsMaxLevel())
        return std::nullopt;
    const Row next = GetVipExperienceDataByLevel(_library->Get<VipCache>()->ClaimedVipLevel + 1);
    return next ? std::optional(next->Experience) : std::nullopt;
}

bool VipExperienceService::IsNewFrameUnlocked(int currentLevel, int previousLevel) const {
    const Row current = GetVipExperienceDataByLevel(currentLevel);
    const Row previous = GetVipExperienceDataByLevel(previousLevel);
    // Frames compare as numbers, with 0 for no row, so going from frame 2 to 3 counts as new and
    // staying on 2 does not.
    return (current ? current->VisualFrame : 0) > (previous ? previous->VisualFrame : 0);
}

void VipExperienceService::AddVipExperience(int64_t amount) {
    _currency->TryDeposit(CurrencyType::VipExperience, amount, CurrencyOperationContext::VipLevel());
}

std::map<CurrencyType, int64_t> VipExperienceService::GetRewards(int previousLevel, int currentLevel) const {
    std::map<CurrencyType, int64_t> rewards;
    for (int level = previousLevel + 1; level <= currentLevel; ++level) {
        const Row row = GetVipExperienceDataByLevel(level);
        // The lookup falls back to a lower row when a level has none; without this check, going
        // from 3 to 5 with no row 4 would count the rewards of 3 again.
        if (!row || row->Level != level)
            continue;
        for (const PlayerCurrency& reward : row->Rewards) {
            const PlayerCurrency adjusted = _adjustment->AdjustCoinsByCoef(reward, true, 0);
            rewards[adjusted.Type] += adjusted.Count;
        }
    }
    return rewards;
}

bool VipExperienceService::TryShowVipLevelUp(bool dontShowJustTell) {
    const Row row = GetVipExperienceData(_currency->GetCount(CurrencyType::VipExperience));
    const auto cache = _library->Get<VipCache>();
    if (!row || !cache)
        return false;
    const bool due = cache->ClaimedVipLevel < row->Level;
    if (!due || dontShowJustTell)
        return due;

    // Built before the save, because the claim inside it overwrites the level that the popup shows
    // as the previous one. Claimed level 2 with experience for 4 pays levels 3 and 4 together.
    VipLevelUpData data{cache->ClaimedVipLevel, row->Level, GetRewards(cache->ClaimedVipLevel, row->Level)};
    // The level is claimed in the same save that pays it, so a popup that never shows costs nothing.
    _dataLoader->SaveInOneWrite([&] {
        for (const auto& [type, amount] : data.Rewards)
            _currency->TryDeposit(type, amount, CurrencyOperationContext::VipLevelUp(data.CurrentLevel));
        cache->ClaimedVipLevel = data.CurrentLevel;
    });
    const auto coins = data.Rewards.find(CurrencyType::Coins);
    _orchestrator->Open<VipLevelUpController>(data);
    _signal->Fire<AfterVipLevelupSignal>();
    _events->Enqueue("vip_levelup", Json::Object({{"vip_level", data.CurrentLevel},
                                                  {"reward_coins", coins == data.Rewards.end() ? 0 : coins->second}}));
    return true;
}

bool VipExperienceService::TryAnimateVipExperience() {
    constexpr CurrencyType Experience = CurrencyType::VipExperience;
    const int64_t owned = _currency->GetCount(Experience);
    // Nothing starts at the top level, during a running count, or once the shown value has caught
    // up with the owned one.
    if (IsMaxLevel() || _tweens->IsTweenActive(Experience) || _tweens->GetCount(Experience) >= owned)
        return false;
    _mutex->Acquire(AnimationLock, 30);
    // One subscription per count; OnAnimatedNow drops it and clears the flag.
    if (!std::exchange(_listening, true))
        _tweens->GetOrCreateDisplayValue(Experience).AnimatedNow.Subscribe(this, &VipExperienceService::OnAnimatedNow);
    // The count stops at the threshold after the claimed level: with 1200 owned and the next level
    // at 1000, it runs to 1000.
    _tweens->AnimateDisplayValue(Experience, std::min(owned, GetNextVipLevelExperience().value_or(owned)));
    return true;
}

void VipExperienceService::OnAnimatedNow(bool animating) {
    if (animating)
        return;
    std::string lock;
    if (_mainMechanic->CheckPopupsAndTryAutoSpin(lock) == AutospinCondition::NormalState)
        _mutex->Release();
    else
        _mutex->Acquire(lock, 30);
    _tweens->ResetValues(CurrencyType::VipExperience);
    _tweens->GetOrCreateDisplayValue(CurrencyType::VipExperience).AnimatedNow.Unsubscribe(this);
    _listening = false;
}
