/*
 * Implements file access on POSIX calls and `std::filesystem`, turning failures into `FileError`s
 * that name the action and the path. Descriptors used for reading, writing and flushing belong to
 * a scoped owner, so they close on exceptions too. Transfers loop because the system may move
 * fewer bytes than asked or be interrupted by a signal. Writing does not flush: contents are made
 * durable by `Flush`, and a new name by `Rename`.
 */
#include "engine/system/DiskFileSystem.h"

#include "engine/base/Format.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The default reads `errno` at the call, so nothing that may change it should come between the
// failed call and this one. Calls that report an `error_code` pass theirs instead.
[[noreturn]] void FailTo(std::string_view verb, const std::string& path,
                         std::error_code error = {errno, std::generic_category()}) {
    throw FileError(Format("Cannot {} {}: {}", verb, path, error.message()));
}

// Owns one descriptor. Copying is barred because two owners would close it twice, and a
// constructor that throws runs no destructor, so -1 is never closed.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_descriptor < 0)
            FailTo("open", path);
    }
    ~OpenFile() { close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace

bool DiskFileSystem::Exists(const std::string& path) const {
    return access(path.c_str(), F_OK) == 0;
}

std::string DiskFileSystem::Read(const std::string& path) const {
    const OpenFile file(path, O_RDONLY);
    const auto readSome = [&](char* into, size_t count) {
        for (;;) {
            const ssize_t read = ::read(file.Descriptor(), into, count);
            if (read >= 0)
                return size_t(read);
            if (errno != EINTR)
                FailTo("read", path);
        }
    };
    // Read straight into a string of the file's size: grown chunk by chunk, a large file was copied at every doubling
    // and kept up to twice its size.
    struct stat status{};
    std::string bytes;
    // Only a regular file's size tells how much there is to read; anything else starts empty and
    // is read by the chunks below.
    if (fstat(file.Descriptor(), &status) == 0 && S_ISREG(status.st_mode))
        bytes.resize(size_t(status.st_size));
    size_t done = 0;
    while (done < bytes.size())
        if (const size_t read = readSome(bytes.data() + done, bytes.size() - done); read > 0)
            done += read;
        else
            break;
    // Cuts off the unfilled rest if the file shrank after its size was taken.
    bytes.resize(done);
    // A file that grew meanwhile, or one whose size is not known, is read on to its end.
    char chunk[1 << 16];
    while (const size_t read = readSome(chunk, sizeof chunk))
        bytes.append(chunk, read);
    return bytes;
}

// Returns fewer bytes when the file ends early: 5 bytes from offset 8 of a 10-byte file give 2,
// and an offset past the end gives none.
std::string DiskFileSystem::ReadRange(const std::string& path, uint64_t offset, size_t count) const {
    const OpenFile file(path, O_RDONLY);
    std::string bytes(count, '\0');
    size_t done = 0;
    while (done < count) {
        const ssize_t read = pread(file.Descriptor(), bytes.data() + done, count - done, off_t(offset + done));
        if (read > 0)
            done += size_t(read);
        else if (read == 0)
            break;
        else if (errno != EINTR)
            FailTo("read", path);
    }
    bytes.resize(done);
    return bytes;
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename());
    // A folder that does not exist counts as empty.
    if (error && error != std::errc::no_such_file_or_directory)
        FailTo("list", folder, error);
    // The order in which a directory is iterated is unspecified, so sorting makes the result
    // repeatable.
    std::ranges::sort(names);
    return names;
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    // Opening empties an existing file at once, so a failure further on leaves it cut short. To
    // keep the old contents until the new are complete, write under another name, flush that and
    // rename it.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t count = write(file.Descriptor(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            FailTo("write", path);
    }
}

void DiskFileSystem::Flush(const std::string& path) {
    // A descriptor open for reading will do, since `fsync` flushes the file and not just what this
    // descriptor wrote.
    if (fsync(OpenFile(path, O_RDONLY).Descriptor()) != 0)
        FailTo("flush", path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0)
        FailTo("replace", to);
    // The new name is durable only once its folder is. Not every file system can flush a folder, and the rename has
    // happened either way, so this is no failure.
    const auto folder = std::filesystem::path(to).parent_path() / ".";
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

void DiskFileSystem::Delete(const std::string& path) {
    std::error_code error;
    // Removes a folder with all it holds; a path that does not exist is no error.
    std::filesystem::remove_all(path, error);
    if (error)
        FailTo("delete", path, error);
}

void DiskFileSystem::CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        FailTo("create the folder", path, error);
}

void DiskFileSystem::MakePrivate(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0)
        FailTo("find", path);
    // A folder also needs the execute bit, without which its owner could not enter it: 0700
    // against 0600 for a file.
    if (chmod(path.c_str(), S_ISDIR(status.st_mode) ? S_IRWXU : S_IRUSR | S_IWUSR) != 0)
        FailTo("restrict", path);
}
