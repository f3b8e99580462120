#pragma once

#include "engine/di/Inject.h"

#include <string>

class SecretFile;

/// The secret that the server gave this device at the first contact, by which it knows that a request comes from the
/// device's own player. It lies sealed (`SecretFile`) beside the device's id, which a wipe of the game's data leaves
/// alone, and it is never logged or shown.
///
/// A device that has none, such as one that played before there were secrets, sends none and is given one.
class DeviceSecret {
public:
    /// In every request, and in the answer that gives a new one.
    static constexpr const char* Header = "X-Spinner-Secret";

    void OnInjected();

    /// Empty until the server has given one.
    const std::string& Value() const { return _value; }
    /// The data folder holds a secret that this install cannot read, as when the folder was copied from another
    /// machine: the server that knows it refuses the device until it forgets it.
    bool IsLost() const { return _lost; }
    /// Saves and uses the secret that the game's own server has given in place of the lost one.
    void ReplaceLost(const std::string& secret);
    /// Saves and then uses a secret that the answer to a request sent with `sentWith` brings. A late answer to a
    /// request that was sent with an older secret, or none, cannot replace a newer one.
    void Adopt(const std::string& issued, const std::string& sentWith);

    static constexpr const char* FileName = "Device/secret";

private:
    Inject<SecretFile> _file;
    std::string _value;
    bool _lost = false;
};
