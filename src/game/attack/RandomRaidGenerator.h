#pragma once

#include "assets/records/VictimTargets.h"

#include <unordered_set>

class ChapterService;
class Random;
class UniversalRefHolder;

/// The three characters of a raid, one location each.
struct RaidDecorState {
    std::vector<LocationDecorState> Victims;
};

/// Dresses the raid's three characters so that no two wear the same option of a task where the options allow it.
/// Made anew for each raid.
class RandomRaidGenerator {
public:
    RandomRaidGenerator(const ChapterService& chapters, const UniversalRefHolder& references, Random& random)
        : _chapters(chapters), _references(references), _random(random) {}

    RaidDecorState GenerateRaidTargets();

    /// The character of the chapter is on the device.
    bool IsModelLocal(int chapter) const;

private:
    /// Outfits are the same when they dress the same task with the same option.
    struct OutfitTaskDataEqualityComparer {
        bool operator()(const AltTaskData& x, const AltTaskData& y) const {
            return x.Address == y.Address && x.Option == y.Option;
        }
        size_t operator()(const AltTaskData& task) const {
            return (std::hash<TaskAddress>()(task.Address) * 397) ^ static_cast<size_t>(task.Option);
        }
    };

    std::vector<int> PickChapters();
    LocationDecorState GenerateCharacter(int chapter);

    const ChapterService& _chapters;
    const UniversalRefHolder& _references;
    Random& _random;
    std::unordered_set<AltTaskData, OutfitTaskDataEqualityComparer, OutfitTaskDataEqualityComparer> _usedOutfit;
};
