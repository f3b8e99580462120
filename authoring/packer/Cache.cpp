/*
 * Stores each product under its digest, and for each job a listing of digests and paths. A file's
 * write time serves as the time of its last use: Find renews it, and the sweep goes by it.
 */
#include "authoring/packer/Cache.h"

#include "engine/base/Format.h"

#include <chrono>
#include <fstream>

namespace fs = std::filesystem;

namespace packer {
namespace {

constexpr std::chrono::days KeptFor{14};

/// Marks a file as in use. False if it is gone.
bool Touch(const fs::path& path) {
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return !error;
}

bool IsOlderThan(const fs::path& path, std::chrono::days age) {
    std::error_code error;
    const auto written = fs::last_write_time(path, error);
    // A file whose time cannot be read counts as old, so a missing "swept" marker starts a sweep.
    return error || written < fs::file_time_type::clock::now() - age;
}

} // namespace

Cache::Cache(fs::path folder) : _folder(std::move(folder)) {
    if (!IsOlderThan(_folder / "swept", std::chrono::days(1)))
        return;
    // Marked before the sweep, so that another packer starting meanwhile skips it.
    WriteAll(_folder / "swept", "");
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(_folder))
        if (IsOlderThan(entry, KeptFor))
            fs::remove(entry, ignored);
}

std::optional<Files> Cache::Find(const std::string& key) const {
    const fs::path listing = _folder / (key + ".job");
    if (!Touch(listing))
        return std::nullopt;
    Files products;
    std::ifstream lines(listing);
    for (std::string digest, path; lines >> digest >> std::ws && std::getline(lines, path);) {
        // One missing product makes the whole job a miss.
        if (!Touch(_folder / digest))
            return std::nullopt;
        products.emplace_back(path, _folder / digest, digest);
    }
    return products;
}

Files Cache::Store(const std::string& key, const Files& products) const {
    Files stored;
    std::string listing;
    for (const File& product : products) {
        WriteAll(_folder / product.Digest(), product.Bytes());
        stored.emplace_back(product.Path(), _folder / product.Digest(), product.Digest());
        listing += Format("{} {}\n", product.Digest(), product.Path());
    }
    // Written last, so that a store cut short leaves no new listing that names absent products.
    WriteAll(_folder / (key + ".job"), listing);
    return stored;
}

} // namespace packer
