#pragma once

#include "economy/experience/PlayerExperienceData.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"

class CurrencyTweens;
class EventQueue;
class Library;
class PlayerCurrencyService;
class UiOrchestrator;

struct PlayerExperienceBadge {
    int Id = 0;
    SpriteSheetAddress FramePath;
};

struct PlayerExperienceSettings {
    struct {
        int Attack = 10;
        int DoubleAttack = 20;
        int Raid = 15;
        int NormalSpin = 1;
        int OneSymbol = 1;
        int TwoSymbol = 2;
        int ThreeSymbol = 3;
    } Points;
    std::vector<PlayerExperienceBadge> BadgeVisuals;

    /// Empty for an unknown badge.
    SpriteSheetAddress GetFrameVisual(int id) const;
};

/// Turns experience into levels, and celebrates the player's new ones.
class PlayerExperienceService : public Owner {
public:
    using Row = std::shared_ptr<const PlayerExperienceData>;

    // TODO(spinner): earn Points.NormalSpin times the bet for each regular spin
    // TODO(attack): earn the points of each finished attack and raid, times the bet

    /// Null for less than the first level's experience.
    Row GetExperienceData(int64_t experience) const;
    Row GetExperienceDataByLevel(int64_t level) const;
    Row GetClaimedLevelData() const;
    /// Nothing at the highest level.
    std::optional<int64_t> GetNextLevelExperience() const;
    bool IsMaxLevel() const;
    int GetMaxLevel() const;

    bool TryShowLevelUp();
    /// Starts the experience bar's count.
    bool TryAnimateExperience(bool showPopupIfNeeded);

private:
    void Claim(PlayerExperienceCache& cache, int level);

    Inject<PlayerCurrencyService> _currency;
    Inject<Library> _library;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventQueue> _eventQueue;
};
