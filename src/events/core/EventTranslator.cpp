/*
 * Translates between event types and names made of a prefix and the type's number. The way back
 * searches a longer name for that pattern, and gives nothing when there is none.
 */
#include "events/core/EventTranslator.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"

#include <cctype>

namespace {

constexpr std::string_view EventBundlePrefix = "event_";

} // namespace

std::optional<StringHash> EventTranslator::DoTranslate(const TlEventType& key) const {
    if (key == TlEventType::None)
        return std::nullopt;
    return Format("{}{}", EventBundlePrefix, static_cast<int>(key));
}

/// The first "event_" that digits follow may stand anywhere in the name.
std::optional<TlEventType> EventTranslator::DoReverseTranslate(const StringHash& name) const {
    const std::string_view text = name.Value();
    // Moves on by one character after a prefix without digits: in "event_event_7" the first match
    // is followed by a letter, and the second gives 7.
    for (size_t start = text.find(EventBundlePrefix); start != text.npos;
         start = text.find(EventBundlePrefix, start + 1)) {
        const size_t digits = start + EventBundlePrefix.size();
        size_t end = digits;
        // The cast matters because isdigit is undefined for negative char values.
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        if (end == digits)
            continue;
        const auto number = ParseInt(text.substr(digits, end - digits));
        // The first run of digits decides: if it does not parse as a number, later matches are not
        // tried.
        return number ? std::optional(static_cast<TlEventType>(*number)) : std::nullopt;
    }
    return std::nullopt;
}
