#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An XML element that remembers where it was written, so that every complaint about it names file and line.
/// Thousands of them live as long as the objects made from them, so each holds little: its tag, the attributes' names
/// and values and its file are words kept once for the whole program.
class Markup {
public:
    /// A text that recurs all through the templates, such as a tag, an attribute's name or value or a file's name:
    /// each is kept once, for as long as the program runs, and two words are the same if their texts are.
    class Word {
    public:
        Word() = default;
        explicit Word(std::string_view text);

        const std::string& Text() const;
        std::string_view View() const { return Text(); }
        operator std::string_view() const { return Text(); }
        std::string String() const { return Text(); }
        bool empty() const { return _index == 0; }
        size_t size() const { return Text().size(); }
        char operator[](size_t index) const { return Text()[index]; }

        friend bool operator==(Word a, Word b) { return a._index == b._index; }
        friend bool operator==(Word a, std::string_view b) { return a.Text() == b; }

    private:
        /// Its place among all words, where 0 is the empty one: half the size of a pointer.
        uint32_t _index = 0;
    };

    /// Where an element was written: "file:line" when printed, "" when it was made elsewhere.
    struct Place {
        Word File;
        int Line = 0;

        std::string String() const;
        operator std::string() const { return String(); }
        bool empty() const { return File.empty() && Line == 0; }
        friend bool operator==(const Place&, const Place&) = default;
    };

    struct Attribute {
        Word Name;
        Word Value;
        mutable bool WasRead = false;
    };

    /// The root element of `text`. Throws on malformed XML.
    static Markup Parse(std::string_view text, std::string_view file);

    Word Tag;
    /// The tag that was written there, where a piece of the kit took its place.
    Word WrittenTag;
    Place Where;
    std::vector<Attribute> Attributes;
    std::vector<Markup> Children;

    /// Lets go of the room that the vectors of this element and those below it hold beyond their elements.
    void ShrinkToFit();

    /// An attribute's text, or null.
    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::string& Require(std::string_view name) const;
    void Set(std::string_view name, std::string_view value);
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

template <>
struct fmt::formatter<Markup::Word> : fmt::formatter<std::string_view> {
    auto format(Markup::Word word, format_context& context) const {
        return fmt::formatter<std::string_view>::format(word.View(), context);
    }
};

template <>
struct fmt::formatter<Markup::Place> : fmt::formatter<std::string_view> {
    auto format(const Markup::Place& place, format_context& context) const {
        return fmt::formatter<std::string_view>::format(place.String(), context);
    }
};
