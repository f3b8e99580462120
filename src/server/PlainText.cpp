#include "server/PlainText.h"

#include "engine/base/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <dlfcn.h>
#include <stdexcept>
#include <utility>

namespace server {
namespace {

#define PLAIN_TEXT_NAME(name) PLAIN_TEXT_SPELLED(name)
#define PLAIN_TEXT_SPELLED(name) #name

/// What the cleaning takes from ICU, opened when the first text beyond ASCII is cleaned or a name is compared: most
/// starts clean only the player's name, and the library and its tables would stay in memory for the whole game. The
/// names are the library's own, which carry its version.
struct Icu {
    decltype(&u_charType) CharType;
    decltype(&u_hasBinaryProperty) HasBinaryProperty;
    decltype(&unorm2_getNFKCCasefoldInstance) CaseFolding;
    decltype(&unorm2_normalize) Normalize;
    decltype(&u_errorName) ErrorName;

    static const Icu& Get() {
        static const Icu icu;
        return icu;
    }

private:
    Icu() {
        constexpr const char* Library = "libicuuc.so." PLAIN_TEXT_NAME(U_ICU_VERSION_MAJOR_NUM);
        void* library = dlopen(Library, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            throw std::runtime_error(std::string("Text cannot be cleaned without ") + Library + ": " + dlerror());
        Find(library, CharType, PLAIN_TEXT_NAME(u_charType));
        Find(library, HasBinaryProperty, PLAIN_TEXT_NAME(u_hasBinaryProperty));
        Find(library, CaseFolding, PLAIN_TEXT_NAME(unorm2_getNFKCCasefoldInstance));
        Find(library, Normalize, PLAIN_TEXT_NAME(unorm2_normalize));
        Find(library, ErrorName, PLAIN_TEXT_NAME(u_errorName));
    }

    template <class Function>
    static void Find(void* library, Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function)
            throw std::runtime_error(std::string("ICU has no ") + name);
    }
};

/// Diacritics pile up over a letter no higher than this, in any script the game's fonts draw.
constexpr int MostMarks = 4;

// ASCII is answered here, as ICU answers it: control characters below the space and at 127, one space, and all else
// text that is no mark. ICU is opened for the first other character.
bool IsMark(char32_t character) {
    if (character < 0x80)
        return false;
    const auto type = static_cast<UCharCategory>(Icu::Get().CharType(static_cast<UChar32>(character)));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

bool IsSpace(char32_t character) {
    if (character < 0x80)
        return character == ' ';
    return Icu::Get().CharType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR;
}

/// The zero-width joiners, the selectors of emoji and the tags of a region's flag, without which emoji and some
/// scripts fall apart.
bool JoinsOrSelects(char32_t character) {
    return character == 0x200C || character == 0x200D || (character >= 0xFE00 && character <= 0xFE0F) ||
           (character >= 0xE0100 && character <= 0xE01EF) || (character >= 0xE0020 && character <= 0xE007F);
}

bool IsText(char32_t character, bool lines) {
    if (character == '\n')
        return lines;
    if (JoinsOrSelects(character))
        return true;
    if (character < 0x80)
        return character >= ' ' && character != 0x7F;
    const auto code = static_cast<UChar32>(character);
    switch (static_cast<UCharCategory>(Icu::Get().CharType(code))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return false;
    default: return !Icu::Get().HasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

std::u16string Utf16Of(std::string_view text) {
    std::u16string wide;
    while (!text.empty()) {
        const char32_t character = Utf8::Take(text);
        if (character < 0x10000) {
            wide.push_back(static_cast<char16_t>(character));
        } else {
            wide.push_back(static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF)));
        }
    }
    return wide;
}

std::string Utf8Of(std::u16string_view wide) {
    std::string text;
    for (size_t index = 0; index < wide.size(); ++index) {
        char32_t character = wide[index];
        if (character >= 0xD800 && character < 0xDC00 && index + 1 < wide.size())
            character = 0x10000 + ((character - 0xD800) << 10) + (wide[++index] - 0xDC00);
        Utf8::Append(text, character);
    }
    return text;
}

} // namespace

std::string PlainText::Clean(std::string_view text, bool lines) {
    std::string kept;
    int marks = MostMarks;
    bool space = true;
    while (!text.empty()) {
        // A tab is a space.
        const char32_t character = text.front() == '\t' ? (text.remove_prefix(1), U' ') : Utf8::Take(text);
        if (!IsText(character, lines))
            continue;
        if (IsMark(character)) {
            // A mark belongs to the character before it; one without is no text.
            if (marks++ >= MostMarks)
                continue;
        } else if (!JoinsOrSelects(character)) {
            marks = IsSpace(character) || character == '\n' ? MostMarks : 0;
        }
        if (!lines && IsSpace(character)) {
            if (std::exchange(space, true))
                continue;
            kept += ' ';
            continue;
        }
        space = false;
        Utf8::Append(kept, character);
    }
    const size_t first = kept.find_first_not_of(" \n");
    if (first == std::string::npos)
        return {};
    kept.erase(kept.find_last_not_of(" \n") + 1);
    return kept.substr(first);
}

size_t PlainText::Visible(std::string_view text) {
    size_t count = 0;
    while (!text.empty()) {
        const char32_t character = Utf8::Take(text);
        count += IsText(character, false) && !IsMark(character) && !IsSpace(character) && !JoinsOrSelects(character);
    }
    return count;
}

std::string PlainText::Key(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const Icu& icu = Icu::Get();
    const UNormalizer2* fold = icu.CaseFolding(&status);
    const std::u16string source = Utf16Of(Clean(name, false));
    std::u16string folded(source.size() * 3 + 8, u'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        status = U_ZERO_ERROR;
        const int32_t length = icu.Normalize(fold, source.data(), static_cast<int32_t>(source.size()), folded.data(),
                                             static_cast<int32_t>(folded.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            folded.assign(static_cast<size_t>(length), u'\0');
            continue;
        }
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("A name could not be compared: ") + icu.ErrorName(status));
        folded.resize(static_cast<size_t>(length));
        break;
    }
    // Folding may turn a character into spaces, which count as one again.
    return Clean(Utf8Of(folded), false);
}

} // namespace server
