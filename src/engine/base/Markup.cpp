#include "engine/base/Markup.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include <pugixml.hpp>

namespace {

/// Turns the parser's tree into `Markup`. Elements arrive in document order, so lines are counted in one pass.
class MarkupReader {
public:
    MarkupReader(std::string_view text, std::string_view file) : _text(text), _file(file) {}

    Markup::Place Where(ptrdiff_t offset) {
        for (; _offset < offset && _offset < std::ssize(_text); ++_offset)
            _line += _text[_offset] == '\n';
        return {_file, _line};
    }

    Markup Read(pugi::xml_node node, int depth) {
        constexpr int DeepestNesting = 100;
        Markup element{.Tag = Markup::Word(node.name()), .Where = Where(node.offset_debug())};
        if (depth > DeepestNesting)
            element.Fail("nested too deeply");
        // Counted first, so that each vector holds just what it needs for as long as the file is kept.
        element.Attributes.reserve(std::distance(node.attributes_begin(), node.attributes_end()));
        for (const pugi::xml_attribute attribute : node.attributes())
            element.Set(attribute.name(), attribute.value());
        const auto elements = [](pugi::xml_node child) { return child.type() == pugi::node_element; };
        element.Children.reserve(std::count_if(node.begin(), node.end(), elements));
        for (const pugi::xml_node child : node.children())
            if (elements(child))
                element.Children.push_back(Read(child, depth + 1));
        return element;
    }

private:
    std::string_view _text;
    Markup::Word _file;
    ptrdiff_t _offset = 0;
    int _line = 1;
};

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    const auto result = std::from_chars(text.begin(), text.end(), value, base...);
    return result.ec == std::errc() && result.ptr == text.end();
}

/// The few numbers of a vector or of insets, read without a vector of their own: nearly every element has some.
struct FewNumbers {
    std::array<float, 4> Values{};
    /// 0 if one is malformed or if there are more than four.
    size_t Count = 0;

    float operator[](size_t index) const { return Values[index]; }
    float Back() const { return Values[Count - 1]; }
};

/// As `Convert` to a vector reads them.
FewNumbers ReadFewNumbers(std::string_view text) {
    FewNumbers numbers;
    const bool read = Strings::EachWord(text, [&numbers](std::string_view word) {
        if (numbers.Count == numbers.Values.size())
            return false;
        return ParseWhole(word, numbers.Values[numbers.Count++]);
    });
    if (!read)
        numbers.Count = 0;
    return numbers;
}

/// Every word's text, in the order in which they were first met. Texts never move, so a word reads its own without
/// a lock while others are added.
class WordTable {
public:
    static WordTable& Get() {
        // Never freed, so that a word stays readable even while other statics are torn down.
        static auto& table = *new WordTable;
        return table;
    }

    uint32_t Add(std::string_view text) {
        const std::scoped_lock lock(_guard);
        const size_t hash = std::hash<std::string_view>()(text);
        size_t slot = FindSlot(text, hash);
        if (_slots[slot] != 0)
            return _slots[slot];
        const uint32_t index = _count;
        if (index == MaxWords)
            ::Fail("There are more than {} different words in the templates", MaxWords);
        if (index / ChunkSize == _chunkCount)
            AddChunk();
        _chunks.load(std::memory_order_relaxed)[index / ChunkSize][index % ChunkSize] = text;
        ++_count;
        if (2 * _count > _slots.size()) {
            Grow();
            slot = FindSlot(text, hash);
        }
        _slots[slot] = index;
        return index;
    }

    const std::string& At(uint32_t index) const {
        return _chunks.load(std::memory_order_acquire)[index / ChunkSize][index % ChunkSize];
    }

private:
    static constexpr uint32_t ChunkSize = 256;
    static constexpr uint32_t MaxWords = uint32_t(-1) - ChunkSize;

    WordTable() : _slots(4096) { AddChunk(); }

