/*
 * Leads a dealt attack through asset loading and the splash to the attack screen, and works out
 * what its shots bring. The start and the end of the splash are joined only by `_splashOf`: the
 * start sets it, and the splash's signal takes it and opens the screen. Loot comes either from the
 * chapter's configured row or from the local table, each split over two shots. The list of avenged
 * players lives in the library's cache, and is pruned against the village news when a load
 * completes.
 */
#include "game/attack/AttackService.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "core/Saturating.h"
#include "core/math/Rounding.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/RevengeCache.h"
#include "data/records/Victim.h"
#include "data/records/VillageNewsData.h"
#include "economy/kinds/SpinResultType.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/attack/AttackConfigs.h"
#include "game/attack/AttackRecords.h"
#include "game/attack/screen/AltAttackController.h"
#include "game/boardgame/BoardGameEventService.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/kinds/TournamentEnums.h"
#include "shell/sections/SectionController.h"
#include "shell/signals/OffenseSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <utility>

REGISTER_SERVICE(AttackService);

namespace {

constexpr float LockSeconds = 30;
// Smaller configured values count as unset.
constexpr float LeastDoubleAttackCoef = 0.001f;

} // namespace

void AttackService::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, [this] { RefreshRevengeCache(); });
    _signal->Subscribe<SpinAnimationAttackSplashDone>(this, [this] { AfterSplash(); });
}

void AttackService::AfterSplash() {
    // Only the splash of an attack started here leads on; the board of the board game's group opens the attack screen
    // of its own roll, and the slot machine's and the dealer's attacks open here in that group too.
    const std::optional<SpinResultType> started = std::exchange(_splashOf, std::nullopt);
    // The pending splash is already cleared by now, so an attack held back here is not opened by a
    // later splash signal.
    if (!started || (_board->InBoardGameGroup() && _board->RollInProgress()))
        return;
    _orchestrator->OpenAndClose<AltAttackController, SectionController>(*started == SpinResultType::DoubleAttack);
}

Async<> AttackService::StartAttackWhenReady(SpinResultType lastTripleResult) {
    const auto victim = _library->Get<Victim>();
    const AttackData* attack = victim ? victim->Attack.get() : nullptr;
    // This is checked before the lock is taken and the loading display shown, so a refused start
    // has neither to undo.
    if (!attack || !attack->User) {
        RefuseStart("the server has named no victim");
        co_return;
    }
    _mutex->Acquire("Start-attack", LockSeconds);
    _animations->ShowAssetLoading(true);
    if (const auto stats = _library->Get<GameStats>())
        stats->AttackStarted = true;
    _eventQueue->Enqueue("victim-start-loading",
                         Json::Object({{"type", "spin victim"},
                                       {"userId", attack && attack->User ? attack->User->UserId() : ""},
                                       {"VillageLvl", attack && attack->Village ? attack->Village->VillageLevel : 0}}));
    // The failure is held back until the splash has been started, because throwing at once would
    // skip the steps that lead to the attack screen.
    std::exception_ptr failure;
    try {
        co_await _preloads->LoadAttackAssets();
    } catch (const OperationCanceled&) {
    } catch (...) {
        failure = std::current_exception();
    }
    // The splash plays however the load ended; its end opens the attack screen.
    _animations->ShowAssetLoading(false);
    // Must be set before the animation starts: if the splash reported its end first, AfterSplash
    // would find nothing pending and open no screen.
    _splashOf = lastTripleResult;
    _animations->SetAnimation(lastTripleResult, false);
    _eventQueue->Enqueue("attack-loaded");
    // The caller still learns of a failed load, though the attack goes on. A cancelled load is not
    // reported.
    if (failure)
        std::rethrow_exception(failure);
}

void AttackService::RefuseStart(std::string_view reason) {
    Log::Info("The attack cannot start: {}", reason);
    _alerts->ShowAlert(Localize("AttackCouldNotStart"), AlertType::Normal);
    // What dealt the attack waits for its end: the slot machine's and the dealer's locks, the board's roll.
    _signal->Fire(AttackingChangedSignal{false, TournamentActionType::None});
}

