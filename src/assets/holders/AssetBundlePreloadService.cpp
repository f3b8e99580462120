/*
 * Loads art ahead of its use. At the start OwnVillageFirstTimeLoader waits for what the first
 * scene needs, and LoadingFinished asks for further chapters. Later the signals subscribed in
 * Initialize bring in the next chapter, or a new target when a victim changes. Each target sits in
 * the shared `_targets` with the list of bundles requested for it, so that its replacement can
 * release exactly those. AwaitTarget waits on the current target and replaces it when it is too
 * slow.
 */
#include "assets/holders/AssetBundlePreloadService.h"

#include "assets/core/AssetBundleLoader.h"
#include "assets/core/LoadingQueueProcessor.h"
#include "assets/game/AnonymousResourceLoader.h"
#include "assets/game/UniversalAssetCache.h"
#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "assets/holders/IChapterAssets.h"
#include "assets/holders/IVictimTargets.h"
#include "assets/holders/IVillageAssets.h"
#include "assets/holders/KilnObjectStorageReferenceHolder.h"
#include "assets/holders/PicturePreloads.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "data/settings/GameSettingsSettings.h"
#include "data/signals/BuildingSignals.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "net/signals/VictimSignals.h"
#include "net/telemetry/EventQueue.h"

struct SpinExecuted;

REGISTER_SERVICE(AssetBundlePreloadService);

void AssetBundlePreloadService::Initialize() {
    _signal->Subscribe<SpinExecuted>(this, &AssetBundlePreloadService::OnSpin);
    _signal->Subscribe<ChapterChangedSignal>(
        this, [this](const ChapterChangedSignal& changed) { _chapters->PreloadChapter(changed.ChapterId + 1); });
    _signal->Subscribe<AttackVictimChangedSignal>(
        this, [this](const AttackVictimChangedSignal& changed) { ReplaceTarget(TargetKind::Attack, changed.Victim); });
    _signal->Subscribe<RaidVictimChangedSignal>(
        this, [this](const RaidVictimChangedSignal& changed) { ReplaceTarget(TargetKind::Raid, changed.Victim); });
}

Async<std::vector<std::string>> AssetBundlePreloadService::OwnVillageFirstTimeLoader() {
    constexpr float WaitSeconds = 10;
    CataloguedSpriteAtlasRefHolder::PreloadNaming();
    std::vector<std::string> notLoaded = co_await _chapters->LoadDependencies(WaitSeconds);

    _objectStorageHolder->LoadAll();
    _chapters->LoadOnce();
    const std::vector<StringHash> chapter = _chapters->LoadAll();
    // Measured in frames' time, as above: a minimised game or a device whose clock is set loses no loads.
    const double deadline = Time::UnscaledNow() + WaitSeconds;
    co_await WaitUntil([&] {
        return deadline < Time::UnscaledNow() ||
               (_objectStorageHolder->IsAllLoaded() && _chapters->AreUrisLoaded(chapter));
    });

    _village->GetNotLoaded(notLoaded);
    for (std::string& icon : _objectStorageHolder->GetNotLoaded())
        notLoaded.push_back(std::move(icon));
    co_return notLoaded;
}

void AssetBundlePreloadService::LoadingFinished() {
    // An empty optional compares below any number, so `*last` is read only when there is a value.
    // With 4 as the last chapter, 4 and 5 are requested. In chapter 1 nothing is, and OnSpin
    // brings in chapter 2 later.
    if (const auto last = _chapters->GetLastUnlockedChapter(); last > 1) {
        _chapters->PreloadChapter(*last);
        _chapters->PreloadChapter(*last + 1);
    }
}

void AssetBundlePreloadService::PreloadFacebookImages() {
    for (const PicturePreloads::Preload preload : PicturePreloads::All())
        preload(*_container);
}

void AssetBundlePreloadService::OnSpin() {
    constexpr int SecondChapterAtSpins = 70;
    // The equality makes the request at a total of exactly 70 spins, not again on every later one.
    if (const auto stats = _library->Get<GameStats>(); stats && stats->TotalSpins == SecondChapterAtSpins)
        _chapters->PreloadChapter(2);
}

void AssetBundlePreloadService::Refresh() {
    constexpr int LastPreloadedEvent = 24;
    constexpr int LastPreloadedTheme = 7;
    if (const auto upgrades = _library->Get<Upgrades>(); !upgrades || upgrades->VillageLevel < 2)
        return;

    std::vector<ResourceLoadingEntry> entries;
    // The enum is only declared here, so the loop builds its values from plain numbers: 0 to 24
    // for events and, below, 0 to 7 for tournaments, 33 entries in all.
    for (int event = 0; event <= LastPreloadedEvent; ++event)
        entries.push_back({AssetType::UOS, AssetKey::Of(ObjectStorageAddress::EventMain(TlEventType{event}))});
    for (int theme = 0; theme <= LastPreloadedTheme; ++theme)
        entries.push_back(
            {AssetType::UOS, AssetKey::Of(ObjectStorageAddress::TournamentMain(TournamentThemeType{theme}))});

    for (BundleRequestSource& source : _anonymousLoader->TransformEntries(entries)) {
        source.Address.IsAsync = true;
        // Skipping what is cached keeps a repeated refresh from queueing the same bundles again.
        if (!_bundleLoader->IsCached(source.Address))
            _loadingQueue->Add(std::move(source), QueuePriority::Low);
    }
}

