#pragma once

#include "core/collections/StringHash.h"
#include "data/Library.h"
#include "data/configs/ConfigApplicationResult.h"
#include "engine/di/Inject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IFileSystem;
class Resources;
struct ConfigManifest;
struct ConfigSetting;
struct ReplaceableTable;

/// The player's A/B test groups, and the tables that they replace.
class ConfigManifestService {
public:
    static constexpr const char* BOARD_GAME = "board_game";
    static constexpr const char* CARD_DEALER = "card_dealer";
    static constexpr const char* SPINNER_VISUALS = "spinner_visuals";
    static constexpr const char* NO_INTRO = "no_first_level_flow";

    /// False before a profile is loaded.
    bool InGroup(std::string_view name) const;
    std::vector<std::string> GetGroups() const;

    /// Puts the groups' tables into the library for the rest of the run. A later group wins, and a group of which
    /// one table cannot be loaded replaces none.
    ConfigApplicationResult ApplyManifest(const std::vector<std::string>& testGroups);

    /// The board of a level, as the group plays it; none for a level without a name.
    std::optional<StringHash> GetBoardGameLevelUri(int level) const;
    /// Names a level's board, the second argument true in the "board_game" group. The board game sets it.
    std::function<std::optional<StringHash>(int, bool)> BoardLevelNames;

private:
    using Entries = std::vector<Library::LibraryEntry>;

    ConfigApplication ApplyGroup(const ConfigManifest& manifest, const std::string& group);
    LibraryRetrieveError RetrieveInto(Entries& entries, const ConfigSetting& setting) const;

    Inject<Library> _library;
    Inject<Resources> _resources;
    Inject<IFileSystem> _files;
    InjectAll<ReplaceableTable> _tables;
};