    /// The list of chunks doubles when it is full. The lists it outgrows are kept, as a word may be reading one:
    /// together they hold fewer pointers than the latest.
    void AddChunk() {
        std::string** chunks = _chunks.load(std::memory_order_relaxed);
        if (_chunkCount == _chunkRoom) {
            _chunkRoom = std::max<size_t>(16, 2 * _chunkRoom);
            auto* grown = new std::string* [_chunkRoom] {};
            std::copy_n(chunks, _chunkCount, grown);
            if (chunks)
                _outgrown.push_back(chunks);
            chunks = grown;
        }
        chunks[_chunkCount++] = new std::string[ChunkSize];
        _chunks.store(chunks, std::memory_order_release);
    }

    /// The slot that holds `text`, or the empty one where it belongs.
    size_t FindSlot(std::string_view text, size_t hash) const {
        const size_t mask = _slots.size() - 1;
        size_t slot = hash & mask;
        while (_slots[slot] != 0 && At(_slots[slot]) != text)
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow() {
        _slots.assign(2 * _slots.size(), 0);
        for (uint32_t index = 1; index + 1 < _count; ++index) {
            const std::string& text = At(index);
            _slots[FindSlot(text, std::hash<std::string_view>()(text))] = index;
        }
    }

    std::mutex _guard;
    /// Open addressing over the words' indices, at most half full: a few bytes a word where nodes would take dozens.
    std::vector<uint32_t> _slots;
    /// Chunks of `ChunkSize` texts.
    std::atomic<std::string**> _chunks = nullptr;
    size_t _chunkCount = 0;
    size_t _chunkRoom = 0;
    /// Lists that the latest outgrew, kept for words that may still be reading them.
    std::vector<std::string**> _outgrown;
    /// The first one is the empty word.
    uint32_t _count = 1;
};

/// Moves a tree into one block: each element's children stand together, after those of the elements before it.
/// Much of a template repeats what its pieces bring each time they are used, so what repeats is kept once: elements
/// with the same tag and attributes, down to which of them were read, share those, and elements whose children are
/// the same in all, down to where they were written, share them.
class Keeper {
public:
    using Attribute = Markup::Attribute;
    static_assert(std::is_trivially_destructible_v<Attribute>);

    explicit Keeper(const Markup& root) { Count(root); }

    std::shared_ptr<const Markup> Keep(const Markup& root) {
        static_assert(alignof(Markup) >= alignof(Attribute));
        auto kept = std::make_shared<KeptMarkup>();
        kept->Block = std::make_unique_for_overwrite<std::byte[]>(_elementCount * sizeof(Markup) +
                                                                  _attributeCount * sizeof(Attribute));
        _elements = reinterpret_cast<Markup*>(kept->Block.get());
        _attributes = reinterpret_cast<Attribute*>(kept->Block.get() + _elementCount * sizeof(Markup));
        Place(root, kept->Root);
        return {kept, &kept->Root};
    }

private:
    /// A tree kept: its root, and the block of everything below it. Views into the block leave what is in it be,
    /// and all that it holds is words, numbers and further views.
    struct KeptMarkup {
        std::unique_ptr<std::byte[]> Block;
        Markup Root;
    };

    static bool SameAttributes(const Markup& a, const Markup& b) {
        return std::ranges::equal(a.Attributes, b.Attributes, [](const Attribute& x, const Attribute& y) {
            return x.Name == y.Name && x.Value == y.Value && x.WasRead == y.WasRead;
        });
    }

    static size_t Mix(size_t hash, size_t value) { return (hash ^ value) * 0x100000001b3; }

    static size_t HashOfAttributes(const Markup& element) {
        size_t hash = std::bit_cast<uint32_t>(element.Tag);
        for (const Attribute& attribute : element.Attributes)
            hash = Mix(Mix(hash, std::bit_cast<uint32_t>(attribute.Name)),
                       std::bit_cast<uint32_t>(attribute.Value) * 2 + attribute.WasRead);
        return hash;
    }

