#pragma once

#include "data/saving/SaveFileOperations.h"

#include <string>
#include <vector>

NAMED_ENUM(SaveLoadError, None = 0, FileLoadError = -1, FileEmpty = -2, FailedToDeserialize = -3,
           FailedToValidate = -4);

/// How the load of a profile went.
struct SaveLoadResult {
    ::FileLoadError FileLoadError = ::FileLoadError::None;
    ::SaveLoadError SaveLoadError = ::SaveLoadError::None;

    explicit operator bool() const { return SaveLoadError >= ::SaveLoadError::None; }
    std::string ToString() const;
};

struct ValidationError {
    std::string Name;
    std::string Error;

    std::string ToString() const { return Name + "-" + Error; }
};

struct ValidationStatus {
    bool Success = false;
    std::vector<ValidationError> Errors;

    static ValidationStatus FromErrors(std::vector<ValidationError> errors);

    explicit operator bool() const { return Success; }
    /// Each error, followed by ", ".
    std::string ToString() const;
};

/// How one save of the profile went.
struct LocalSaveStatus {
    FileSaveError PrimarySaveError = FileSaveError::None;
    SaveLoadResult StableLoadError;
    /// There was no usable stable copy to validate against.
    bool PrevNotFound = false;
    ::ValidationStatus ValidationStatus;
    FileSaveError StableSaveError = FileSaveError::None;
    bool Success = false;
    /// There was no profile to save.
    bool PlayerSaveUnavailable = false;

    explicit operator bool() const { return Success; }
    /// "Success", or the first failure.
    std::string ToString() const;
};
