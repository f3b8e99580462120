#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Keeps a data folder to one running game: two games saving into one folder would each write over the other's save.
/// The hold ends with the object, or with the process however it ends.
class FolderLock {
public:
    /// The file in the folder that the hold is on: whoever clears the folder leaves it, or a second game could hold the
    /// folder beside the first.
    static constexpr std::string_view FileName = "running.lock";

    /// Holds `folder`, making it if it is missing, or gives nothing while another game holds it. A folder that cannot
    /// be made or written is not held, and the game's own check of the folder speaks of it.
    static std::optional<FolderLock> Take(const std::string& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int file) : _file(file) {}
    int _file;
};
