/*
 * Splits a comma-separated list into keys in order of time, and leaves the values as words for the
 * caller to interpret. The words are views, so the text must outlive the keys.
 */
#include "engine/animation/KeyText.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"

std::vector<KeyText> KeyText::ParseList(std::string_view text) {
    std::vector<KeyText> keys;
    for (const std::string_view written : Split(text, ',')) {
        const size_t colon = written.find(':');
        const auto time = Strings::Words(written.substr(0, colon));
        // Without a colon the whole entry was taken for the time, so that case needs its own test.
        if (colon == std::string_view::npos || time.size() != 1)
            Fail("the key \"{}\" does not read time:value", written);

        KeyText key{Number(time[0]), Strings::Words(written.substr(colon + 1))};
        if (key.Words.empty())
            Fail("the key \"{}\" has no value", written);
        // Equal times are allowed.
        if (!keys.empty() && key.Time < keys.back().Time)
            Fail("the key \"{}\" is earlier than the one before it", written);
        // An easing counts only behind a value: "1:0 InQuad" arrives with InQuad, but in
        // "1:Linear" the word is the value.
        if (const auto ease = ParseEnum<Ease>(key.Words.back()); ease && key.Words.size() > 1) {
            key.Arrival = *ease;
            key.Words.pop_back();
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

float KeyText::Number(std::string_view word) {
    const auto number = ParseFloat(word);
    if (!number)
        Fail("\"{}\" is not a number", word);
    return *number;
}