    /// An element's tag and attributes, for finding those that another has too.
    struct SameTagAndAttributes {
        size_t operator()(const Markup* element) const { return HashOfAttributes(*element); }
        bool operator()(const Markup* a, const Markup* b) const { return a->Tag == b->Tag && SameAttributes(*a, *b); }
    };

    /// An element's children with all below them, for finding another element with the same.
    struct SameChildren {
        Keeper* Owner;

        size_t operator()(const Markup* element) const {
            size_t hash = element->Children.size();
            for (const Markup& child : element->Children)
                hash = Mix(hash, Owner->HashOfTree(child));
            return hash;
        }
        bool operator()(const Markup* a, const Markup* b) const {
            return std::ranges::equal(a->Children, b->Children, [this](const Markup& x, const Markup& y) {
                return Owner->HashOfTree(x) == Owner->HashOfTree(y) && SameTree(x, y);
            });
        }
    };

    static bool SameTree(const Markup& a, const Markup& b) {
        return a.Tag == b.Tag && a.WrittenTag == b.WrittenTag && a.Where == b.Where && SameAttributes(a, b) &&
               std::ranges::equal(a.Children, b.Children, SameTree);
    }

    size_t HashOfTree(const Markup& element) {
        if (const auto known = _treeHashes.find(&element); known != _treeHashes.end())
            return known->second;
        size_t hash = Mix(Mix(Mix(HashOfAttributes(element), std::bit_cast<uint32_t>(element.WrittenTag)),
                              std::bit_cast<uint32_t>(element.Where.File)),
                          element.Where.Line);
        hash = Mix(hash, SameChildren{this}(&element));
        return _treeHashes[&element] = hash;
    }

    void Count(const Markup& element) {
        if (!element.Attributes.empty() && _attributesAt.emplace(&element, nullptr).second)
            _attributeCount += element.Attributes.size();
        if (element.Children.empty() || !_childrenAt.emplace(&element, nullptr).second)
            return;
        _elementCount += element.Children.size();
        for (const Markup& child : element.Children)
            Count(child);
    }

    /// Visits the elements in the order that `Count` did, so each first of its kind is placed and the others share.
    void Place(const Markup& from, Markup& to) {
        to.Tag = from.Tag;
        to.WrittenTag = from.WrittenTag;
        to.Where = from.Where;
        if (const size_t count = from.Attributes.size()) {
            Attribute*& shared = _attributesAt.find(&from)->second;
            if (!shared) {
                shared = std::uninitialized_copy(from.Attributes.begin(), from.Attributes.end(), _attributes) - count;
                _attributes += count;
            }
            to.Attributes = Markup::List<Attribute>::View(shared, count);
        }
        const size_t children = from.Children.size();
        if (children == 0)
            return;
        Markup*& shared = _childrenAt.find(&from)->second;
        if (shared) {
            to.Children = Markup::List<Markup>::View(shared, children);
            return;
        }
        shared = _elements;
        _elements += children;
        std::uninitialized_default_construct_n(shared, children);
        to.Children = Markup::List<Markup>::View(shared, children);
        for (size_t i = 0; i < children; ++i)
            Place(from.Children[i], shared[i]);
    }

    size_t _elementCount = 0;
    size_t _attributeCount = 0;
    std::unordered_map<const Markup*, size_t> _treeHashes;
    /// The first element with each tag and attributes, and where those were placed.
    std::unordered_map<const Markup*, Attribute*, SameTagAndAttributes, SameTagAndAttributes> _attributesAt;
    /// The first element with each set of children, and where they were placed.
    std::unordered_map<const Markup*, Markup*, SameChildren, SameChildren> _childrenAt{0, SameChildren{this},
                                                                                       SameChildren{this}};
    Markup* _elements = nullptr;
    Attribute* _attributes = nullptr;
};

} // namespace

