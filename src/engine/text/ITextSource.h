#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Turns the text keys of templates into the player's language. Where none is bound, labels show the key.
class ITextSource {
public:
    virtual ~ITextSource() = default;

    /// Nothing for an unknown key, which is an error in the template that names it.
    virtual std::optional<std::string> FindText(std::string_view key) const = 0;
};
