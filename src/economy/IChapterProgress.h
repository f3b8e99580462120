#pragma once

#include <optional>

struct AltPlayerData;

/// What the wallet needs to know of the building mode: coin rewards grow with the chapter the player has reached.
/// The building mode's chapter service implements it.
class IChapterProgress {
public:
    virtual ~IChapterProgress() = default;
    /// None before the first chapter is opened.
    virtual std::optional<int> GetLatestUnlockedChapterId() const = 0;
    /// The same for another save's building mode; none without one.
    virtual std::optional<int> GetLatestUnlockedChapterIdOf(const AltPlayerData* data) const = 0;
};
