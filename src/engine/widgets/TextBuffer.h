#pragma once

#include <functional>
#include <string>
#include <string_view>

/// UTF-8 text with a caret. Whatever is put in, it holds whole, printable characters, and no more than its limit.
class TextBuffer {
public:
    /// In characters; 0 is no limit.
    int Limit = 0;
    bool AllowsLineBreaks = false;
    bool DigitsOnly = false;

    const std::string& Text() const { return _text; }
    /// A byte offset into the text, always at the start of a character.
    size_t Caret() const { return _caret; }

    /// Replaces the text and puts the caret at its end.
    void Assign(std::string_view text);
    void Insert(std::string_view text);
    void EraseBefore();
    void EraseAfter();

    void MoveCaretTo(size_t offset);
    size_t Before(size_t offset) const;
    size_t After(size_t offset) const;

private:
    bool Accepts(char32_t character) const;
    /// Calls `visit` with the start of each character in turn, until it returns false.
    void ForEachCharacter(const std::function<bool(size_t begin)>& visit) const;

    std::string _text;
    size_t _caret = 0;
};
