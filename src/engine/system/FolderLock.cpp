/*
 * Takes an exclusive `flock` on one file in the folder and keeps its descriptor open for as long
 * as the object lives. A descriptor of -1 marks an object that holds nothing.
 */
#include "engine/system/FolderLock.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::optional<FolderLock> FolderLock::Take(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int file = open((folder + "/" + std::string(FileName)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return FolderLock(-1);
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Read before `close`, which may itself change `errno`.
        const bool held = errno == EWOULDBLOCK;
        close(file);
        if (held)
            return std::nullopt;
        return FolderLock(-1);
    }
    return FolderLock(file);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _file(std::exchange(other._file, -1)) {}

FolderLock::~FolderLock() {
    if (_file >= 0)
        close(_file);
}
