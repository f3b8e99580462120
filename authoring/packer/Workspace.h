#pragma once

#include "authoring/packer/Cache.h"
#include "authoring/packer/File.h"
#include "engine/base/Format.h"

#include <functional>
#include <map>

namespace packer {

/// Work whose products depend on nothing but its name and its inputs, so that they can be remembered.
struct Job {
    /// Begins every error message: usually the path of the main source.
    std::string Name;
    Files Inputs;
    /// Runs on any thread. Throws (`Fail`) on a bad source.
    std::function<Files(const Files& inputs)> Make;
};

/// Runs `action`, and puts `place` before the message of any error.
auto Blaming(const std::string& place, auto action) {
    try {
        return action();
    } catch (const std::exception& error) {
        Fail("{}: {}", place, error.what());
    }
}

/// A tree of files that starts as a copy of resources/. Each step takes its sources out and puts its products in,
/// where later steps find them. What is left at the end is the game's data.
class Workspace {
public:
    Workspace(const std::filesystem::path& resources, std::filesystem::path packages, std::filesystem::path cache);

    /// The files whose paths begin and end so, in the order of their paths.
    Files Find(std::string_view prefix, std::string_view suffix) const;
    /// Fails if there is no such file.
    const File& Get(const std::string& path) const;
    /// As `Find`, and removes them.
    Files Take(std::string_view prefix, std::string_view suffix);
    /// Fails if the path is taken.
    void Add(File file);
    /// A file of an npm package.
    File FromPackage(const std::string& path) const;
    /// The files of a folder of an npm package whose names end so, in the order of their names.
    Files FromPackageFolder(const std::string& folder, std::string_view suffix) const;

    /// Does the jobs in parallel, skips those that were done before, and adds their products.
    void Run(const std::vector<Job>& jobs);

    /// Makes the folder hold exactly the workspace's files, writing only those that changed.
    void WriteTo(const std::filesystem::path& folder) const;

private:
    Files ProductsOf(const Job& job) const;

    std::map<std::string, File> _files;
    std::filesystem::path _packages;
    Cache _cache;
    std::string _ownDigest;
};

} // namespace packer
