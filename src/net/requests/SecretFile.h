#pragma once

#include "engine/di/Inject.h"
#include "platform/backend/ISecretStore.h"

#include <optional>
#include <string>
#include <string_view>

class IFileSystem;
class KeyFolder;
class PersistentFolder;

/// The device's small secrets as they lie in its data folder: encrypted with a key of this install, which lies apart,
/// in the key folder, so that a copy of the data folder gives none of them away. A file in the clear, or sealed the
/// earlier way, as older games wrote it, is read once and written again in the sealed form. The key, the secrets and
/// their folders are this account's alone.
///
/// The desktop has no store of its own for secrets, so this is as far as it goes: someone who can read both folders
/// can read the secrets.
class SecretFile final : public ISecretStore {
public:
    /// The secret in the file of the data folder; nothing when there is none, or when it cannot be read.
    std::optional<std::string> Read(std::string_view name) override;
    /// Atomically. Throws a `FileError`.
    void Write(std::string_view name, std::string_view secret) override;
    void Remove(std::string_view name) override;
    /// Whether the data folder has the file, readable or not.
    bool Exists(std::string_view name);

    /// The sealed form (AES-256-GCM) and back, with a key of 32 bytes and a nonce of 12 that is never used twice;
    /// `Open` gives nothing for a text that this key did not seal, or that was changed since.
    static std::string Seal(std::string_view key, std::string_view secret, std::string_view nonce);
    static std::optional<std::string> Open(std::string_view key, std::string_view sealed);

private:
    /// Made at the first use.
    const std::string& Key();
    /// Seals an opened secret of an earlier form again, as far as the folder lets it.
    void Reseal(std::string_view name, const std::string& secret);

    Inject<IFileSystem> _files;
    Inject<PersistentFolder> _folder;
    Inject<KeyFolder> _keys;
    std::string _key;
};
