/*
 * Resolves resource names against a sorted index of the folder, so a lookup does not touch the
 * disk. `Load` and `TryLoad` go through `Locate` to `Index::Find`, which turns a name into a full
 * relative path, and then read the file anew. An index is not changed once `Read` has returned it,
 * so several objects can share one without a lock.
 */
#include "engine/system/Resources.h"

#include "engine/base/Format.h"
#include "engine/system/DiskFileSystem.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

std::string Resources::DefaultFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

Resources::Resources(std::string folder) : _folder(std::move(folder)) {
    // The shipped folder does not change while the game runs; any other may (the tests write theirs), so it is read
    // anew each time.
    if (_folder != DefaultFolder()) {
        _files = Read(_folder);
        return;
    }
    // Held during the read as well, so that a second caller waits and shares the index instead of
    // building its own.
    static std::mutex reading;
    // Weak, so the index is freed with the last `Resources` that uses it and read again if another
    // is made later.
    static std::weak_ptr<const Index> shipped;
    const std::lock_guard lock(reading);
    _files = shipped.lock();
    if (!_files) {
        _files = Read(_folder);
        shipped = _files;
    }
}

std::shared_ptr<const Resources::Index> Resources::Read(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    // Joining an empty name leaves one slash at the end, so cutting off `root.size()` characters
    // turns "data/tables/Levels.json" into "tables/Levels.json".
    const std::string root = fs::path(folder) / "";
    // With an error code, a folder that cannot be opened gives an empty index instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, missing))
        if (entry.is_regular_file())
            files.push_back(entry.path().native().substr(root.size()));
    // The binary searches and the prefix walk in `List` all rely on this order.
    std::ranges::sort(files);

    auto index = std::make_shared<Index>();
    size_t length = 0;
    for (const std::string& file : files)
        length += file.size();
    // `Ends` holds offsets of 32 bits.
    if (length > UINT32_MAX)
        Fail("The paths below {} are too long to list", folder);
    index->Names.reserve(length);
    index->Ends.reserve(files.size());
    index->ByStem.reserve(files.size());
    for (uint32_t at = 0; at < files.size(); ++at) {
        index->Names += files[at];
        index->Ends.push_back(uint32_t(index->Names.size()));
        index->ByStem.push_back(at);
    }
    // Of two files with one stem the first by name wins.
    std::ranges::stable_sort(index->ByStem, {}, [&index = *index](uint32_t at) { return index.Stem(at); });
    return index;
}

std::string_view Resources::Index::File(size_t at) const {
    const uint32_t start = at == 0 ? 0 : Ends[at - 1];
    return std::string_view(Names).substr(start, Ends[at] - start);
}

// "tables/Levels.json" gives "tables/Levels", and "a.tar.gz" gives "a.tar". A dot that begins a
// file name or belongs to a folder is no extension: "a/.hidden" and "a.b/c" stay whole.
std::string_view Resources::Index::Stem(size_t at) const {
    const std::string_view file = File(at);
    const size_t dot = file.rfind('.');
    const size_t slash = file.rfind('/');
    const bool extension =
        dot != std::string_view::npos && dot > 0 && (slash == std::string_view::npos || dot > slash + 1);
    return file.substr(0, extension ? dot : file.size());
}

size_t Resources::Index::LowerBound(std::string_view path) const {
    size_t first = 0, count = Size();
    // Paths before `first` are less than `path`, and those from `first + count` on are not; the
    // loop ends when nothing is left between.
    while (count > 0) {
        const size_t half = count / 2;
        if (File(first + half) < path) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

std::optional<std::string_view> Resources::Index::Find(std::string_view path) const {
    // A full path wins over a stem: with both "Levels" and "Levels.json" present, "Levels" finds
    // the first. The view returned points into `Names` and lives only as long as the index.
    if (const size_t file = LowerBound(path); file < Size() && File(file) == path)
        return File(file);
    const auto stem = std::ranges::lower_bound(ByStem, path, {}, [this](uint32_t at) { return Stem(at); });
    if (stem != ByStem.end() && Stem(*stem) == path)
        return File(*stem);
    return std::nullopt;
}

const IFileSystem& Resources::Files() {
    // Left alive at exit, for pictures that are still being prepared.
    static const auto* const disk = new DiskFileSystem();
    return *disk;
}

std::string Resources::Load(std::string_view path) const {
    return Files().Read(PathOf(path));
}

std::optional<std::string> Resources::TryLoad(std::string_view path) const {
    const auto file = Locate(path);
    return file ? Files().TryRead(*file) : std::nullopt;
}

std::string Resources::PathOf(std::string_view path) const {
    auto file = Locate(path);
    if (!file)
        throw FileError(Format("There is no resource \"{}\" in {}", path, _folder));
    return std::move(*file);
}

std::optional<std::string> Resources::Locate(std::string_view path) const {
    const auto found = _files->Find(path);
    if (!found)
        return std::nullopt;
    return Format("{}/{}", _folder, *found);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view suffix) const {
    // The closing slash keeps "table" from matching "tables/Levels.json". Paths with one prefix
    // lie side by side, so the walk stops at the first that lacks it; an empty folder name matches
    // them all.
    const std::string prefix = Format("{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (size_t at = _files->LowerBound(prefix); at < _files->Size() && _files->File(at).starts_with(prefix); ++at)
        if (const std::string_view file = _files->File(at); file.ends_with(suffix))
            paths.emplace_back(file);
    return paths;
}
