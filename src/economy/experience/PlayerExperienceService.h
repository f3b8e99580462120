#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "economy/experience/PlayerExperienceData.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class CurrenciesEvents;
class CurrencyTweens;
class EventQueue;
class Library;
class PlayerCurrencyService;
class SignalBus;
class UiOrchestrator;
struct SpinExecuted;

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

enum class FinishedOffense { Attack, DoubleAttack, Raid };

/// Turns experience into levels, and celebrates the player's new ones.
class PlayerExperienceService : public Owner, public IInitializable {
public:
    using Row = std::shared_ptr<const PlayerExperienceData>;

    /// Each regular spin earns experience.
    void Initialize() override;
    /// An attack, a double attack or a raid has ended: its points, times the bet. The screens of the attack and the
    /// raid call it as their end is announced.
    void OnOffenseFinished(FinishedOffense offense);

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

    void OnSpinExecuted(const SpinExecuted& spin);

    Inject<PlayerCurrencyService> _currency;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<PlayerExperienceSettings> _settings;
    Inject<SignalBus> _signals;
    Inject<Library> _library;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventQueue> _eventQueue;
};
