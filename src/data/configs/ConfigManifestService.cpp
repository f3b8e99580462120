/*
 * Looks up the player's test groups in `GameStats` and swaps library tables for those the groups
 * name. `ApplyManifest` takes the groups in the order given; each one is loaded completely by
 * `RetrieveInto` before `ApplyGroup` patches the library.
 */
#include "data/configs/ConfigManifestService.h"

#include "data/GameStats.h"
#include "data/TableType.h"
#include "data/configs/ConfigManifest.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(ConfigManifestService);

bool ConfigManifestService::InGroup(std::string_view name) const {
    const auto stats = _library->Get<GameStats>();
    return stats && std::ranges::find(stats->TestGroups, name) != stats->TestGroups.end();
}

std::vector<std::string> ConfigManifestService::GetGroups() const {
    const auto stats = _library->Get<GameStats>();
    return stats ? stats->TestGroups : std::vector<std::string>();
}

ConfigApplicationResult ConfigManifestService::ApplyManifest(const std::vector<std::string>& testGroups) {
    const auto manifest = _library->Get<ConfigManifest>();
    if (!manifest)
        return {.NoConfig = true};

    ConfigApplicationResult result;
    for (const std::string& group : testGroups) {
        // A failed group does not stop the ones after it.
        const ConfigApplication application = ApplyGroup(*manifest, group);
        (application.IsSuccess() ? result.SuccessEntries : result.FailureEntries).push_back(application);
    }
    return result;
}

ConfigApplication ConfigManifestService::ApplyGroup(const ConfigManifest& manifest, const std::string& group) {
    const ConfigCollection* collection = manifest.GetByName(group);
    if (!collection)
        return {.Group = group, .Error = ConfigApplicationError::FailedToGetConfig};

    // Loaded tables wait here, so that the early return below leaves the library untouched.
    Entries entries;
    for (const ConfigSetting& setting : collection->Settings) {
        // `Empty` (1) is not below `None` (0), so a setting without a path is skipped, while
        // `UnknownType` (-2) ends the group.
        if (const LibraryRetrieveError error = RetrieveInto(entries, setting); error < LibraryRetrieveError::None)
            return {group, {{setting.Type, error}}, ConfigApplicationError::FailedToReadLoad};
    }
    for (const Library::LibraryEntry& entry : entries)
        _library->Patch(entry);
    return {group};
}

LibraryRetrieveError ConfigManifestService::RetrieveInto(Entries& entries, const ConfigSetting& setting) const {
    if (setting.Path.empty())
        return LibraryRetrieveError::Empty;
    const auto table = std::ranges::find(_tables, setting.Type, &ReplaceableTable::Setting);
    if (table == _tables.end())
        return LibraryRetrieveError::UnknownType;

    // A missing source comes back as nothing and a malformed one as an exception. Both end as
    // `FailedToReadLoad`, but only the malformed one is logged here.
    try {
        if (const auto entry = (*table)->Load({*_resources, *_files, KilnPath::Resources(setting.Path)})) {
            entries.push_back(*entry);
            return LibraryRetrieveError::None;
        }
    } catch (const std::exception& error) {
        Log::Warning("{} is malformed: {}", setting.Path, error.what());
    }
    return LibraryRetrieveError::FailedToReadLoad;
}

std::optional<StringHash> ConfigManifestService::GetBoardGameLevelUri(int level) const {
    // Once set, the callback decides alone, even when it returns none. Without it level 7 becomes
    // "board_level_7", or "board_alt_level_7" in the group.
    if (BoardLevelNames)
        return BoardLevelNames(level, InGroup(BOARD_GAME));
    return StringHash(Format("{}{}", InGroup(BOARD_GAME) ? "board_alt_level_" : "board_level_", level));
}
