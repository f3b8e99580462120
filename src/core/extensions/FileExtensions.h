#pragma once

#include "engine/system/IFileSystem.h"

namespace FileExtensions {

/// Moves a finished file over another. When it throws, the destination is as it was.
inline void TryReplace(IFileSystem& files, const std::string& sourcePath, const std::string& destinationPath) {
    files.Flush(sourcePath);
    files.Rename(sourcePath, destinationPath);
}

} // namespace FileExtensions