Markup::Word::Word(std::string_view text) : _index(text.empty() ? 0 : WordTable::Get().Add(text)) {}

const std::string& Markup::Word::Text() const {
    static const WordTable& table = WordTable::Get();
    return table.At(_index);
}

std::string Markup::Place::String() const {
    return empty() ? std::string() : Format("{}:{}", File, Line);
}

std::shared_ptr<const Markup> Markup::Keep(const Markup& root) {
    return Keeper(root).Keep(root);
}

Markup Markup::Parse(std::string_view text, std::string_view file) {
    MarkupReader reader(text, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result)
        ::Fail("{}: {}", reader.Where(result.offset), result.description());
    return reader.Read(document.document_element(), 0);
}

const std::string* Markup::Find(std::string_view name) const {
    for (const Attribute& attribute : Attributes) {
        // Names of one length mostly differ in their first letter, which spares comparing the rest.
        const std::string& held = attribute.Name.Text();
        if (held.size() == name.size() && (name.empty() || held[0] == name[0]) && held == name) {
            attribute.WasRead = true;
            return &attribute.Value.Text();
        }
    }
    return nullptr;
}

const std::string& Markup::Require(std::string_view name) const {
    const std::string* text = Find(name);
    if (!text)
        Fail(Format("needs the attribute \"{}\"", name));
    return *text;
}

void Markup::Set(std::string_view name, std::string_view value) {
    Erase(name);
    Attributes.push_back({Word(name), Word(value)});
}

void Markup::Erase(std::string_view name) {
    Attributes.EraseIf([name](const Attribute& attribute) { return attribute.Name == name; });
}

void Markup::Fail(std::string_view message) const {
    ::Fail("{}: <{}>: {}", Where, WrittenTag.empty() ? Tag : WrittenTag, message);
}

void Markup::RejectUnread() const {
    for (const Attribute& attribute : Attributes)
        if (!attribute.WasRead)
            Fail(Format("unknown attribute \"{}\"", attribute.Name));
}

bool Markup::Convert(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Markup::Convert(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool Markup::Convert(std::string_view text, int& value) {
    return ParseWhole(Strings::Trim(text), value);
}

bool Markup::Convert(std::string_view text, float& value) {
    return ParseWhole(Strings::Trim(text), value);
}

bool Markup::Convert(std::string_view text, std::vector<float>& values) {
    values.clear();
    for (const std::string_view word : Strings::Words(text))
        if (!ParseWhole(word, values.emplace_back()))
            return false;
    return true;
}

bool Markup::Convert(std::string_view text, std::vector<std::string>& words) {
    const auto views = Strings::Words(text);
    words.assign(views.begin(), views.end());
    return true;
}

bool Markup::Convert(std::string_view text, Vec2& value) {
    const FewNumbers n = ReadFewNumbers(text);
    if (n.Count == 0 || n.Count > 2)
        return false;
    value = {n[0], n.Back()};
    return true;
}

bool Markup::Convert(std::string_view text, Vec3& value) {
    const FewNumbers n = ReadFewNumbers(text);
    if (n.Count == 0 || n.Count > 3)
        return false;
    value = n.Count == 1 ? Vec3{n[0], n[0], n[0]} : Vec3{n[0], n[1], n.Count == 3 ? n[2] : value.Z};
    return true;
}

bool Markup::Convert(std::string_view text, Insets& value) {
    const FewNumbers n = ReadFewNumbers(text);
    if (n.Count != 1 && n.Count != 2 && n.Count != 4)
        return false;
    value = n.Count == 4 ? Insets{n[0], n[1], n[2], n[3]} : Insets{n[0], n.Back(), n[0], n.Back()};
    return true;
}

bool Markup::Convert(std::string_view text, Color& value) {
    uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) || !ParseWhole(text.substr(1), bits, 16))
        return false;
    value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
    return true;
}
