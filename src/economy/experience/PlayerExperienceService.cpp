/*
 * Earns experience from regular spins and finished offenses, and derives the player's level from
 * the total. The total lives in the currency service, while the library holds the level table and
 * the last claimed level. A level-up is not noticed at the deposit: `TryShowLevelUp` compares the
 * level reached with the claimed one, on its own or at the end of `TryAnimateExperience`. Most
 * lookups scan the table from its start and rely on its ascending order.
 */
#include "economy/experience/PlayerExperienceService.h"

#include "data/Library.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/experience/PlayerExperienceLevelUp.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/SignalBus.h"
#include "net/telemetry/EventQueue.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(PlayerExperienceSettings);
REGISTER_SERVICE(PlayerExperienceService);

namespace {

/// The last row before the first that exceeds the limit.
template <class Field>
PlayerExperienceService::Row LastRowWithin(const Library& library, Field PlayerExperienceData::* field, int64_t limit) {
    // Stays null if even the first row exceeds the limit. With rows at 0, 100 and 250, a limit of
    // 120 gives the row at 100.
    PlayerExperienceService::Row reached;
    for (int index = 0; index < library.Count<PlayerExperienceData>(); ++index) {
        const auto row = library.GetClamped<PlayerExperienceData>(index);
        if ((*row).*field > limit)
            break;
        reached = row;
    }
    return reached;
}

} // namespace

void PlayerExperienceService::Initialize() {
    _signals->Subscribe<SpinExecuted>(this, &PlayerExperienceService::OnSpinExecuted);
}

void PlayerExperienceService::OnSpinExecuted(const SpinExecuted& spin) {
    if (spin.Type != SpinnerType::Regular)
        return;
    // One operand is widened first, so that the product is computed in 64 bits. With 1 point per
    // spin and a bet of 5, the spin earns 5.
    const int64_t experience =
        int64_t{_settings->Points.NormalSpin} * _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    if (experience != 0)
        _currency->TryDeposit(CurrencyType::PlayerExperience, experience, CurrencyOperationContext::PlayerExperience());
}

void PlayerExperienceService::OnOffenseFinished(FinishedOffense offense) {
    const auto& points = _settings->Points;
    // Anything but a raid or a double attack earns the points of a plain attack. A raid worth 15
    // points at a bet of 3 gives 45 experience.
    const int earned = offense == FinishedOffense::Raid           ? points.Raid
                       : offense == FinishedOffense::DoubleAttack ? points.DoubleAttack
                                                                  : points.Attack;
    const int64_t experience = int64_t{earned} * _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    if (experience != 0)
        _currency->TryDeposit(CurrencyType::PlayerExperience, experience, CurrencyOperationContext::PlayerExperience());
}

SpriteSheetAddress PlayerExperienceSettings::GetFrameVisual(int id) const {
    const auto badge = std::ranges::find(BadgeVisuals, id, &PlayerExperienceBadge::Id);
    return badge == BadgeVisuals.end() ? SpriteSheetAddress() : badge->FramePath;
}

PlayerExperienceService::Row PlayerExperienceService::GetExperienceData(int64_t experience) const {
    return LastRowWithin(*_library, &PlayerExperienceData::Experience, experience);
}

// A level below the first row falls back to that row, unlike `GetExperienceData`, which returns
// null there.
PlayerExperienceService::Row PlayerExperienceService::GetExperienceDataByLevel(int64_t level) const {
    const Row row = LastRowWithin(*_library, &PlayerExperienceData::Level, level);
    return row ? row : _library->GetClamped<PlayerExperienceData>(0);
}

PlayerExperienceService::Row PlayerExperienceService::GetClaimedLevelData() const {
    const auto cache = _library->Get<PlayerExperienceCache>();
    return cache ? GetExperienceDataByLevel(cache->ClaimedLevel) : nullptr;
}

std::optional<int64_t> PlayerExperienceService::GetNextLevelExperience() const {
    // `IsMaxLevel` is also true without a cache, so it must be asked before the cache is
    // dereferenced.
    const Row next =
        IsMaxLevel() ? nullptr : GetExperienceDataByLevel(_library->Get<PlayerExperienceCache>()->ClaimedLevel + 1);
    return next ? std::optional(next->Experience) : std::nullopt;
}

bool PlayerExperienceService::IsMaxLevel() const {
    const auto cache = _library->Get<PlayerExperienceCache>();
    return !cache || cache->ClaimedLevel >= _library->Count<PlayerExperienceData>();
}

int PlayerExperienceService::GetMaxLevel() const {
    return _library->Count<PlayerExperienceData>() - 1;
}

// Compares for difference, not just for a rise. From claimed level 4 to reached level 6, one popup
// shows both numbers. From 6 down to 4, the lower level is claimed without a popup and the result
// is false.
bool PlayerExperienceService::TryShowLevelUp() {
    const Row reached = GetExperienceData(_currency->GetCount(CurrencyType::PlayerExperience));
    const auto cache = _library->Get<PlayerExperienceCache>();
    if (!reached || !cache || reached->Level == cache->ClaimedLevel)
        return false;
    const bool rose = reached->Level > cache->ClaimedLevel;
    // The popup's data has to be built before `Claim` overwrites the old level.
    if (rose)
        _orchestrator->Open<PlayerExperienceLevelUpController>(
            PlayerExperienceLevelUpData{cache->ClaimedLevel, reached->Level});
    Claim(*cache, reached->Level);
    return rose;
}

void PlayerExperienceService::Claim(PlayerExperienceCache& cache, int level) {
    cache.ClaimedLevel = level;
    _eventQueue->Enqueue("player_levelup", Json::Object({{"player_level", level}}));
}

// Returns false if the highest level is claimed, a count is already running or the display has
// caught up with the total. True means that a count started, whether or not a popup followed.
bool PlayerExperienceService::TryAnimateExperience(bool showPopupIfNeeded) {
    constexpr CurrencyType Experience = CurrencyType::PlayerExperience;
    const int64_t owned = _currency->GetCount(Experience);
    if (IsMaxLevel() || _currencyTweens->IsTweenActive(Experience) || _currencyTweens->GetCount(Experience) >= owned)
        return false;
    // The count stops at the next level's threshold: with 130 owned and the threshold at 100, it
    // runs to 100. This must come before `TryShowLevelUp`, which moves the claimed level and with
    // it the threshold.
    _currencyTweens->AnimateDisplayValue(Experience, std::min(owned, GetNextLevelExperience().value_or(0)));
    if (showPopupIfNeeded)
        TryShowLevelUp();
    return true;
}
