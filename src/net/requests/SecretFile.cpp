#include "net/requests/SecretFile.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Sha256.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/KeyFolder.h"
#include "engine/system/PersistentFolder.h"

#include <random>

REGISTER_SERVICE(SecretFile);

namespace {

constexpr std::string_view Mark = "sealed1:";
constexpr size_t NonceBytes = 16;
constexpr size_t TagBytes = 16;

std::string RandomBytes(size_t count) {
    std::random_device entropy;
    std::string bytes;
    while (bytes.size() < count) {
        const uint32_t word = entropy();
        for (int shift = 0; shift < 32 && bytes.size() < count; shift += 8)
            bytes += static_cast<char>(word >> shift);
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes)
        hex += Format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        int value = 0;
        for (const char c : hex.substr(i, 2)) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

/// SHA-256 in counter mode: the key and the nonce give every block of the stream.
std::string Crypt(std::string_view key, std::string_view nonce, std::string_view text) {
    std::string out(text);
    std::string block;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % 32 == 0)
            block = Sha256::Digest(Format("{}{}{}", key, nonce, i / 32));
        out[i] = static_cast<char>(out[i] ^ block[i % 32]);
    }
    return out;
}

std::string Tag(std::string_view key, std::string_view nonce, std::string_view cipher) {
    return Sha256::Digest(Format("tag{}{}{}", key, nonce, cipher)).substr(0, TagBytes);
}

} // namespace

std::string SecretFile::Seal(std::string_view key, std::string_view secret, std::string_view nonce) {
    const std::string cipher = Crypt(key, nonce, secret);
    return Format("{}{}{}{}", Mark, ToHex(nonce), ToHex(cipher), ToHex(Tag(key, nonce, cipher)));
}

std::optional<std::string> SecretFile::Open(std::string_view key, std::string_view sealed) {
    if (!sealed.starts_with(Mark))
        return std::nullopt;
    const std::optional<std::string> bytes = FromHex(sealed.substr(Mark.size()));
    if (!bytes || bytes->size() < NonceBytes + TagBytes)
        return std::nullopt;
    const std::string_view all = *bytes;
    const std::string_view nonce = all.substr(0, NonceBytes);
    const std::string_view cipher = all.substr(NonceBytes, all.size() - NonceBytes - TagBytes);
    if (Tag(key, nonce, cipher) != all.substr(all.size() - TagBytes))
        return std::nullopt;
    return Crypt(key, nonce, cipher);
}

std::optional<std::string> SecretFile::Read(std::string_view name) {
    const std::string path = _folder->PathOf(name);
    try {
        if (!_files->Exists(path))
            return std::nullopt;
        std::string text(Strings::Trim(_files->Read(path)));
        if (!text.starts_with(Mark)) {
            // The older form, in the clear: taken once, and sealed.
            Write(name, text);
            return text;
        }
        std::optional<std::string> secret = Open(Key(), text);
        if (!secret)
            Log::Warning("A secret of the data folder was sealed with another key");
        return secret;
    } catch (const FileError&) {
        // The file's name, which the error holds, is no secret.
        Log::Warning("A secret of the data folder could not be read");
        return std::nullopt;
    }
}

bool SecretFile::Exists(std::string_view name) {
    return _files->Exists(_folder->PathOf(name));
}

void SecretFile::Write(std::string_view name, std::string_view secret) {
    const std::string path = _folder->PathOf(name);
    _files->CreateFolder(path.substr(0, path.rfind('/')));
    _files->WriteAtomically(path, Seal(Key(), secret, RandomBytes(NonceBytes)));
}

void SecretFile::Remove(std::string_view name) {
    const std::string path = _folder->PathOf(name);
    try {
        if (_files->Exists(path))
            _files->Delete(path);
    } catch (const FileError&) {
        Log::Warning("A secret of the data folder could not be removed");
    }
}

const std::string& SecretFile::Key() {
    if (!_key.empty())
        return _key;
    // One key for the user's installs, so that a data folder that is moved or copied on this machine still opens.
    const std::string path = _keys->Path() + "/install.key";
    if (_files->Exists(path))
        if (std::optional<std::string> key = FromHex(Strings::Trim(_files->Read(path))); key && key->size() == 32)
            return _key = std::move(*key);
    const std::string key = RandomBytes(32);
    _files->CreateFolder(_keys->Path());
    _files->WriteAtomically(path, ToHex(key));
    return _key = key;
}
