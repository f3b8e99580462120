/*
 * Keeps header fields in a list with one entry for each name, and words a response's failure for
 * the log.
 */
#include "engine/net/Http.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace {

// The unsigned type matters: as a signed char, a UTF-8 byte above 0x7f would be negative and count
// as a control character. Tabs are allowed.
bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; });
}

} // namespace

HttpHeaders::HttpHeaders(std::initializer_list<Field> fields) {
    for (const auto& [name, value] : fields)
        Set(name, value);
}

void HttpHeaders::Set(std::string name, std::string value) {
    if (HasControlCharacter(name) || HasControlCharacter(value)) {
        Log::Warning("An HTTP header with a control character was left out");
        return;
    }
    const auto known =
        std::ranges::find_if(_fields, [&](const Field& f) { return Strings::EqualIgnoringCase(f.first, name); });
    // A known field keeps its place and its first spelling: setting `accept` after `Accept`
    // changes the value alone.
    if (known != _fields.end())
        known->second = std::move(value);
    else
        _fields.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [key, value] : _fields) {
        if (Strings::EqualIgnoringCase(key, name))
            return value;
    }
    return std::nullopt;
}

std::string HttpResponse::Error() const {
    if (Status == 0)
        return TransportError;
    return Succeeded() ? "" : Format("HTTP {}", Status);
}
