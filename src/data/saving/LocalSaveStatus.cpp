/*
 * Turns the outcomes of loading, validating and saving a profile into short texts for reports.
 */
#include "data/saving/LocalSaveStatus.h"

#include <utility>

std::string SaveLoadResult::ToString() const {
    return SaveLoadError == ::SaveLoadError::FileLoadError ? ::ToString(FileLoadError) : ::ToString(SaveLoadError);
}

ValidationStatus ValidationStatus::FromErrors(std::vector<ValidationError> errors) {
    // Braced initializers are evaluated from left to right, so `empty()` is read before the errors
    // are moved away.
    return {errors.empty(), std::move(errors)};
}

std::string ValidationStatus::ToString() const {
    std::string text;
    for (const ValidationError& error : Errors)
        text += error.ToString() + ", ";
    return text;
}

std::string LocalSaveStatus::ToString() const {
    if (Success)
        return "Success";
    if (PlayerSaveUnavailable)
        return "UNABLE_TO_GET_GAME_STATE";
    if (PrimarySaveError < FileSaveError::None)
        return "PRIMARY_SAVE_ERROR: " + ::ToString(PrimarySaveError);
    // This test precedes the one for the stable save, so when no stable copy could be loaded and
    // writing one failed too, the load error is the one told.
    if (!StableLoadError)
        return "STABLE_LOAD_ERROR: " + StableLoadError.ToString();
    if (!ValidationStatus.Errors.empty())
        return "VALIDATION_ERROR: " + ValidationStatus.ToString();
    if (StableSaveError < FileSaveError::None)
        return "STABLE_SAVE_ERROR: " + ::ToString(StableSaveError);
    return "";
}
