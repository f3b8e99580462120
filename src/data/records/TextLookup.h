#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The translated text of a key, for the records that show one. The text table installs itself here when the game
/// starts; until then a key stands for itself.
class TextLookup {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    static void Install(Lookup lookup) { Installed() = std::move(lookup); }
    static std::string Text(std::string_view key) { return Installed() ? Installed()(key) : std::string(key); }

private:
    static Lookup& Installed() {
        static Lookup lookup;
        return lookup;
    }
};
