#pragma once

#include "engine/base/Enum.h"
#include "engine/system/PersistentFolder.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class IFileSystem;

NAMED_ENUM(FileSaveError, None = 0, FailedToRename = -1, FailedToReadTemp = -2, FailedToWriteToTemp = -3,
           FailedToCompress = -4, FailedToEncode = -5);
NAMED_ENUM(FileLoadError, ReadFromTmp = 1, None = 0, FailedToDecompress = -1, FailedToRead = -2, FileNotFound = -3);

/// Files that are written through a temporary twin. Trouble with the disk is answered, never thrown.
namespace SaveFileOperations {

/// The file that holds room on the disk, until a download needs it.
inline std::string ReservePath(const PersistentFolder& folder) {
    return folder.PathOf("/reserve");
}

struct ReadResult {
    FileLoadError Error = FileLoadError::None;
    std::string Text;

    explicit operator bool() const { return Error >= FileLoadError::None; }
};

struct ReserveResult {
    bool Reserved = false;
    /// For telemetry.
    std::string Message;

    explicit operator bool() const { return Reserved; }
};

ReadResult ReadTextFileNoCompression(const IFileSystem& files, const std::string& path);
/// A twin is left by a save that was cut short. If it `isWhole`, it is the newer text and replaces the main file.
ReadResult ReadTextFileNoCompression(IFileSystem& files, const std::string& pathMain, const std::string& pathTemp,
                                     const std::function<bool(const std::string&)>& isWhole);
/// The main file holds either its old text or all of the new, wherever this stops.
FileSaveError SaveTextFileNoCompression(IFileSystem& files, const std::string& pathMain, const std::string& pathTemp,
                                        std::string_view contents);

// A file of zeros holds room on the disk, to be given up when a download needs it.
ReserveResult ReserveSpace(IFileSystem& files, const std::string& path, int64_t bytes);
/// Keeps a file that is already there.
ReserveResult TryReserveMemory(IFileSystem& files, const std::string& path, int bytes);
bool IsMemoryReserved(const IFileSystem& files, const std::string& path);
bool DropReserve(IFileSystem& files, const std::string& path);

} // namespace SaveFileOperations
