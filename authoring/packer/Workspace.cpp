/*
 * Keeps the files of a run by path, and runs the jobs that turn some into others. The constructor
 * loads the resources; a step then takes its sources out and passes jobs to Run, which adds their
 * products. What is left in the end is what WriteTo puts in the output folder, so a source that no
 * step takes is shipped as it is. Jobs run in parallel and go through a cache, and a ledger in the
 * output folder lets unchanged files be left alone.
 */
#include "authoring/packer/Workspace.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace packer {
namespace {

/// Lists what the last run wrote. Only a folder that has it is ever cleaned.
constexpr const char* Ledger = ".packed";

// The workers draw indices from one counter, so each index is handled once. Their destructors join
// them, and the call returns when the work is done. The action must not throw: an exception that
// leaves a thread ends the program.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& action) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                action(index);
        });
}

std::map<std::string, std::string> ReadLedger(const fs::path& folder) {
    std::map<std::string, std::string> digests;
    std::ifstream lines(folder / Ledger);
    // The path is the rest of the line, so it may contain spaces. Without a ledger the result is
    // empty.
    for (std::string digest, path; lines >> digest >> std::ws && std::getline(lines, path);)
        digests[path] = digest;
    return digests;
}

} // namespace

// The digest of the running program goes into the cache keys, so a rebuilt packer that differs
// does not reuse old products.
Workspace::Workspace(const fs::path& resources, fs::path packages, fs::path cache)
    : _packages(std::move(packages)), _cache(std::move(cache)), _ownDigest(DigestOf(ReadAll("/proc/self/exe"))) {
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && path.extension() != ".md" && !path.filename().string().starts_with('.'))
            Add(File(path.lexically_relative(resources), ReadAll(path)));
    }
}

Files Workspace::Find(std::string_view prefix, std::string_view suffix) const {
    Files found;
    // The map is sorted, so paths with the same prefix are neighbours and the walk can stop at the
    // first without it.
    for (auto at = _files.lower_bound(std::string(prefix)); at != _files.end() && at->first.starts_with(prefix); ++at)
        if (at->first.ends_with(suffix))
            found.push_back(at->second);
    return found;
}

const File& Workspace::Get(const std::string& path) const {
    if (!_files.contains(path))
        Fail("there is no {}", path);
    return _files.at(path);
}

Files Workspace::Take(std::string_view prefix, std::string_view suffix) {
    Files taken = Find(prefix, suffix);
    for (const File& file : taken)
        _files.erase(file.Path());
    return taken;
}

void Workspace::Add(File file) {
    // Copied first, because the file is moved away before the message may need its path.
    const std::string path = file.Path();
    if (!_files.emplace(path, std::move(file)).second)
        Fail("{}: made from two sources", path);
}

File Workspace::FromPackage(const std::string& path) const {
    return File(path, ReadAll(_packages / path));
}

Files Workspace::FromPackageFolder(const std::string& folder, std::string_view suffix) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(_packages / folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(suffix))
            names.push_back(entry.path().filename());
    // A directory is listed in no particular order. Sorting keeps the groups that ShipEmoji cuts
    // from this list the same between runs.
    std::ranges::sort(names);
    Files files;
    for (const std::string& name : names)
        files.push_back(FromPackage(folder + "/" + name));
    return files;
}

// The key covers the program, the job's name and the inputs in their order. Whatever else `Make`
// depends on has to be in the name, or a stale product is returned.
Files Workspace::ProductsOf(const Job& job) const {
    std::string recipe = _ownDigest + job.Name;
    for (const File& input : job.Inputs)
        recipe += Format("\n{} {}", input.Digest(), input.Path());
    const std::string key = DigestOf(recipe);
    if (auto known = _cache.Find(key))
        return *known;
    return _cache.Store(key, job.Make(job.Inputs));
}

void Workspace::Run(const std::vector<Job>& jobs) {
    std::vector<Files> products(jobs.size());
    std::vector<std::string> errors(jobs.size());
    // Each job writes to its own slot, so no lock is needed here. A failure does not stop the
    // others, and the report names all that failed, in job order.
    ForEachInParallel(jobs.size(), [&](size_t index) {
        try {
            products[index] = ProductsOf(jobs[index]);
        } catch (const std::exception& error) {
            errors[index] = Format("{}: {}", jobs[index].Name, error.what());
        }
    });

    std::string report;
    for (const std::string& error : errors)
        if (!error.empty())
            report += (report.empty() ? "" : "\n") + error;
    if (!report.empty())
        Fail("{}", report);

    // Reached only if no job failed. Adding happens on the calling thread, since the map is not
    // guarded.
    for (Files& files : products)
        for (File& file : files)
            Add(std::move(file));
}

void Workspace::WriteTo(const fs::path& folder) const {
    const auto written = ReadLedger(folder);
    // Emptied first, so that after an interruption everything is written again.
    std::string ledger;
    // Has to be asked before the next line, which creates the ledger, and the folder too if it is
    // missing.
    const bool ours = fs::exists(folder / Ledger);
    WriteAll(folder / Ledger, ledger);

    // Collected first and removed afterwards, so that the folder does not change while it is being
    // walked.
    std::set<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (ours && entry.is_regular_file() && !_files.contains(entry.path().lexically_relative(folder)))
            stale.insert(entry);
    // The ledger is not among the workspace's files and would otherwise count as stale.
    stale.erase(folder / Ledger);
    for (const fs::path& path : stale)
        fs::remove(path);

    for (const auto& [path, file] : _files) {
        const auto before = written.find(path);
        // A file is skipped if its digest is the one in the old ledger and it still exists; its
        // contents on disk are not compared.
        if (before == written.end() || before->second != file.Digest() || !fs::exists(folder / path))
            WriteAll(folder / path, file.Bytes());
        ledger += Format("{} {}\n", file.Digest(), path);
    }
    WriteAll(folder / Ledger, ledger);
}

} // namespace packer
