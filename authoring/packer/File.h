#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// 128 bits of content hash, as 32 hexadecimal digits.
std::string DigestOf(std::string_view bytes);
std::string ReadAll(const std::filesystem::path& path);
/// Makes the folders on the way. Nobody ever sees half a file.
void WriteAll(const std::filesystem::path& path, std::string_view bytes);

/// A source or a product, under its path in the workspace. Cheap to copy.
class File {
public:
    File(std::string path, std::string bytes);
    /// A file on disk that is only read if somebody asks for its bytes.
    File(std::string path, std::filesystem::path location, std::string digest);

    const std::string& Path() const { return _path; }
    const std::string& Digest() const { return _digest; }
    std::string Bytes() const { return _bytes ? *_bytes : ReadAll(_location); }

    /// Of "art/shop/bag.svg": "art/shop" and "bag".
    std::string Folder() const { return std::filesystem::path(_path).parent_path(); }
    std::string Stem() const { return std::filesystem::path(_path).stem(); }

    File MovedTo(std::string path) const;

private:
    std::string _path;
    std::string _digest;
    std::shared_ptr<const std::string> _bytes;
    std::filesystem::path _location;
};

using Files = std::vector<File>;

} // namespace packer
