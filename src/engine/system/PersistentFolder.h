#pragma once

#include <string>
#include <string_view>

class IFileSystem;

/// The folder in which the game keeps what must outlast a run.
class PersistentFolder {
public:
    /// Creates the folder and proves it writable, or throws a `FileError` that is fit to show to the player.
    /// An empty `path` means the folder `name` in the user's data directory.
    PersistentFolder(IFileSystem& files, std::string path, std::string_view name = "pairtile");
    /// The folder that such a one would be, without creating it.
    static std::string Resolve(std::string path, std::string_view name = "pairtile");

    const std::string& Path() const { return _path; }
    /// Where a file of this folder lies. `name` may begin with a slash.
    std::string PathOf(std::string_view name) const;

private:
    std::string _path;
};
