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
    static std::mutex reading;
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
    auto index = std::make_shared<Index>();
    const std::string root = fs::path(folder) / "";
    std::error_code missing;
    for (const auto& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, missing))
        if (entry.is_regular_file())
            index->Files.push_back(entry.path().native().substr(root.size()));
    std::ranges::sort(index->Files);
    // Grown by doubling, the lists kept up to twice their room for the game's life.
    index->Files.shrink_to_fit();
    index->Stems.reserve(index->Files.size());
    // The files kept in one sorted list, and their stems pointing into it: the index lives as long as the game, and
    // a map of both names to copies of the path took twice the room.
    for (uint32_t at = 0; at < index->Files.size(); ++at) {
        const std::string& file = index->Files[at];
        const size_t dot = file.rfind('.');
        const size_t slash = file.rfind('/');
        const bool extension = dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
        index->Stems.emplace_back(std::string_view(file).substr(0, extension ? dot : file.size()), at);
    }
    // Of two files with one stem the first by name wins.
    std::ranges::stable_sort(index->Stems, {}, &std::pair<std::string_view, uint32_t>::first);
    return index;
}

const std::string* Resources::Index::Find(std::string_view path) const {
    if (const auto file = std::ranges::lower_bound(Files, path); file != Files.end() && *file == path)
        return &*file;
    const auto stem = std::ranges::lower_bound(Stems, path, {}, &std::pair<std::string_view, uint32_t>::first);
    return stem != Stems.end() && stem->first == path ? &Files[stem->second] : nullptr;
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
    const std::string* found = _files->Find(path);
    if (!found)
        return std::nullopt;
    return Format("{}/{}", _folder, *found);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view suffix) const {
    const std::string prefix = Format("{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (auto it = std::ranges::lower_bound(_files->Files, prefix);
         it != _files->Files.end() && it->starts_with(prefix); ++it)
        if (it->ends_with(suffix))
            paths.push_back(*it);
    return paths;
}
