/*
 * Puts the outcome of applying test groups into words, from the whole result down to single
 * tables.
 */
#include "data/configs/ConfigApplicationResult.h"

#include "engine/base/Format.h"

std::string ConfigApplication::GetReport() const {
    // Without failed tables the group's own error is the reason; otherwise only the tables are
    // named, as `name:error` pairs.
    if (EntryErrors.empty())
        return Format(" {}", ToString(Error));
    std::string report;
    for (const LibraryEntryRetrieve& entry : EntryErrors)
        report += Format("{}{}:{}", report.empty() ? "" : ", ", entry.EntryName, ToString(entry.Error));
    return report;
}

std::string ConfigApplicationResult::GetReport() const {
    if (GetAllSuccess())
        return "SUCCESS";
    std::string report = "FAILURE Reason: ";
    if (NoConfig)
        return report + "Failed to get manifest config";
    for (const ConfigApplication& failure : FailureEntries)
        report += Format("In Group {} {}", failure.Group, failure.GetReport());
    return report;
}
