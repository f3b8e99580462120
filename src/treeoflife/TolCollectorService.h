#pragma once

#include "engine/di/Inject.h"
#include "treeoflife/TolResourceProgress.h"

#include <memory>
#include <vector>

class Library;
class TolService;
class TolSocialService;
struct TolCache;

/// The player's cars: how many are in use on the own fields and on other players' fields, whether a field may take
/// more, and the stolen goods that have become due.
class TolCollectorService {
public:
    /// Fields on other players' trees that the player's cars have filled; the reward popup takes them from the end.
    std::vector<TolResourceProgress> RewardForStealing;

    /// Cars on the player's growing fields and on other players' fields.
    int UsedCollectors() const;
    /// Can be negative when cars were taken away.
    int FreeCollectors() const;
    /// No field of the player is growing.
    bool IsFieldEmpty() const;
    bool CanAssign(const TolResourceProgress& field) const;
    /// Sets the player's cars on a field: the own tree with `isHome`, else another player's. False when refused: a
    /// tie with the other side, more new cars than are free, or a field that takes none.
    bool AssignCollectors(TolResourceProgress& field, int count, bool isHome);
    /// Writes the player's car record and starts the field's clock.
    void AssignCollector(TolResourceProgress& field, int count, bool isHome);
    /// Keeps the stealing entry of a visited field; a count of 0 removes it.
    void UpdateCached(const TolResourceProgress& field, int count);
    /// Drops the stealing entries of trees that are no longer reported, and gathers the stolen goods that are due.
    void CheckStealing();

private:
    std::shared_ptr<TolCache> Cache() const;

    Inject<Library> _library;
    Inject<TolSocialService> _social;
    Inject<TolService> _tolService;
};
