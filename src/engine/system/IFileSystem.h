#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Says what failed, on which path and why.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Who may read a file or a folder that the game makes: every account that the system lets, or only this one.
enum class FileAccess { Shared, Private };

/// Files as strings of bytes. Failures throw `FileError`.
/// Each virtual operation is one step at which a save can be cut short, so a test can wrap them and fail any one.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    /// True for a file or a folder.
    virtual bool Exists(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    /// Up to `count` bytes from `offset` on; fewer where the file ends sooner. Unlike the rest, this may be called from
    /// any thread while the others are in use, so an implementation that keeps state must guard it.
    virtual std::string ReadRange(const std::string& path, uint64_t offset, size_t count) const = 0;
    /// The names in a folder, sorted. A missing folder has none.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Creates or overwrites a file in place. A failure may leave part of it behind: see `WriteAtomically`.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Returns once what was written to the file would survive a power cut.
    virtual void Flush(const std::string& path) = 0;
    /// Moves `from` over `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file, or a folder with all that it holds. A missing one is no failure.
    virtual void Delete(const std::string& path) = 0;
    /// Creates the folder and those above it, where they are missing.
    virtual void CreateFolder(const std::string& path) = 0;
    /// Leaves a file, or a folder, readable and writable by this account alone.
    virtual void MakePrivate(const std::string& path) = 0;

    /// Nothing when the file is missing or unreadable.
    std::optional<std::string> TryRead(const std::string& path) const;
    /// Whatever goes wrong, the file holds either its old content or all of the new. A private file is private before
    /// its bytes are written.
    void WriteAtomically(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Shared);
};
