#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the device's services keep their small secrets, such as a login's token, sealed.
class ISecretStore {
public:
    virtual ~ISecretStore() = default;

    /// Nothing when there is none, or when it cannot be read.
    virtual std::optional<std::string> Read(std::string_view name) = 0;
    /// Throws a `FileError`.
    virtual void Write(std::string_view name, std::string_view secret) = 0;
    virtual void Remove(std::string_view name) = 0;
};
