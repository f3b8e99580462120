#pragma once

#include "core/math/Hashing.h"

#include <functional>
#include <string>

/// A string as a key that is hashed once, when it is made.
class StringHash {
public:
    StringHash() = default;
    StringHash(std::string value) : _hashcode(value.empty() ? 0 : Hashing::OfString(value)), _value(std::move(value)) {}
    StringHash(std::string_view value) : StringHash(std::string(value)) {}
    StringHash(const char* value) : StringHash(std::string(value)) {}

    static StringHash Empty() { return {}; }

    int Hashcode() const { return _hashcode; }
    const std::string& Value() const { return _value; }
    bool NoValue() const { return _value.empty(); }

    /// The hashes are compared first, so the order is not the alphabet's.
    auto operator<=>(const StringHash&) const = default;

private:
    int _hashcode = 0;
    std::string _value;
};

template <>
struct std::hash<StringHash> {
    size_t operator()(const StringHash& key) const noexcept { return static_cast<uint32_t>(key.Hashcode()); }
};
