/*
 * Chooses the storage by length alone, so the characters are not checked, and hands the text out
 * through one view whichever form holds it.
 */
#include "core/collections/HashText.h"

#include "engine/json/JsonMapper.h"

#include <algorithm>

std::string_view HashText::View() const {
    if (const auto* chars = std::get_if<std::array<char, InPlace>>(&_text))
        return {chars->data(), chars->size()};
    return std::get<std::string>(_text);
}

void HashText::Assign(std::string_view text) {
    if (text.size() == InPlace) {
        std::array<char, InPlace> chars;
        std::ranges::copy(text, chars.begin());
        _text = chars;
    } else {
        _text = std::string(text);
    }
}

Json HashText::ToJson() const {
    return View();
}

bool HashText::ReadJson(const Json& json) {
    // Reads into a copy, so a failed read leaves the held text unchanged.
    std::string text = Value();
    if (!::ReadJson(json, text))
        return false;
    Assign(text);
    return true;
}
