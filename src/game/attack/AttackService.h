#pragma once

#include "engine/async/Async.h"
#include "engine/di/Service.h"

#include <optional>
#include <string>
#include <string_view>

class AlertController;
class AllScreenAnimationsController;
class AssetBundlePreloadService;
class BoardGameEventService;
class ChapterService;
class EventQueue;
class InteractionMutex;
class Library;
class SignalBus;
class UiOrchestrator;
class UserData;
struct AttackRaidValue;
struct VictimTargets;
enum class SpinResultType;

/// The way into an attack, and the rules of what its shots bring. It also keeps the list of players already paid
/// back.
class AttackService : public Owner, public IInitializable {
public:
    static constexpr float DOUBLE_ATTACK_COEFF = 1.5f;

    void Initialize() override;

    /// Locks the screen, waits for the attacked location and plays the attack's splash, at whose end the attack
    /// screen opens. `lastTripleResult` is the attack or double attack that led here. An attack without a victim
    /// tells the player so and ends at once, as an attack that was played would, so that what dealt it goes on.
    Async<> StartAttackWhenReady(SpinResultType lastTripleResult);
    /// The prepared attack goes to this player instead.
    void SetSelectedVictim(const UserData* user);

    /// What shot 0 or 1 brings by the chapter's configured values, or with -1 the whole attack.
    int64_t GetAttackLoot(bool shielded, bool doubleAttack, int index) const;
    float GetDoubleAttackMultiplier() const;
    /// The loot of the player's n-th attack by the local table: a third, the rest, or the whole with -1.
    int64_t GetAttackLootLocal(int attackIndex, int index) const;

    /// Keeps only the players of whom the village news still tell.
    void RefreshRevengeCache();
    void AddAvenged(const std::string& userId);
    bool CanRevenge(const std::string& userId) const;

private:
    void RefuseStart(std::string_view reason);
    void AfterSplash();

    Inject<AlertController> _alerts;
    Inject<AllScreenAnimationsController> _animations;
    Inject<AssetBundlePreloadService> _preloads;
    Inject<BoardGameEventService> _board;
    Inject<ChapterService> _chapters;
    Inject<EventQueue> _eventQueue;
    Inject<InteractionMutex> _mutex;
    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<UiOrchestrator> _orchestrator;
    Inject<VictimTargets> _targets;

    /// The attack or double attack whose splash plays.
    std::optional<SpinResultType> _splashOf;
};
