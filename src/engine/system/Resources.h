#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IFileSystem;

/// The read-only files that ship with the game, named by their path below the data folder.
///
/// The extension may be left out ("tables/Levels"); give it where two files differ in nothing else. Only files that
/// were in the folder at the start can be named, so no path reaches outside it.
class Resources {
public:
    /// The folder "data" beside the running program, which the packer fills.
    static std::string DefaultFolder();
    /// What reads the files: safe on any thread, and never destroyed.
    static const IFileSystem& Files();

    explicit Resources(std::string folder = DefaultFolder());

    const std::string& Folder() const { return _folder; }
    bool Exists(std::string_view path) const { return _files->Find(path).has_value(); }
    /// The file's content, text or not. Throws `FileError` when there is no such resource.
    std::string Load(std::string_view path) const;
    std::optional<std::string> TryLoad(std::string_view path) const;
    /// Where the resource lies on disk, for libraries that open files themselves.
    std::optional<std::string> Locate(std::string_view path) const;
    /// As `Locate`, but throws `FileError` when there is no such resource.
    std::string PathOf(std::string_view path) const;
    /// The paths, with extension, of everything below `folder` that ends in `suffix`, sorted.
    std::vector<std::string> List(std::string_view folder = {}, std::string_view suffix = {}) const;

private:
    /// Each file's path below the folder, found by that path or by the same without its extension. The index lives as
    /// long as the game, so the paths lie one after another in one string, and the lists hold only numbers.
    struct Index {
        /// Every path, sorted, one after another.
        std::string Names;
        /// Where each path ends in `Names`; it starts where the one before it ends.
        std::vector<uint32_t> Ends;
        /// The paths by their stems (each path without its extension), sorted; of two with one stem the first by name
        /// comes first.
        std::vector<uint32_t> ByStem;

        size_t Size() const { return Ends.size(); }
        std::string_view File(size_t at) const;
        std::string_view Stem(size_t at) const;
        /// The first path that is not less than `path`.
        size_t LowerBound(std::string_view path) const;
        /// Empty if there is none.
        std::optional<std::string_view> Find(std::string_view path) const;
    };
    static std::shared_ptr<const Index> Read(const std::string& folder);

    std::string _folder;
    /// The shipped folder's is read once for the whole program, and shared by all that name it: the game's and the
    /// built-in server's.
    std::shared_ptr<const Index> _files;
};
