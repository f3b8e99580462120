#pragma once

#include <memory>
#include <string>

class Json;

/// A text that many rows of a table repeat, such as a folder: a row read after one with the same text shares its copy.
/// Reads as a `std::string` field does.
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string value);
    SharedText(const char* value) : SharedText(std::string(value)) {}

    const std::string& Value() const;
    bool operator==(const SharedText& other) const { return Value() == other.Value(); }

    Json ToJson() const;
    bool ReadJson(const Json& json);

private:
    std::shared_ptr<const std::string> _text;
};
