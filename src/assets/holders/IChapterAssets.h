#pragma once

#include "core/collections/StringHash.h"
#include "engine/async/Async.h"

#include <optional>
#include <string>
#include <vector>

struct LocationDecorState;

/// What the preloads need of the building mode's chapters: their bundles, and how far the player has come. The
/// building mode's bundle holder answers.
class IChapterAssets {
public:
    using Uris = std::vector<StringHash>;

    virtual ~IChapterAssets() = default;

    /// The common bundles and the chapter's home animation, for good. Gives the names that were not in time.
    virtual Async<std::vector<std::string>> LoadDependencies(float timeout) = 0;
    /// The bundles of the saved events, for good.
    virtual void LoadOnce() = 0;
    /// Holds what the current chapter shows now, and gives that list.
    virtual Uris LoadAll() = 0;
    /// Each has loaded or failed.
    virtual bool AreUrisLoaded(const Uris& uris) const = 0;
    /// Brings a chapter's bundles onto the device, and holds none.
    virtual void PreloadChapter(int chapter) = 0;

    /// Starts each, and borrows a reference that `UnloadUris` returns.
    virtual void PreloadLoadUris(const Uris& uris) = 0;
    virtual void UnloadUris(const Uris& uris) = 0;
    /// Appends what a location shows; false for one that cannot be shown.
    virtual bool GetAssetUris(const LocationDecorState& state, Uris& uris) const = 0;
    virtual void AddChapterAnimUris(int chapter, Uris& uris) const = 0;
    /// The chapter's scene is on the device.
    virtual bool IsChapterSceneLocalOrCached(int chapter) const = 0;
    /// A location or a model, without which a location cannot be shown at all.
    virtual bool IsSetupUri(const StringHash& uri) const = 0;

    virtual std::optional<int> GetLastUnlockedChapter() const = 0;
    virtual std::optional<int> GetLatestUnlockedChapterId() const = 0;
    virtual int GetAvailableChapterCount() const = 0;
};