void AttackService::SetSelectedVictim(const UserData* user) {
    // Without a user or a prepared attack the current target stays as it is.
    if (!user || !_targets->Attack || !_targets->Attack->Victim || !_targets->Attack->Victim->Attack)
        return;
    auto& target = _targets->Attack->Victim->Attack->User;
    if (!target)
        target = std::make_shared<VictimUser>();
    // The fields are written into the existing target object, so whoever shares it sees the new
    // player too.
    target->SetUserId(user->UserId());
    target->FbId = user->FbId;
    target->SetName(user->Name());
    target->VipExperience = user->VipExperience;
    target->PlayerExperience = user->PlayerExperience;
    target->AvatarBadgeId = user->AvatarBadgeId;
    // The old target's id would report the attack against the player who was prepared before.
    const auto* victim = dynamic_cast<const VictimUser*>(user);
    // A user who is not a VictimUser carries no target id and gets 0.
    target->TargetId = victim ? victim->TargetId : 0;
}

float AttackService::GetDoubleAttackMultiplier() const {
    const auto config = _library->Get<DynamicConfig>();
    // Missing settings or a coefficient below the least value, such as 0, give the default of 1.5,
    // so a double attack does not lose its loot to an unset value.
    return config && config->Get(DynamicConfigKeys::DoubleAttackCoef) >= LeastDoubleAttackCoef
               ? config->Get(DynamicConfigKeys::DoubleAttackCoef)
               : DOUBLE_ATTACK_COEFF;
}

// With a base of 1000 and a coefficient of 1.5, a double attack brings 1000 for shot 0, 500 for
// shot 1 and 1500 for the whole. In a single attack the total equals the base, so shot 1 brings 0.
// Without an unlocked chapter or any configured row the result is 0.
int64_t AttackService::GetAttackLoot(bool shielded, bool doubleAttack, int index) const {
    const std::optional<int> chapter = _chapters->GetLatestUnlockedChapterId();
    const std::optional<AttackRaidValue> row = chapter ? GetAttackRaidConfig(*_library, *chapter) : std::nullopt;
    if (!row)
        return 0;
    const int64_t base = shielded ? row->AttackShielded : row->AttackVictory;
    const int64_t total =
        doubleAttack ? Saturating::Truncate(GetDoubleAttackMultiplier() * static_cast<float>(base)) : base;
    const int64_t selected = index == 0 ? base : index == 1 ? Saturating::Subtract(total, base) : total;
    return RoundToInt(static_cast<float>(selected));
}

// The second shot takes what the division leaves over, so both add up to the row's loot: 100
// splits into 33 and 67. An index without a row brings 0.
int64_t AttackService::GetAttackLootLocal(int attackIndex, int index) const {
    const auto row = _library->GetAll<LocalAttackLoot>();
    const auto found = std::ranges::find_if(row, [&](const auto& loot) { return loot && loot->ID == attackIndex; });
    if (found == row.end())
        return 0;
    const int64_t loot = (*found)->Loot;
    const int64_t third = loot / 3;
    return index == 0 ? third : index == 1 ? loot - third : loot;
}

void AttackService::RefreshRevengeCache() {
    const auto cache = _library->Get<RevengeCache>();
    if (!cache)
        return;
    const auto news = _library->GetAll<VillageNewsData>();
    // A player stays listed only while some news entry names them, so empty news clears the whole
    // list.
    std::erase_if(cache->Avenged, [&](const std::string& userId) {
        return std::ranges::none_of(
            news, [&](const auto& entry) { return entry && entry->User && entry->User->UserId() == userId; });
    });
}

void AttackService::AddAvenged(const std::string& userId) {
    // An id may be added twice; pruning goes by id and removes both entries together.
    if (const auto cache = _library->Get<RevengeCache>())
        cache->Avenged.push_back(userId);
}

bool AttackService::CanRevenge(const std::string& userId) const {
    const auto cache = _library->Get<RevengeCache>();
    // Without a cache nobody counts as avenged, so revenge is allowed.
    return !cache || std::ranges::find(cache->Avenged, userId) == cache->Avenged.end();
}
