#pragma once

#include "assets/records/VictimTargets.h"
#include "engine/async/Async.h"
#include "engine/di/Service.h"

class AnonymousResourceLoader;
class AssetBundleLoader;
class EventQueue;
class IChapterAssets;
class IVillageAssets;
class IVictimTargets;
class KilnObjectStorageReferenceHolder;
class Library;
class LoadingQueueProcessor;
class Random;
class SignalBus;
class UniversalAssetCache;
struct GameSettingsSettings;
struct Upgrades;

/// Decides which bundles are loaded before anybody asks: those of the start, of the next chapters and of the targets.
class AssetBundlePreloadService : public Owner, public IInitializable {
public:
    void Initialize() override;

    /// What the main scene needs. Ends within about twenty seconds whatever the network does, and gives the names of
    /// what is still missing then.
    Async<std::vector<std::string>> OwnVillageFirstTimeLoader();
    void LoadingFinished();
    /// Brings the art of events and tournaments onto the device, once the player has come far enough to meet them.
    void Refresh();
    /// The pictures of other players that their features ask for ahead (`PicturePreloads`).
    void PreloadFacebookImages();
    /// A copy whose level is wrapped into those that have art.
    Upgrades ClampToReadyLevels(Upgrades upgrades) const;

    std::optional<LocationDecorState> GetAttackLocationDecorState() const;
    std::optional<LocationDecorState> GetRaidLocationDecorState(int index) const;
    /// These wait until the target can be shown. One that takes too long is replaced, and after two they give up.
    Async<> LoadAttackAssets() { return AwaitTarget(TargetKind::Attack); }
    Async<> LoadRaidAssets() { return AwaitTarget(TargetKind::Raid); }

private:
    enum class TargetKind { Attack, Raid };

    void OnSpin();
    std::shared_ptr<TargetLoadState>& Target(TargetKind kind) const;
    void ReplaceTarget(TargetKind kind, std::shared_ptr<Victim> victim);
    std::vector<LocationDecorState> GenerateLocations(TargetKind kind) const;
    int GetRandomAttackChapter() const;
    Async<> AwaitTarget(TargetKind kind);
    /// The location or model that the target still lacks. Decorations and animations may come later.
    std::optional<StringHash> FindMissingSetup(TargetKind kind) const;

    Inject<AnonymousResourceLoader> _anonymousLoader;
    Inject<AssetBundleLoader> _bundleLoader;
    Inject<EventQueue> _eventQueue;
    Inject<class Container> _container;
    Inject<GameSettingsSettings> _settings;
    Inject<KilnObjectStorageReferenceHolder> _objectStorageHolder;
    Inject<Library> _library;
    Inject<IChapterAssets> _chapters;
    Inject<IVillageAssets> _village;
    Inject<LoadingQueueProcessor> _loadingQueue;
    Inject<Random> _random;
    Inject<SignalBus> _signal;
    Inject<UniversalAssetCache> _cache;
    Inject<VictimTargets> _targets;
    Inject<IVictimTargets> _victimTargets;
};
