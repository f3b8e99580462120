#include "engine/json/Json.h"
#include "engine/json/JsonCheck.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Utf8.h"

#include <algorithm>
#include <deque>
#include <span>
#include <unordered_map>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

/// Assembles a value from the events of RapidJSON's reader, which stops when one of them returns false.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    Json TakeResult() { return std::move(_result); }
    /// Why the builder stopped the reader, if it did.
    const char* Refusal() const { return _refusal; }

    bool Null() { return Place({}); }
    bool Bool(bool value) { return Place(value); }
    bool String(const char* text, unsigned length, bool) { return Place(std::string(text, length)); }
    bool StartObject() { return Open(Json::Object()); }
    bool StartArray() { return Open(Json::Array()); }
    bool EndObject(unsigned) { return Close(); }
    bool EndArray(unsigned) { return Close(); }

    bool RawNumber(const char* digits, unsigned length, bool) {
        if (const auto whole = ParseLong({digits, length}))
            return Place(*whole);
        if (const auto real = ParseDouble({digits, length}))
            return Place(*real);
        return Refuse("A number is out of range.");
    }

    /// A repeated key's later value wins, at the place of its first.
    bool Key(const char* text, unsigned length, bool) {
        Level& level = _open.back();
        const std::string_view key = AsWritten({text, length});
        const std::span<const std::string_view> seen(_keys.data() + level.FirstKey, _keys.size() - level.FirstKey);
        size_t position = 0;
        if (seen.size() < SearchedKeys) {
            position = size_t(std::ranges::find(seen, key) - seen.begin());
        } else {
            if (level.Positions.empty())
                for (size_t index = 0; index < seen.size(); ++index)
                    level.Positions.emplace(seen[index], index);
            position = level.Positions.try_emplace(key, seen.size()).first->second;
        }
        if (position == seen.size()) {
            _keys.push_back(key);
            level.Value._members.push_back({std::string(key), {}});
        }
        level.Position = position;
        return true;
    }

private:
    /// The key as it will be written: what is no UTF-8 in it stands for U+FFFD, as it does in any text written. Two
    /// keys that differ only there are one key, here as in the text written, which reads back as it was.
    std::string_view AsWritten(std::string_view key) {
        if (std::ranges::all_of(key, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
            return key;
        std::string written;
        for (std::string_view rest = key; !rest.empty();)
            Utf8::Append(written, Utf8::Take(rest));
        return written == key ? key : _writtenKeys.emplace_back(std::move(written));
    }

    /// Up to this many members, a key is looked for among them; beyond, in a map of their positions.
    static constexpr size_t SearchedKeys = 16;

    struct Level {
        Json Value;
        /// Where the keys of this object begin in `_keys`.
        size_t FirstKey = 0;
        /// For a large object only.
        std::unordered_map<std::string_view, size_t> Positions;
        size_t Position = 0;
    };

    bool Open(Json container) {
        if (_open.size() == Json::MaxDepth)
            return Refuse("The values nest too deeply.");
        _open.push_back({std::move(container), _keys.size()});
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back().Value);
        _keys.resize(_open.back().FirstKey);
        _open.pop_back();
        return Place(std::move(container));
    }

    bool Place(Json value) {
        if (_open.empty())
            _result = std::move(value);
        else if (Level& level = _open.back(); level.Value.IsArray())
            level.Value.Add(std::move(value));
        else
            level.Value._members[level.Position].Value = std::move(value);
        return true;
    }

    bool Refuse(const char* reason) {
        _refusal = reason;
        return false;
    }

    std::vector<Level> _open;
    /// The keys of the open objects, in the text parsed in place, innermost last.
    std::vector<std::string_view> _keys;
    /// The keys that are written otherwise than they were read, which `_keys` points into.
    std::deque<std::string> _writtenKeys;
    Json _result;
    const char* _refusal = nullptr;
};

namespace {

/// Follows the reader as the builder does, refusing what it refuses, and keeps nothing.
class JsonChecker : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonChecker> {
public:
    const char* Refusal() const { return _refusal; }

    bool Default() { return true; }
    bool StartObject() { return Open(); }
    bool StartArray() { return Open(); }
    bool EndObject(unsigned) { return Close(); }
    bool EndArray(unsigned) { return Close(); }

    bool RawNumber(const char* digits, unsigned length, bool) {
        if (ParseLong({digits, length}) || ParseDouble({digits, length}))
            return true;
        _refusal = "A number is out of range.";
        return false;
    }

private:
    bool Open() {
        if (_depth == Json::MaxDepth) {
            _refusal = "The values nest too deeply.";
            return false;
        }
        ++_depth;
        return true;
    }

    bool Close() {
        --_depth;
        return true;
    }

    int _depth = 0;
    const char* _refusal = nullptr;
};

/// Whether the text holds one value, and why not. `TryParse` takes the answer without a throw: the start tries texts
/// that are often missing or empty, and each exception reads the program's unwinding tables into memory.
template <class Handler>
bool Read(std::string_view text, Handler& handler, std::string* refusal) {
    // Parsed in place, so the keys that the builder sees stay valid to the end.
    std::string buffer(Utf8::WithoutByteOrderMark(text));
    rapidjson::InsituStringStream stream(buffer.data());
    const auto result = rapidjson::Reader().Parse < rapidjson::kParseInsituFlag |
                        rapidjson::kParseNumbersAsStringsFlag > (stream, handler);
    if (result.IsError()) {
        if (refusal) {
            const char* reason = handler.Refusal() ? handler.Refusal() : rapidjson::GetParseError_En(result.Code());
            *refusal = Format("Invalid JSON at byte {}: {}", result.Offset(), reason);
        }
        return false;
    }
    if (stream.Tell() != buffer.size()) {
        if (refusal)
            *refusal = Format("Invalid JSON at byte {}: A zero byte follows the value.", stream.Tell());
        return false;
    }
    return true;
}

std::optional<Json> ParseOrRefuse(std::string_view text, std::string* refusal) {
    JsonBuilder builder;
    if (!Read(text, builder, refusal))
        return std::nullopt;
    return builder.TakeResult();
}

} // namespace

Json Json::Parse(std::string_view text) {
    std::string refusal;
    std::optional<Json> value = ParseOrRefuse(text, &refusal);
    if (!value)
        throw JsonError(refusal);
    return std::move(*value);
}

void CheckJson(std::string_view text) {
    JsonChecker checker;
    if (std::string refusal; !Read(text, checker, &refusal))
        throw JsonError(refusal);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    return ParseOrRefuse(text, nullptr);
}
