/*
 * Walks a saved profile's JSON from its stored version to the current one, editing it in place.
 * Migrate looks up the step for the present version, runs it, and writes the step's end version
 * back before looking up the next. The steps therefore run in version order, and each may rely on
 * the shape that the one before it left behind. A step that finds nothing to convert logs or
 * returns, and the version still moves on.
 */
#include "data/profile/ProfileDataMigrator.h"

#include "core/serialization/JsonDataExtensions.h"
#include "core/time/ServerTime.h"
#include "data/LocalCache.h"
#include "data/records/RotatedTasks.h"
#include "engine/base/Log.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>
#include <span>

namespace {

/// Without a version, only the very first save format is worth keeping.
void CreateDefault(Json& profile) {
    // The presence of this key marks the first format. Such a profile is kept whole and goes
    // straight to version 14, past all the steps between.
    const bool empty = !profile.Has("village-upgrades");
    Log::Info("migration 'default' empty: {}", empty ? "True" : "False");
    if (empty)
        profile = Json::Object();
}

void LocalSettingsKeyEdit(Json& profile) {
    // A reference into the profile, so the new settings are built apart and put in place only
    // after the last read of the old ones.
    const Json& old = profile["local-settings"];
    if (!old.IsNull() && !old.IsObject())
        throw JsonError("local-settings is no object");

    Json settings = old.IsNull() ? ToJson(LocalCache()) : Json::Object();
    // Renames two keys and carries the others over: {"music-enabled": true, "volume": 3} becomes
    // {"music": true, "volume": 3}.
    for (const auto& [key, value] : old.Members())
        settings.Set(key == "music-enabled" ? "music" : key == "sfx-enabled" ? "sfx" : key, value);
    profile.Set("local-settings", std::move(settings));
}

void CollectiblesFromStringToObject(Json& profile) {
    if (!profile["Collectibles"].IsArray())
        return Log::Error("Not array or null!");
    for (Json& collectible : profile.Find("Collectibles")->Items()) {
        // The map was saved as JSON text inside a string. Entries whose map is not a string stay
        // as they are.
        if (const Json& map = collectible["PuzzleMap"]; map.IsString())
            collectible.Set("PuzzleMap", Json::Parse(map.TryString()));
    }
}

void EventInfoToEventInfos(Json& profile) {
    if (profile["EventInfo"].IsNull())
        return Log::Error("Null Events!");
    // The single event becomes a list of one. The old key is left in the JSON.
    profile.Set("EventInfos", Json::Array({profile["EventInfo"]}));
}

void CollectiblesBoughtCaching(Json& profile) {
    profile.Set("Collectibles", Json::Object({{"Cache", profile["Collectibles"]}}));
}

void SocialEventEndTime(Json& profile) {
    const auto completed = FromJson<DateTime>(profile["SocialEvent"]["CompletedAt"]);
    const DateTime now = ServerTime::Now();
    // Moves a completion less than a month old one month ahead: completed on 10 May and migrated
    // on 25 May gives 10 June. One from 1 March stays, since 1 April has already passed.
    if (completed != DateTime::MinValue() && completed <= now && completed.AddMonths(1) >= now)
        profile.Find("SocialEvent")->Set("CompletedAt", ToJson(completed.AddMonths(1)));
}

// The span points at the profile's own chapters, so edits through it land in the profile. When
// either key is missing it is empty, and the loops over it do nothing.
std::span<Json> SavedChapters(Json& profile) {
    Json* data = profile.Find("AltPlayerData");
    Json* chapters = data ? data->Find("Chapters") : nullptr;
    return chapters ? chapters->Items() : std::span<Json>();
}

void TasksToColumns(Json& profile) {
    for (Json& chapter : SavedChapters(profile))
        chapter.Set("Tasks", JsonDataExtensions::SerializeCollectionRotated(
                                 FromJson<std::vector<AltTaskData>>(chapter["Tasks"])));
}

void TaskAddressesToColumns(Json& profile) {
    for (Json& chapter : SavedChapters(profile)) {
        // Reads the columns that the previous step wrote. The tasks must be in typed form before
        // the next statement, which replaces the "Tasks" value they come from.
        const auto tasks = FromJson<AltTaskList>(JsonDataExtensions::ColumnsToRows(chapter["Tasks"]));
        RotatedTasks().Serialize(tasks, chapter.Set("Tasks", {}));
    }
}

void BoardGameRolls(Json& profile) {
    // A wallet that already counts rolls keeps its number.
    if (Json* wallet = profile.Find("Currencies"); wallet && wallet->IsObject() && !wallet->Has("Rolls"))
        wallet->Set("Rolls", 6);
}

struct ProfileMigration {
    const char* Name;
    int StartVersion;
    int EndVersion;
    void (*Migrate)(Json& profile);
};

constexpr int Unversioned = -1;

/// A version that no step starts from needs no change.
constexpr ProfileMigration Migrations[] = {
    {"ProfileMigration20181108CreateDefault", Unversioned, 14, CreateDefault},
    {"ProfileMigration20181108LocalSettingsKeyEdit", 1, 2, LocalSettingsKeyEdit},
    {"ProfileMigration20190524CollectiblesFromStringToObject", 5, 6, CollectiblesFromStringToObject},
    {"ProfileMigration20190603EventInfoToEventInfos", 7, 8, EventInfoToEventInfos},
    {"ProfileMigration20190718CollectiblesBoughtCaching", 8, 9, CollectiblesBoughtCaching},
    {"ProfileMigration20201019SocialEventEndTime", 10, 11, SocialEventEndTime},
    {"AltTaskDataRotation12", 11, 12, TasksToColumns},
    {"AltTaskDataRotationTaskAddress13", 12, 13, TaskAddressesToColumns},
    {"ProfileMigration20210810BoardGameRolls", 13, 14, BoardGameRolls},
};

// Migrate loops until the version reaches the current one, so a step that did not raise it would
// run forever.
static_assert(std::ranges::all_of(Migrations, [](const auto& step) { return step.EndVersion > step.StartVersion; }),
              "A migration did not update the version number!");

// Takes the first entry with this start version; a second one with the same start would never run.
ProfileMigration MigrationFrom(int version) {
    const auto* step = std::ranges::find(Migrations, version, &ProfileMigration::StartVersion);
    if (step != std::end(Migrations))
        return *step;
    // Fills the gaps in the table one version at a time: a profile at 2 passes through 3 and 4 to
    // reach 5, where the next real step starts.
    return {"ProfileMigrationBumpVersion", version, version + 1, [](Json&) {}};
}

} // namespace

void ProfileDataMigrator::Migrate(Json& profile) {
    // A missing or unreadable version counts as -1, and so does anything lower.
    int version = std::max(profile[KeyVersion].TryInt(Unversioned), Unversioned);
    while (version < CurrentVersion) {
        const ProfileMigration step = MigrationFrom(version);
        Log::Info("Running migration {}", step.Name);
        step.Migrate(profile);
        version = step.EndVersion;
        // Written after the step because CreateDefault may replace the whole object, this key
        // included. If a later step throws, the key still names the last one that finished.
        profile.Set(KeyVersion, version);
    }
}
