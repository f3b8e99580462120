#pragma once

#include "assets/game/UniversalAssetCache.h"
#include "assets/holders/IChapterAssets.h"
#include "data/records/AltTaskData.h"
#include "engine/async/Async.h"

#include <optional>
#include <set>

class AltTaskService;
class ChapterService;
class SignalBus;
struct Chapter;
struct LocationDecorState;

/// Knows which universal bundles belong to which situation. It holds those of the start and of the current chapter,
/// lists others for callers that hold them themselves, and downloads chapters ahead of need.
class UniversalRefHolder : public Owner, public IInitializable, public IUniversalListener, public IChapterAssets {
public:
    using Uris = IChapterAssets::Uris;

    void Initialize() override;
    /// Being the listener is what takes the references.
    void OnRetrieved(const AssetBundleStringHash&, const StringHash&, CacheResult) override {}

    // What it holds itself.

    /// The common bundles and the chapter's home animation, for good. Gives the names that were not in time.
    Async<std::vector<std::string>> LoadDependencies(float timeout) override;
    /// The bundles of the saved events, for good.
    void LoadOnce() override;
    /// Holds what the current chapter shows now, in place of what it showed before, and gives that list.
    Uris LoadAll() override;

    // Lists. Each appends to `uris`, and takes no references.

    void GetChapterLogos(Uris& uris) const;
    static void GetChapterAnimUris(int chapter, Uris& uris);
    static void GetLocationBlueprints(int chapter, Uris& uris);
    void GetTaskUris(const AltTaskList& tasks, Uris& uris) const;
    void GetModelAssetUris(LocationAddress address, const AltTaskList& tasks, Uris& uris) const;
    /// False without a profile.
    bool GetPlayerChapterUris(int chapter, Uris& uris) const;
    /// False unless the chapter is saved.
    bool GetPlayerChapterDecorUris(int chapter, Uris& uris) const;
    bool GetAssetUris(const LocationDecorState& state, Uris& uris) const override;
    static StringHash GetLocationAssetBlueprint(LocationAddress address);
    static StringHash GetMainModelAssetUri(LocationAddress address);

    // For a whole list. The questions pass over names that cannot be loaded at all.

    /// Starts each, and borrows a reference that `UnloadUris` returns.
    void PreloadLoadUris(const Uris& uris) override { LoadAndBorrow(uris, QueuePriority::Medium); }
    void UnloadUris(const Uris& uris) override;
    /// Holds them only until all have loaded or failed.
    Async<> LoadUris(Uris uris);
    /// The same for what a chapter shows when the player enters it.
    Async<> LoadChapter(int chapter);
    /// Each has loaded or failed.
    bool AreUrisLoaded(const Uris& uris) const override;
    /// Each has loaded.
    bool IsUriLoadedOrUnable(const Uris& uris) const;
    bool AreUrisLocalOrCached(const Uris& uris) const;
    bool IsLocalOrCached(const StringHash& uri) const { return _cache->IsLocalOrFetched(uri); }

    /// Brings a chapter's bundles onto the device, and holds none.
    void PreloadChapter(int chapter) override { PreloadChapterAsync(chapter); }
    Async<> PreloadChapterAsync(int chapter);

    // What the preloads ask of the chapters.

    void AddChapterAnimUris(int chapter, Uris& uris) const override { GetChapterAnimUris(chapter, uris); }
    bool IsChapterSceneLocalOrCached(int chapter) const override;
    bool IsSetupUri(const StringHash& uri) const override;
    std::optional<int> GetLastUnlockedChapter() const override;
    std::optional<int> GetLatestUnlockedChapterId() const override;
    int GetAvailableChapterCount() const override;

private:
    std::optional<int> FindChapter() const;
    std::shared_ptr<Chapter> FindSavedChapter(int chapter) const;
    void GetChoicePreviews(int chapter, Uris& uris) const;
    void GetChapterDecorations(int chapter, Uris& uris) const;
    void AddIfLoadable(const std::optional<StringHash>& uri, Uris& uris) const;
    void OnBoardLevelSwitching(const struct BoardLevelSwitching& signal);
    void LoadAndBorrow(const Uris& uris, QueuePriority priority);
    bool NeedsDownload(const StringHash& uri) const { return _cache->CanBeLoaded(uri) && !IsLocalOrCached(uri); }

    Inject<Library> _library;
    Inject<ChapterService> _chapterService;
    Inject<AltTaskService> _taskService;
    Inject<SignalBus> _signalBus;
    Inject<UniversalAssetCache> _cache;
    Inject<class ConfigManifestService> _manifest;
    std::optional<StringHash> _boardLevel;
    /// What was requested for the current chapter, and not released since.
    std::set<StringHash> _previous;
};
