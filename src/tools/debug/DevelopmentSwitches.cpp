/*
 * Carries a tester's choices from one run to the next in a small JSON record, and applies them at
 * start. `Install` reads the record, binds what differs from the defaults into the container and
 * hands the switches back; `Plant` puts the kept events into the request layer once that exists.
 * `Write` stores the same two keys that `Read` looks up. The main mechanic is not in the record:
 * `Install` works it out from the groups in the player's save.
 */
#include "tools/debug/DevelopmentSwitches.h"

#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/saving/PlayerDataSaveService.h"
#include "engine/base/Log.h"
#include "engine/di/Container.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/PersistentFolder.h"
#include "events/core/EventSwitch.h"
#include "net/requests/RequestModifier.h"
#include "shell/mechanic/MainMechanicService.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr const char* KeyTimedEvents = "TimedEvents";
// Names both the field in the saved record and the intercept entry in `Plant`, so a new spelling
// changes both and leaves the events of older records unread.
constexpr const char* KeySpecialEvents = "SpecialEvents";

} // namespace

// With `now` at 1000, a row valid until 1000 is dropped and one valid until 1001 is kept.
DevelopmentSwitches DevelopmentSwitches::Read(const IFileSystem& files, const PersistentFolder& folder, int64_t now) {
    DevelopmentSwitches switches;
    const std::string path = folder.PathOf(FileName);
    // Having no record is an ordinary start, so it passes without the warning that an unreadable
    // one gets.
    if (!files.Exists(path))
        return switches;
    const std::optional<Json> record = Json::TryParse(files.Read(path));
    // Valid JSON of another shape, such as a bare array, is refused too, because the lookups below
    // go by key.
    if (!record || !record->IsObject()) {
        Log::Warning("The development switches cannot be read: {}", path);
        return switches;
    }
    switches.TimedEvents = (*record)[KeyTimedEvents].TryBool();
    // An event that has ended is planted no more, so that the server's own come back.
    if (const Json& events = (*record)[KeySpecialEvents]; events.IsArray())
        for (const Json& row : events.Items())
            if (row["ValidUntil"].TryLong() > now)
                switches.SpecialEvents.Add(row);
    return switches;
}

void DevelopmentSwitches::Write(IFileSystem& files, const PersistentFolder& folder) const {
    const Json record = Json::Object({{KeyTimedEvents, TimedEvents}, {KeySpecialEvents, SpecialEvents}});
    try {
        files.Write(folder.PathOf(FileName), record.ToText());
    } catch (const std::exception& error) {
        // The switches hold for this run all the same.
        Log::Warning("The development switches cannot be kept: {}", error.what());
    }
}

// The order of `Named` decides, not that of `groups`: {"board_game", "spinner"} gives `Spinner`.
// Names must match exactly.
MechanicType DevelopmentSwitches::MechanicOfGroups(const std::vector<std::string>& groups) {
    static constexpr std::pair<std::string_view, MechanicType> Named[] = {{"spinner", MechanicType::Spinner},
                                                                          {"card_dealer", MechanicType::Cards},
                                                                          {"board_game", MechanicType::BoardGame}};
    for (const auto& [group, mechanic] : Named)
        if (std::ranges::count(groups, group) > 0)
            return mechanic;
    return MechanicType::PlayScreen;
}

std::vector<std::string> DevelopmentSwitches::SavedGroups(const IFileSystem& files, const PersistentFolder& folder) {
    const std::string path = folder.PathOf("player_data_stable");
    if (!files.Exists(path))
        return {};
    try {
        const PlayerData saved = PlayerDataSaveService::GetSaveObjectFromText(files.Read(path));
        // A save can parse and still lack the profile or its stats. Either gap ends in the empty
        // list, which `MechanicOfGroups` turns into `PlayScreen`.
        if (saved.ProfileData && saved.ProfileData->GameStats)
            return saved.ProfileData->GameStats->TestGroups;
    } catch (const std::exception& error) {
        Log::Warning("The saved groups cannot be read: {}", error.what());
    }
    return {};
}

DevelopmentSwitches DevelopmentSwitches::Install(Container& project, const IFileSystem& files,
                                                 const PersistentFolder& folder, int64_t now) {
    DevelopmentSwitches switches = Read(files, folder, now);
    if (switches.TimedEvents)
        project.BindInstance(std::make_shared<EventSwitch>(true));
    // `PlayScreen` is also the answer for no known group, so nothing is bound for it.
    if (const MechanicType mechanic = MechanicOfGroups(SavedGroups(files, folder));
        mechanic != MechanicType::PlayScreen)
        project.BindInstance(std::make_shared<MainMechanicSettings>(mechanic));
    // The caller needs the result for `Plant`: the kept events are not used here.
    return switches;
}

void DevelopmentSwitches::Plant(RequestModifier& requests) const {
    if (SpecialEvents.Items().empty())
        return;
    // Entries under the same key go first, so that planting twice leaves one entry and not two.
    std::erase_if(requests.InterceptDatas, [](const InterceptData& entry) { return entry.Key == KeySpecialEvents; });
    requests.InterceptDatas.push_back({KeySpecialEvents, SpecialEvents});
}
