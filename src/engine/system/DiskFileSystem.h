/*
 * The file system that `Resources::Files` creates to read from. It overrides each pure virtual
 * operation of `IFileSystem` and adds no fields; `TryRead` and `WriteAtomically` are inherited and
 * run on these overrides.
 */
#pragma once

#include "engine/system/IFileSystem.h"

class DiskFileSystem : public IFileSystem {
public:
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path) const override;
    std::string ReadRange(const std::string& path, uint64_t offset, size_t count) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Flush(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    void MakePrivate(const std::string& path) override;
};
