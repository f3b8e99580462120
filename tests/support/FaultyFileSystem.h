#pragma once

#include "engine/system/DiskFileSystem.h"

/// The real disk, with trouble on demand.
class FaultyFileSystem : public DiskFileSystem {
public:
    /// After this many further writes, flushes, renames and deletions all of them fail, as if the power had gone.
    /// The write that it cuts short leaves half of its bytes.
    std::optional<int> StepsLeft;
    /// Writes leave half of their bytes and fail; everything else works.
    bool DiskFull = false;

    void Write(const std::string& path, std::string_view bytes) override {
        if (DiskFull || StepsLeft == 0)
            DiskFileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Step();
        if (DiskFull)
            throw FileError("No space left on device");
        DiskFileSystem::Write(path, bytes);
    }
    void Flush(const std::string& path) override {
        Step();
        DiskFileSystem::Flush(path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Step();
        DiskFileSystem::Rename(from, to);
    }
    void Delete(const std::string& path) override {
        Step();
        DiskFileSystem::Delete(path);
    }

private:
    void Step() {
        if (StepsLeft && --*StepsLeft < 0)
            throw FileError("The power has gone");
    }
};
