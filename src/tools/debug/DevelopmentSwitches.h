#pragma once

#include "engine/json/Json.h"
#include "shell/mechanic/IMainMechanic.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Container;
class IFileSystem;
class PersistentFolder;
class RequestModifier;

/// What a tester turned on in a development build, kept in the data folder, so that the next start composes the game
/// the same way: the timed events, with the events that the debug panel planted, and the main mechanic that the
/// player's saved A/B groups name. The shipped game neither writes nor reads any of it.
struct DevelopmentSwitches {
    static constexpr std::string_view FileName = "development_switches";

    /// `EventSwitch` is on from the next start.
    bool TimedEvents = false;
    /// The rows that the panel planted into the profile answers, planted again at every start.
    Json SpecialEvents = Json::Array();

    /// Nothing turned on when there is no file, or it cannot be read. A planted row that ended before `now` (Unix
    /// seconds) is left out.
    static DevelopmentSwitches Read(const IFileSystem& files, const PersistentFolder& folder, int64_t now);
    /// A folder that cannot be written to is logged, and the switches hold for this run only.
    void Write(IFileSystem& files, const PersistentFolder& folder) const;

    /// "spinner", "card_dealer" or "board_game", the first of them that the player is in, in that order; the play
    /// screen for none.
    static MechanicType MechanicOfGroups(const std::vector<std::string>& groups);
    /// The groups of the saved profile, as the server last gave them; none without a readable save.
    static std::vector<std::string> SavedGroups(const IFileSystem& files, const PersistentFolder& folder);

    /// Binds the switches ahead of the installers, so that they take the shipped values' place. What a test has bound
    /// before stays.
    static DevelopmentSwitches Install(Container& project, const IFileSystem& files, const PersistentFolder& folder,
                                       int64_t now);
    /// Once the request layer is there: plants the kept events into every profile answer.
    void Plant(RequestModifier& requests) const;
};

/// The game's own server, when it runs one: the events that the panel plants in the answers are listed by the server
/// too, so that what it checks against its list (a team event's points) and its mates' play hold for them. Bound only
/// in a development build that runs its own server.
struct OwnServerEvents {
    std::function<void(const Json& events)> List;
};
