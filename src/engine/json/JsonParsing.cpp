#include "engine/json/Json.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Utf8.h"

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

    bool Key(const char* text, unsigned length, bool) {
        Level& level = _open.back();
        const auto [entry, isNew] = level.Positions.try_emplace({text, length}, level.Value.Size());
        if (isNew)
            level.Value._members.push_back({std::string(text, length), {}});
        level.Position = entry->second;
        return true;
    }

private:
    struct Level {
        Json Value;
        /// Finds a repeated key, whose later value wins, without searching all members for each.
        std::unordered_map<std::string_view, size_t> Positions;
        size_t Position = 0;
    };

    bool Open(Json container) {
        if (_open.size() == Json::MaxDepth)
            return Refuse("The values nest too deeply.");
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back().Value);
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
    Json _result;
    const char* _refusal = nullptr;
};

Json Json::Parse(std::string_view text) {
    // Parsed in place, so the keys that the builder sees stay valid to the end.
    std::string buffer(Utf8::WithoutByteOrderMark(text));
    rapidjson::InsituStringStream stream(buffer.data());
    JsonBuilder builder;
    const auto result = rapidjson::Reader().Parse < rapidjson::kParseInsituFlag |
                        rapidjson::kParseNumbersAsStringsFlag > (stream, builder);
    if (result.IsError()) {
        const char* reason = builder.Refusal() ? builder.Refusal() : rapidjson::GetParseError_En(result.Code());
        throw JsonError(Format("Invalid JSON at byte {}: {}", result.Offset(), reason));
    }
    if (stream.Tell() != buffer.size())
        throw JsonError(Format("Invalid JSON at byte {}: A zero byte follows the value.", stream.Tell()));
    return builder.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}
