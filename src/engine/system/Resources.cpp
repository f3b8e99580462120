#include "engine/system/Resources.h"

#include "engine/base/Format.h"
#include "engine/system/DiskFileSystem.h"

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
    auto files = std::make_shared<Index>();
    const std::string root = fs::path(folder) / "";
    std::error_code missing;
    for (const auto& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, missing)) {
        if (!entry.is_regular_file())
            continue;
        const std::string file = entry.path().native().substr(root.size());
        (*files)[file] = file;
        // Of two files with one stem the first by name wins, in whatever order the disk lists them.
        const std::string stem = file.substr(0, file.size() - entry.path().extension().native().size());
        std::string& chosen = files->try_emplace(stem, file).first->second;
        chosen = std::min(chosen, file);
    }
    return files;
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
    const auto found = _files->find(path);
    if (found == _files->end())
        return std::nullopt;
    return Format("{}/{}", _folder, found->second);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view suffix) const {
    const std::string prefix = Format("{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (auto it = _files->lower_bound(prefix); it != _files->end() && it->first.starts_with(prefix); ++it) {
        if (it->first == it->second && it->first.ends_with(suffix))
            paths.push_back(it->first);
    }
    return paths;
}
