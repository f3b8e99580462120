#include "net/requests/SecretFile.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Sha256.h"
#include "engine/base/Strings.h"
#include "engine/di/Service.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/KeyFolder.h"
#include "engine/system/PersistentFolder.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <sys/random.h>

REGISTER_SERVICE(SecretFile, ISecretStore);

namespace {

/// AES-256-GCM: a nonce of 12 bytes, then the cipher text, then the full tag.
constexpr std::string_view Mark = "sealed2:";
constexpr size_t NonceBytes = 12;
constexpr size_t TagBytes = 16;
constexpr size_t KeyBytes = 32;

/// The form of earlier versions, which is only opened, to be sealed again.
constexpr std::string_view OldMark = "sealed1:";
constexpr size_t OldNonceBytes = 16;
constexpr size_t OldTagBytes = 16;

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    for (size_t filled = 0; filled < count;) {
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw FileError("The system gave no random bytes for a secret");
        filled += static_cast<size_t>(got);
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

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Encrypts or decrypts `text` whole; decrypting checks `tag`, and encrypting fills it. Nothing when it fails.
std::optional<std::string> Gcm(bool encrypt, std::string_view key, std::string_view nonce, std::string_view text,
                               std::string& tag) {
    if (key.size() != KeyBytes || nonce.size() != NonceBytes || (!encrypt && tag.size() != TagBytes))
        return std::nullopt;
    gcm_aes256_ctx context;
    gcm_aes256_set_key(&context, Bytes(key));
    gcm_aes256_set_iv(&context, NonceBytes, Bytes(nonce));
    std::string out(text.size(), '\0');
    std::string computed(TagBytes, '\0');
    if (encrypt)
        gcm_aes256_encrypt(&context, text.size(), Bytes(out), Bytes(text));
    else
        gcm_aes256_decrypt(&context, text.size(), Bytes(out), Bytes(text));
    gcm_aes256_digest(&context, TagBytes, Bytes(computed));
    // The key schedule is no one else's business once the work is done.
    explicit_bzero(&context, sizeof context);
    if (encrypt) {
        tag = std::move(computed);
        return out;
    }
    if (!memeql_sec(computed.data(), tag.data(), TagBytes))
        return std::nullopt;
    return out;
}

/// The earlier form: SHA-256 in counter mode, with a tag of the same hash.
std::string OldCrypt(std::string_view key, std::string_view nonce, std::string_view text) {
    std::string out(text);
    std::string block;
    for (size_t i = 0; i < out.size(); ++i) {
        if (i % 32 == 0)
            block = Sha256::Digest(Format("{}{}{}", key, nonce, i / 32));
        out[i] = static_cast<char>(out[i] ^ block[i % 32]);
    }
    return out;
}

std::optional<std::string> OpenOld(std::string_view key, std::string_view sealed) {
    const std::optional<std::string> bytes = FromHex(sealed.substr(OldMark.size()));
    if (!bytes || bytes->size() < OldNonceBytes + OldTagBytes)
        return std::nullopt;
    const std::string_view all = *bytes;
    const std::string_view nonce = all.substr(0, OldNonceBytes);
    const std::string_view cipher = all.substr(OldNonceBytes, all.size() - OldNonceBytes - OldTagBytes);
    const std::string tag = Sha256::Digest(Format("tag{}{}{}", key, nonce, cipher)).substr(0, OldTagBytes);
    if (!memeql_sec(tag.data(), all.substr(all.size() - OldTagBytes).data(), OldTagBytes))
        return std::nullopt;
    return OldCrypt(key, nonce, cipher);
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

} // namespace

std::string SecretFile::Seal(std::string_view key, std::string_view secret, std::string_view nonce) {
    std::string tag;
    const std::optional<std::string> cipher = Gcm(true, key, nonce, secret, tag);
    if (!cipher)
        throw FileError("A secret could not be sealed");
    return Format("{}{}{}{}", Mark, ToHex(nonce), ToHex(*cipher), ToHex(tag));
}

std::optional<std::string> SecretFile::Open(std::string_view key, std::string_view sealed) {
    if (!sealed.starts_with(Mark))
        return std::nullopt;
    const std::optional<std::string> bytes = FromHex(sealed.substr(Mark.size()));
    if (!bytes || bytes->size() < NonceBytes + TagBytes)
        return std::nullopt;
    const std::string_view all = *bytes;
    std::string tag(all.substr(all.size() - TagBytes));
    return Gcm(false, key, all.substr(0, NonceBytes), all.substr(NonceBytes, all.size() - NonceBytes - TagBytes), tag);
}

std::optional<std::string> SecretFile::Read(std::string_view name) {
    const std::string path = _folder->PathOf(name);
    try {
        if (!_files->Exists(path))
            return std::nullopt;
        std::string text(Strings::Trim(_files->Read(path)));
        if (text.starts_with(OldMark)) {
            // Sealed the earlier way: opened once, and sealed again.
            std::optional<std::string> secret = OpenOld(Key(), text);
            if (!secret) {
                Log::Warning("A secret of the data folder was sealed with another key");
                return std::nullopt;
            }
            Reseal(name, *secret);
            return secret;
        }
        if (!text.starts_with(Mark)) {
            // The oldest form, in the clear: taken once, and sealed.
            Reseal(name, text);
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

void SecretFile::Reseal(std::string_view name, const std::string& secret) {
    // A secret that was read stays the device's even when it cannot be sealed anew now: the next read tries again.
    try {
        Write(name, secret);
    } catch (const FileError&) {
        Log::Warning("A secret of the data folder could not be sealed anew");
    }
}

bool SecretFile::Exists(std::string_view name) {
    return _files->Exists(_folder->PathOf(name));
}

void SecretFile::Write(std::string_view name, std::string_view secret) {
    const std::string path = _folder->PathOf(name);
    // The folder first: while it is open to nobody else, nobody else can open a file in it.
    _files->CreateFolder(FolderOf(path));
    _files->MakePrivate(FolderOf(path));
    _files->WriteAtomically(path, Seal(Key(), secret, RandomBytes(NonceBytes)), FileAccess::Private);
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
    _files->CreateFolder(_keys->Path());
    _files->MakePrivate(_keys->Path());
    if (_files->Exists(path))
        if (std::optional<std::string> key = FromHex(Strings::Trim(_files->Read(path)));
            key && key->size() == KeyBytes) {
            // Earlier versions left the key readable by every account.
            _files->MakePrivate(path);
            return _key = std::move(*key);
        }
    const std::string key = RandomBytes(KeyBytes);
    _files->WriteAtomically(path, ToHex(key), FileAccess::Private);
    return _key = key;
}
