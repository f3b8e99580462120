#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

class Json;

/// A version hash as a manifest's row holds it: one of 32 characters, as the packer writes them, is kept in place,
/// where a `std::string` would put it on the heap; any other text is kept as it is. Reads as a `std::string` field
/// does.
class HashText {
public:
    HashText() = default;
    HashText(std::string_view text) { Assign(text); }
    HashText(const std::string& text) { Assign(text); }
    HashText(const char* text) { Assign(text); }

    std::string_view View() const;
    std::string Value() const { return std::string(View()); }
    bool operator==(const HashText& other) const { return View() == other.View(); }

    Json ToJson() const;
    bool ReadJson(const Json& json);

private:
    static constexpr size_t InPlace = 32;

    void Assign(std::string_view text);

    std::variant<std::string, std::array<char, InPlace>> _text;
};
