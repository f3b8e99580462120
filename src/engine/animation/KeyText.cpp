#include "engine/animation/KeyText.h"

#include "engine/base/Format.h"

#include <charconv>
#include <cmath>
#include <ranges>

std::vector<KeyText> KeyText::ParseList(std::string_view text) {
    std::vector<KeyText> keys;
    for (const auto part : std::views::split(text, ',')) {
        const std::string_view written(part.begin(), part.end());
        const size_t colon = written.find(':');
        const auto time = SplitWords(written.substr(0, colon));
        if (colon == std::string_view::npos || time.size() != 1)
            Fail("the key \"{}\" does not read time:value", written);

        KeyText key{Number(time[0]), SplitWords(written.substr(colon + 1))};
        if (key.Words.empty())
            Fail("the key \"{}\" has no value", written);
        if (!keys.empty() && key.Time < keys.back().Time)
            Fail("the key \"{}\" is earlier than the one before it", written);
        if (const auto ease = ParseEnum<Ease>(key.Words.back()); ease && key.Words.size() > 1) {
            key.Arrival = *ease;
            key.Words.pop_back();
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

float KeyText::Number(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        Fail("\"{}\" is not a number", word);
    return value;
}

std::vector<std::string_view> KeyText::SplitWords(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(Blanks); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(Blanks, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}
