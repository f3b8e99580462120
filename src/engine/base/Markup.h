#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An XML element that remembers where it was written, so that every complaint about it names file and line.
/// Thousands of them live as long as the objects made from them, so each holds little: its tag, the attributes' names
/// and values and its file are words kept once for the whole program, and a tree that is kept (`Keep`) holds all its
/// elements and attributes in one block.
class Markup {
public:
    /// The attributes or the children of an element: a vector of a pointer and two counts, which in a kept tree views
    /// its stretch of the tree's block instead of holding room of its own.
    template <class T>
    class List {
    public:
        using value_type = T;
        using iterator = T*;
        using const_iterator = const T*;

        List() = default;
        List(const List& other) { CopyFrom(other); }
        List(List&& other) noexcept
            : _data(std::exchange(other._data, nullptr)),
              _size(std::exchange(other._size, 0)),
              _capacity(std::exchange(other._capacity, 0)) {}
        List& operator=(const List& other) {
            if (this != &other) {
                List copy(other);
                Swap(copy);
            }
            return *this;
        }
        List& operator=(List&& other) noexcept {
            List taken(std::move(other));
            Swap(taken);
            return *this;
        }
        ~List() { Release(); }

        /// A list of `size` elements that already stand at `data`, in a block that outlives it and that other views
        /// may share: the elements there are the block's, and it leaves them be.
        static List View(T* data, size_t size) {
            List list;
            list._data = size ? data : nullptr;
            list._size = uint32_t(size);
            return list;
        }

        // What may change the elements first gives a view room of its own: a kept tree's elements may share theirs.
        T* begin() { return Own(), _data; }
        T* end() { return Own(), _data + _size; }
        const T* begin() const { return _data; }
        const T* end() const { return _data + _size; }
        size_t size() const { return _size; }
        bool empty() const { return _size == 0; }
        T& operator[](size_t index) { return begin()[index]; }
        const T& operator[](size_t index) const { return _data[index]; }
        T& front() { return *begin(); }
        const T& front() const { return _data[0]; }
        T& back() { return end()[-1]; }
        const T& back() const { return _data[_size - 1]; }

        void reserve(size_t capacity) {
            if (capacity > _capacity || !Owns())
                MoveTo(std::max<size_t>(capacity, _size));
        }
        void shrink_to_fit() {
            if (Owns() && _capacity > _size)
                MoveTo(_size);
        }
        void push_back(const T& item) { emplace_back(item); }
        void push_back(T&& item) { emplace_back(std::move(item)); }
        template <class... Args>
        T& emplace_back(Args&&... args) {
            if (_size < _capacity) {
                new (_data + _size) T(std::forward<Args>(args)...);
                return _data[_size++];
            }
            // Made before the others move, since the arguments may be among them.
            const size_t capacity = std::max<size_t>(_size + 1, 2 * size_t(_size));
            T* room = Allocate(capacity);
            new (room + _size) T(std::forward<Args>(args)...);
            Adopt(room, capacity);
            return _data[_size++];
        }
        /// Takes iterators from the non-const `begin` and `end`, after which the list owns its room.
        void erase(T* first, T* last) {
            T* kept = std::move(last, _data + _size, first);
            std::destroy(kept, _data + _size);
            _size = uint32_t(kept - _data);
        }
        template <class Predicate>
        void EraseIf(Predicate predicate) {
            erase(std::remove_if(begin(), end(), predicate), end());
        }
        void clear() { Release(); }

    private:
        /// A list with elements and no room is a view into a kept tree's block.
        bool Owns() const { return _capacity != 0 || _data == nullptr; }

        void Own() {
            if (!Owns())
                MoveTo(_size);
        }

        static T* Allocate(size_t capacity) { return static_cast<T*>(::operator new(capacity * sizeof(T))); }

        void CopyFrom(const List& other) {
            if (other.empty())
                return;
            T* room = Allocate(other._size);
            std::uninitialized_copy(other._data, other._data + other._size, room);
            _data = room;
            _size = other._size;
            _capacity = other._size;
        }

        /// Moves the elements into `room`, which the list owns from now on; those of a view are copied, as others
        /// may share them.
        void Adopt(T* room, size_t capacity) {
            if (Owns())
                std::uninitialized_move(_data, _data + _size, room);
            else
                std::uninitialized_copy(_data, _data + _size, room);
            const uint32_t size = _size;
            Release();
            _data = room;
            _size = size;
            _capacity = uint32_t(capacity);
        }

        void MoveTo(size_t capacity) {
            if (capacity == 0) {
                Release();
                return;
            }
            Adopt(Allocate(capacity), capacity);
        }

        void Release() {
            if (_capacity != 0) {
                std::destroy(_data, _data + _size);
                ::operator delete(_data);
            }
            _data = nullptr;
            _size = _capacity = 0;
        }

        void Swap(List& other) noexcept {
            std::swap(_data, other._data);
            std::swap(_size, other._size);
            std::swap(_capacity, other._capacity);
        }

        T* _data = nullptr;
        uint32_t _size = 0;
        uint32_t _capacity = 0;
    };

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
    /// The tree of `root` as it stands, kept in one block for as long as a part of it is held.
    static std::shared_ptr<const Markup> Keep(const Markup& root);

    Word Tag;
    /// The tag that was written there, where a piece of the kit took its place.
    Word WrittenTag;
    Place Where;
    List<Attribute> Attributes;
    List<Markup> Children;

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
