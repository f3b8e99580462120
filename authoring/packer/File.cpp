/*
 * Reads, writes and hashes whole files, and builds the File values that carry either their bytes
 * or a place on disk to read them from.
 */
#include "authoring/packer/File.h"

#include "engine/base/Format.h"

#include <fstream>

#include <glib.h>
#include <unistd.h>

namespace packer {

std::string DigestOf(std::string_view bytes) {
    const std::unique_ptr<char, decltype(&g_free)> digits(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return digits.get();
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::string bytes(stream ? std::filesystem::file_size(path) : 0, '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        Fail("cannot read {}", path.string());
    return bytes;
}

void WriteAll(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The draft lies in the target's own folder, so the rename replaces the target in one step.
    // The thread's id keeps parallel writers of one path from sharing a draft.
    const std::string draft = Format("{}.{}.draft", path.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream)
        Fail("cannot write {}", path.string());
    std::filesystem::rename(draft, path);
}

// Members are initialised in the order of their declaration, which has the digest before the
// bytes: it must be computed before they are moved away.
File::File(std::string path, std::string bytes)
    : _path(std::move(path)), _digest(DigestOf(bytes)), _bytes(std::make_shared<std::string>(std::move(bytes))) {}

File::File(std::string path, std::filesystem::path location, std::string digest)
    : _path(std::move(path)), _digest(std::move(digest)), _location(std::move(location)) {}

File File::MovedTo(std::string path) const {
    File moved = *this;
    moved._path = std::move(path);
    return moved;
}

} // namespace packer
