/*
 * Keeps the player's trophies as counted records in the profile and pairs each kind with an icon.
 * A claim turns tier and rank into a kind, freezes the header's notification and then awards the
 * trophy. An award marks its record as new until TrophiesSeen clears the marks. Both fire their
 * signal after changing the data, so listeners read the new state. Without a TrophyData record,
 * readers report no trophies and writers do nothing.
 */
#include "competition/trophies/TrophyService.h"

#include "data/Library.h"
#include "data/profile/ProfileParts.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonFields.h"

#include <algorithm>

REGISTER_SERVICE(TrophyService, ITrophyNews, IProfileTrophies);
REGISTER_SERVICE(TrophyVisualsSettings);

JSON_FIELDS(TrophyData, Trophies)

TrophyVisualsSettings::TrophyVisualsSettings() {
    using enum TrophyType;
    // Order follows the lines below, from 1 for Top1 to 11 for Wood, so moving a line changes the
    // sorted order.
    int order = 0;
    for (const auto& [type, sprite] : {std::pair{Top1, "trophy_top1"},
                                       {Top2, "trophy_top2"},
                                       {Top3, "trophy_top3"},
                                       {Top10, "trophy_top10"},
                                       {Top25, "trophy_top25"},
                                       {GrandMaster, "trophy_grandmaster"},
                                       {Master, "trophy_master"},
                                       {Gold, "trophy_gold"},
                                       {Silver, "trophy_silver"},
                                       {Bronze, "trophy_bronze"},
                                       {Wood, "trophy_wood"}})
        TrophyVisuals.push_back({type, ++order, {"trophies", sprite}});
}

bool TrophyVisualsSettings::GetTrophyVisuals(TrophyType type, ::TrophyVisuals& visuals) const {
    const auto found = std::ranges::find(TrophyVisuals, type, &::TrophyVisuals::Type);
    // The result is overwritten even on a miss, so a caller never keeps an earlier record.
    visuals = found != TrophyVisuals.end() ? *found : ::TrophyVisuals{};
    return found != TrophyVisuals.end();
}

bool TrophyService::GetTrophyType(int tier, int64_t rank, TrophyType& trophy) {
    using enum TrophyType;
    trophy = None;
    switch (tier) {
    // Rank counts in this tier alone. The tests run in order, so rank 3 stops at Top3, 4 to 10
    // give Top10, and 11 onwards gives Top25.
    case 0: trophy = rank == 1 ? Top1 : rank == 2 ? Top2 : rank == 3 ? Top3 : rank < 11 ? Top10 : Top25; return true;
    case 1: trophy = GrandMaster; return true;
    case 2: trophy = Master; return true;
    case 3: trophy = Gold; return true;
    case 4: trophy = Silver; return true;
    case 5: trophy = Bronze; return true;
    case 6: trophy = Wood; return true;
    case 7: return false;
    default: return true;
    }
}

void TrophyService::ClaimRealtimeTournamentTrophy(int tier, int64_t rank) {
    TrophyType trophy = TrophyType::None;
    // On false the claim ends before the freeze, which would otherwise be set without an award.
    if (!GetTrophyType(tier, rank, trophy))
        return;
    // The freeze comes first because AwardTrophy fires its signal at once, and listeners must
    // already find it set.
    FreezeTrophyNotificationState(true);
    AwardTrophy(trophy);
}

void TrophyService::AwardTrophy(TrophyType type) {
    auto data = _library->Get<TrophyData>();
    if (!data)
        return;
    bool found = false;
    for (Trophy& trophy : data->Trophies)
        if (trophy.Type == type) {
            // The exchange yields false only at the first match, so one record is counted up. Two
            // records of a kind with counts 2 and 1 become 3 and 1, both new.
            trophy.Count += !std::exchange(found, true);
            trophy.New = true;
        }
    if (!found)
        data->Trophies.push_back({type, 1, true});
    _signal->Fire<TrophyAwardedSignal>();
}

void TrophyService::TrophiesSeen() {
    const auto data = _library->Get<TrophyData>();
    // With no trophies there is nothing to mark, and no signal is fired.
    if (!data || data->Trophies.empty())
        return;
    for (Trophy& trophy : data->Trophies)
        trophy.New = false;
    _signal->Fire<TrophiesSeenSignal>();
}

int TrophyService::UnlockedTrophyCount() const {
    const auto data = _library->Get<TrophyData>();
    int count = 0;
    // Adds up copies, not kinds: 2 of Gold and 1 of Wood make 3.
    if (data)
        for (const Trophy& trophy : data->Trophies)
            count += trophy.Count;
    return count;
}

bool TrophyService::IsAnyTrophyNew() const {
    const auto data = _library->Get<TrophyData>();
    return data && std::ranges::any_of(data->Trophies, &Trophy::New);
}

std::vector<TrophyVisuals> TrophyService::GetAllTrophyVisuals() const {
    // Sorting works on a copy, which leaves the shared settings in their own order.
    std::vector<TrophyVisuals> all = _visuals->TrophyVisuals;
    std::ranges::stable_sort(all, {}, &TrophyVisuals::Order);
    return all;
}

std::vector<IProfileTrophies::Kind> TrophyService::ProfileKinds() const {
    std::vector<Kind> kinds;
    for (const TrophyVisuals& visuals : GetAllTrophyVisuals())
        kinds.push_back({visuals.Type, visuals.Icon});
    return kinds;
}

std::vector<Trophy> TrophyService::OwnTrophies() const {
    const auto data = _library->Get<TrophyData>();
    return data ? data->Trophies : std::vector<Trophy>{};
}

bool TrophyService::GetTrophySprite(TrophyType type, SpriteSheetAddress& sprite) const {
    // Cleared first, so that a false result comes with an empty address.
    sprite = {};
    TrophyVisuals visuals;
    if (type == TrophyType::None || !_visuals->GetTrophyVisuals(type, visuals))
        return false;
    sprite = visuals.Icon;
    return true;
}

REGISTER_PROFILE_PART(500, ProfileParts::Record<TrophyData>("TrophyData"));
