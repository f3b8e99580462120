/*
 * Edits UTF-8 text around a caret that is a byte offset. All text enters through Insert, which
 * filters it one code at a time, while erasing and caret moves find their boundaries through
 * ForEachCharacter. That walk decodes the whole text on each call, so its cost grows with the
 * length.
 */
#include "engine/widgets/TextBuffer.h"

#include "engine/base/Utf8.h"
#include "engine/text/Emoji.h"

#include <vector>

void TextBuffer::Assign(std::string_view text) {
    const std::string copy(text); // It may be a view of our own text.
    _text.clear();
    _caret = 0;
    Insert(copy);
}

void TextBuffer::Insert(std::string_view text) {
    // The view must not point into _text, which changes during the loop; Assign copies for that
    // reason. Refused characters don't count towards the limit. A carriage return is refused, so a
    // Windows line end becomes one line break, or one space in a single line.
    size_t length = Utf8::Length(_text);
    while (!text.empty() && (Limit <= 0 || length < static_cast<size_t>(Limit))) {
        char32_t character = Utf8::Take(text);
        if (character == '\t' || (character == '\n' && !AllowsLineBreaks))
            character = ' ';
        if (!Accepts(character))
            continue;
        std::string bytes;
        Utf8::Append(bytes, character);
        _text.insert(_caret, bytes);
        _caret += bytes.size();
        ++length;
    }
}

bool TextBuffer::Accepts(char32_t character) const {
    if (DigitsOnly)
        return (character >= '0' && character <= '9') || (character == '-' && _caret == 0 && !_text.starts_with('-'));
    return character == '\n' || (character >= ' ' && character != 0x7F && character != Utf8::Replacement);
}

void TextBuffer::EraseBefore() {
    const size_t start = Before(_caret);
    _text.erase(start, _caret - start);
    _caret = start;
}

void TextBuffer::EraseAfter() {
    _text.erase(_caret, After(_caret) - _caret);
}

void TextBuffer::MoveCaretTo(size_t offset) {
    // Before(offset + 1) finds the last start at or before the offset. In "aéb", with starts 0, 1
    // and 3, offset 2 falls inside the é and goes to 1.
    _caret = offset >= _text.size() ? _text.size() : Before(offset + 1);
}

size_t TextBuffer::Before(size_t offset) const {
    size_t start = 0;
    ForEachCharacter([&](size_t begin) {
        if (begin >= offset)
            return false;
        start = begin;
        return true;
    });
    return start;
}

size_t TextBuffer::After(size_t offset) const {
    size_t end = _text.size();
    ForEachCharacter([&](size_t begin) {
        if (begin <= offset)
            return true;
        end = begin;
        return false;
    });
    return std::min(end, _text.size());
}

void TextBuffer::ForEachCharacter(const std::function<bool(size_t begin)>& visit) const {
    // An emoji of several codes is one character to the caret: it is typed, skipped and erased whole.
    std::u32string codes;
    std::vector<size_t> offsets;
    for (std::string_view rest = _text; !rest.empty();) {
        offsets.push_back(_text.size() - rest.size());
        codes += Utf8::Take(rest);
    }
    for (size_t index = 0; index < codes.size();) {
        if (!visit(offsets[index]))
            return;
        // The walk ends only because each sequence is at least one code long. The codes inside a
        // sequence are never visited, so the caret can't stop there.
        index += Emoji::SequenceLength(std::u32string_view(codes).substr(index));
    }
}
