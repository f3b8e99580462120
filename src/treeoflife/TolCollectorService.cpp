/*
 * Keeps count of the player's cars and moves them on and off fields. Cars on the own tree are
 * counted from the fields themselves, while cars on other trees are known through the Stealing
 * entries in TolCache, so each change to a visited field must also go through UpdateCached.
 * AssignCollectors checks the request, AssignCollector writes it and tells the social service, and
 * CheckStealing later compares the entries with what that service reports.
 */
#include "treeoflife/TolCollectorService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/di/Service.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolService.h"
#include "treeoflife/TolSocialService.h"

#include <algorithm>
#include <set>

REGISTER_SERVICE(TolCollectorService);

std::shared_ptr<TolCache> TolCollectorService::Cache() const {
    return _library->Get<TolCache>();
}

int TolCollectorService::UsedCollectors() const {
    const auto cache = Cache();
    if (!cache)
        return 0;
    int used = cache->Stealing.UsedCarCount();
    // A full field counts no home cars, so they are free again before its goods are collected.
    // Cars on other trees stay in use until their entry is removed.
    for (const TolResourceProgress& field : cache->Progress.Resources)
        used += field.HomeCollectorCount();
    return used;
}

int TolCollectorService::FreeCollectors() const {
    const auto cache = Cache();
    return (cache ? cache->Currencies.Cars : 0) - UsedCollectors();
}

bool TolCollectorService::IsFieldEmpty() const {
    const auto cache = Cache();
    return !cache || std::ranges::none_of(cache->Progress.Resources, &TolResourceProgress::Active);
}

bool TolCollectorService::CanAssign(const TolResourceProgress& field) const {
    // An inactive field below Full is an empty one, with nothing to carry.
    if (!field.Active && field.Progress < TolResourceProgress::Full)
        return false;
    // The free cars must outnumber the visitor's: against 2 visiting cars at least 3 must be free.
    return FreeCollectors() > field.VisitorCollectorCount();
}

bool TolCollectorService::AssignCollectors(TolResourceProgress& field, int count, bool isHome) {
    const int mine = isHome ? field.HomeCollectorCount() : field.VisitorCollectorCount();
    const int other = isHome ? field.VisitorCollectorCount() : field.HomeCollectorCount();
    // There is nothing to take away, but a leftover entry of a visited field is still dropped.
    if (count == 0 && mine == 0) {
        if (!isHome)
            UpdateCached(field, 0);
        return false;
    }
    // The last cars leave the field, so its clock is cleared too. If the other side still has
    // cars, the call goes on to AssignCollector with 0 and the clock runs on.
    if (count == 0 && other == 0) {
        (isHome ? field.HomeCollectors : field.VisitorCollectors) = {};
        field.LastUpdate = DateTime::MinValue();
        if (!isHome)
            UpdateCached(field, 0);
        return true;
    }
    if (other >= 1 && count == other)
        return false;
    // Only the added cars must be free: going from 1 to 3 needs 2. Taking cars away skips this
    // test, so it works with no car free.
    if (count >= mine && (count - mine > FreeCollectors() || !CanAssign(field)))
        return false;
    AssignCollector(field, count, isHome);
    if (!isHome)
        UpdateCached(field, count);
    return true;
}

void TolCollectorService::AssignCollector(TolResourceProgress& field, int count, bool isHome) {
    TolCollectorsOn& side = isHome ? field.HomeCollectors : field.VisitorCollectors;
    if (const auto me = _library->Get<MeUserData>()) {
        side.UserId = me->UserId();
        side.FbId = me->FbId;
    }
    side.Count = count;
    side.Boosted = false;
    side.IsMe = true;
    // The clock restarts here. Growth since the old LastUpdate is kept only if it was added to
    // Progress before this call.
    field.LastUpdate = ServerTime::Now();
    if (isHome)
        _social->UpdateMyData(field);
    else
        _social->UpdateVisitingData(field);
}

void TolCollectorService::UpdateCached(const TolResourceProgress& field, int count) {
    const auto cache = Cache();
    if (!cache)
        return;
    auto& from = cache->Stealing.From;
    // An entry is identified by the owner and the field index together, as one tree can hold
    // several entries.
    const auto entry = std::ranges::find_if(from, [&](const TreeOfLife::StealingInfo& info) {
        return info.UserId == field.HomeUserId && info.ResourceIndex == field.Index;
    });
    if (count == 0) {
        if (entry != from.end())
            from.erase(entry);
        return;
    }
    if (entry == from.end())
        from.push_back({count, field.HomeUserId, field.Index, field.Type});
    else
        entry->Collectors = count;
}

void TolCollectorService::CheckStealing() {
    const auto cache = Cache();
    if (!cache || cache->Stealing.From.empty())
        return;
    std::vector<std::string> ids;
    for (const TreeOfLife::StealingInfo& info : cache->Stealing.From)
        ids.push_back(info.UserId);
    _social->GetStealing(ids);

    std::set<std::string> reported;
    for (const TolVisitingData& tree : _social->StealingList)
        reported.insert(tree.UserId);
    // This must come after the reported ids are gathered, since an entry survives only if its tree
    // is among them.
    std::erase_if(cache->Stealing.From,
                  [&](const TreeOfLife::StealingInfo& info) { return !reported.contains(info.UserId); });

    const auto me = _library->Get<MeUserData>();
    const std::string myId = me ? me->UserId() : std::string();
    std::vector<TolResourceProgress> due;
    // Each field is taken as a copy, so CalculateProgress moves the copy forward and leaves the
    // list of the social service as it was.
    for (const TolVisitingData& tree : _social->StealingList)
        for (TolResourceProgress field : tree.CollectingList(myId))
            if (_tolService->CalculateProgress(field) >= TolResourceProgress::Full)
                due.push_back(std::move(field));
    // The list is replaced rather than extended, so a repeated check does not add the same field
    // twice.
    RewardForStealing = std::move(due);
}
