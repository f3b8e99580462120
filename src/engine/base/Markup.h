#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An XML element that remembers where it was written, so that every complaint about it names file and line.
class Markup {
public:
    struct Attribute {
        std::string Name;
        std::string Value;
        mutable bool WasRead = false;
    };

    /// The root element of `text`. Throws on malformed XML.
    static Markup Parse(std::string_view text, std::string_view file);

    std::string Tag;
    std::vector<Attribute> Attributes;
    std::vector<Markup> Children;
    /// The character data directly inside the element.
    std::string Text;
    /// "file:line".
    std::string Where;
    /// The tag that was written there, where a piece of the kit took its place.
    std::string WrittenTag;

    /// An attribute's text, or null.
    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::string& Require(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    void Erase(std::string_view name);

    /// Reads an attribute into `value`, which stays as it is when there is none. A malformed one throws.
    /// Numbers are separated by spaces or commas: a `Vec2` is "x y" or one number for both, `Insets` are "all",
    /// "horizontal vertical" or "left top right bottom". A colour is "#rrggbb" or "#rrggbbaa".
    /// Names of a `NAMED_ENUM` are matched without regard to case.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const std::string* text = Find(name);
        if (text && !Convert(*text, value))
            Fail(std::string(name) + "=\"" + *text + "\" is not a valid value");
        return text != nullptr;
    }

    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        Read(name, fallback);
        return fallback;
    }
    std::string Get(std::string_view name, const char* fallback = "") const { return Get<std::string>(name, fallback); }

    /// Throws `message`, headed by file, line and tag.
    [[noreturn]] void Fail(std::string_view message) const;
    /// Throws if there is an attribute that nobody has asked for: most likely a typing error.
    void RejectUnread() const;

    static bool Convert(std::string_view text, std::string& value);
    static bool Convert(std::string_view text, bool& value);
    static bool Convert(std::string_view text, int& value);
    static bool Convert(std::string_view text, float& value);
    static bool Convert(std::string_view text, Vec2& value);
    static bool Convert(std::string_view text, Vec3& value);
    static bool Convert(std::string_view text, Insets& value);
    static bool Convert(std::string_view text, Color& value);
    static bool Convert(std::string_view text, std::vector<float>& values);
    static bool Convert(std::string_view text, std::vector<std::string>& words);

    /// Any type with a static `TryParse`, such as `AnimationCurve`.
    template <class T>
        requires requires(std::string_view text) { T::TryParse(text); }
    static bool Convert(std::string_view text, T& value) {
        auto parsed = T::TryParse(text);
        if (parsed)
            value = std::move(*parsed);
        return parsed.has_value();
    }

    template <NamedEnum E>
    static bool Convert(std::string_view text, E& value) {
        const auto parsed = ParseEnum<E>(text, true);
        value = parsed.value_or(value);
        return parsed.has_value();
    }
};
