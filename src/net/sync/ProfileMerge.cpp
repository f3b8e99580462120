/*
 * Decides whether the device's profile outranks the server's by save time, regular purchases and
 * building progress, each of which can on its own hand the win to the server.
 */
#include "net/sync/ProfileMerge.h"

#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/profile/AltPlayerData.h"

#include <algorithm>

namespace {

/// The last chapter, and how many of its tasks are done.
std::optional<std::pair<int, ptrdiff_t>> BuildingProgressOf(const ProfileData& profile) {
    if (!profile.AltBuildingData || profile.AltBuildingData->Chapters.GetInnerList().empty())
        return std::nullopt;
    const Chapter& last = *profile.AltBuildingData->Chapters.GetInnerList().back();
    return std::pair(last.ChapterId, std::ranges::count(last.Tasks, TaskStatus::Done, &AltTaskData::Status));
}

} // namespace

bool ProfileMerge::KeepsLocal(const ProfileData& local, const ProfileData& server) {
    const auto localProgress = BuildingProgressOf(local);
    const auto serverProgress = BuildingProgressOf(server);
    // Pairs compare the chapter first, then the finished tasks: (3, 1) beats (2, 9). Ties keep the
    // local profile, and a side without chapters leaves the building out of the decision.
    return local.DataTimestamp.ToUnixTimestamp() >= server.DataTimestamp.ToUnixTimestamp() &&
           local.GameStats->TotalRegularPurchases >= server.GameStats->TotalRegularPurchases &&
           (!localProgress || !serverProgress || *localProgress >= *serverProgress);
}