Upgrades AssetBundlePreloadService::ClampToReadyLevels(Upgrades upgrades) const {
    // With 20 levels, level 23 becomes 3 and level 20 becomes 0. A count of 0 would make the
    // remainder undefined, so the level then stays as it is.
    if (_settings->LevelCount > 0)
        upgrades.VillageLevel %= _settings->LevelCount;
    return upgrades;
}

std::optional<LocationDecorState> AssetBundlePreloadService::GetAttackLocationDecorState() const {
    if (!_targets->Attack || _targets->Attack->Locations.empty())
        return std::nullopt;
    return _targets->Attack->Locations.front();
}

std::optional<LocationDecorState> AssetBundlePreloadService::GetRaidLocationDecorState(int index) const {
    // `std::ssize` is signed, which keeps the comparison with the int index free of unsigned
    // conversion.
    if (!_targets->Raid || index < 0 || index >= std::ssize(_targets->Raid->Locations))
        return std::nullopt;
    return _targets->Raid->Locations[index];
}

// Gives a reference to the shared slot itself, so ReplaceTarget can put a new target in it. The
// method can be const because the slot belongs to `_targets`, not to this object.
std::shared_ptr<TargetLoadState>& AssetBundlePreloadService::Target(TargetKind kind) const {
    return kind == TargetKind::Attack ? _targets->Attack : _targets->Raid;
}

// The victim is taken by value: AwaitTarget passes the one held by the very target being replaced,
// and this copy keeps it alive.
void AssetBundlePreloadService::ReplaceTarget(TargetKind kind, std::shared_ptr<Victim> victim) {
    const auto target = std::make_shared<TargetLoadState>();
    target->Victim = std::move(victim);
    // The exchange installs the new target and holds on to the old one just long enough to release
    // its bundles.
    if (const auto old = std::exchange(Target(kind), target))
        _chapters->UnloadUris(old->ResourceUris);

    target->Locations = GenerateLocations(kind);
    for (const LocationDecorState& location : target->Locations) {
        // A raid also needs the animations of each location's chapter; an attack goes without
        // them.
        if (kind == TargetKind::Raid)
            _chapters->AddChapterAnimUris(location.Address.Chapter, target->ResourceUris);
        _chapters->GetAssetUris(location, target->ResourceUris);
    }
    _chapters->PreloadLoadUris(target->ResourceUris);
}

std::vector<LocationDecorState> AssetBundlePreloadService::GenerateLocations(TargetKind kind) const {
    if (kind == TargetKind::Attack)
        return {_victimTargets->GenerateAttackTarget(GetRandomAttackChapter())};
    return _victimTargets->GenerateRaidTargets();
}

// Picks among the chapters up to one past the latest unlocked whose scene is already on the
// device. With 4 unlocked of 10, chapters 1 to 5 are considered; with none unlocked, 1 and 2.
int AssetBundlePreloadService::GetRandomAttackChapter() const {
    const int last =
        std::min(_chapters->GetLatestUnlockedChapterId().value_or(1) + 1, _chapters->GetAvailableChapterCount());
    std::vector<int> candidates;
    for (int chapter = 1; chapter <= last; ++chapter)
        if (_chapters->IsChapterSceneLocalOrCached(chapter))
            candidates.push_back(chapter);
    // Chapter 1 is the fallback even when its scene is not on the device, since there must be some
    // target.
    return candidates.empty() ? 1 : candidates[_random->Next(static_cast<int>(candidates.size()))];
}

// Makes up to two attempts of five seconds each. A failed attempt reports one missing bundle and
// draws new locations for the same victim. Without a target it ends at once.
Async<> AssetBundlePreloadService::AwaitTarget(TargetKind kind) {
    constexpr int Attempts = 2;
    constexpr double AttemptSeconds = 5;
    for (int attempt = 0; attempt < Attempts && Target(kind); ++attempt) {
        // A copy, because a signal may replace the target during the wait. The same list must be
        // released below as was requested here.
        const std::vector<StringHash> uris = Target(kind)->ResourceUris;
        _chapters->PreloadLoadUris(uris);
        const double deadline = Time::Now() + AttemptSeconds;
        co_await WaitUntil([&] { return !FindMissingSetup(kind) || Time::Now() >= deadline; });
        _chapters->UnloadUris(uris);

        // The wait ends either with everything loaded or at the deadline, so this check tells
        // which it was.
        const auto missing = FindMissingSetup(kind);
        if (!missing)
            break;
        _eventQueue->Enqueue("attack-asset-failure", missing->Value());
        ReplaceTarget(kind, Target(kind)->Victim);
    }
}

// Needs a target to be set. Bundles that cannot be loaded at all are passed over, so that they
// don't use up the waiting time.
std::optional<StringHash> AssetBundlePreloadService::FindMissingSetup(TargetKind kind) const {
    for (const StringHash& uri : Target(kind)->ResourceUris) {
        if (_chapters->IsSetupUri(uri) && _cache->CanBeLoaded(uri) && !_cache->IsLoadedAndSuccess(uri))
            return uri;
    }
    return std::nullopt;
}
