/*
 * Carries the outcome of applying test groups, from one table through its group to the whole run.
 * Errors are negative, so success is a comparison with `None`.
 */
#pragma once

#include "engine/base/Enum.h"

#include <string>
#include <vector>

NAMED_ENUM(LibraryRetrieveError, UnknownType = -2, FailedToReadLoad = -1, None = 0, Empty = 1);
NAMED_ENUM(ConfigApplicationError, FailedToGetConfig = -2, FailedToReadLoad = -1, None = 0, NoChanges = 1);

struct LibraryEntryRetrieve {
    std::string EntryName;
    LibraryRetrieveError Error = LibraryRetrieveError::None;
};

/// What became of one test group's tables.
struct ConfigApplication {
    std::string Group;
    std::vector<LibraryEntryRetrieve> EntryErrors;
    ConfigApplicationError Error = ConfigApplicationError::None;

    // `NoChanges` (1) passes, `FailedToReadLoad` (-1) does not, and one entry error fails the
    // group whatever `Error` says.
    bool IsSuccess() const { return Error >= ConfigApplicationError::None && EntryErrors.empty(); }
    std::string GetReport() const;
};

struct ConfigApplicationResult {
    std::vector<ConfigApplication> SuccessEntries;
    std::vector<ConfigApplication> FailureEntries;
    /// There was no manifest.
    bool NoConfig = false;

    // Also true when no group was applied.
    bool GetAllSuccess() const { return !NoConfig && FailureEntries.empty(); }
    std::string GetReport() const;
};
