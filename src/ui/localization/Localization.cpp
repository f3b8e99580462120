#include "ui/localization/Localization.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/system/Resources.h"

#include <charconv>

namespace {

using TextRow = std::vector<std::string>;

struct LanguageParameters {
    std::string Path;
    int LanguageId = 0;
};

TextRow SplitRow(std::string_view line, char separator) {
    TextRow row(1);
    for (const char c : line) {
        if (c == separator)
            row.emplace_back();
        else
            row.back() += c;
    }
    return row;
}

/// The rows that have at least `columns` parts. The first row decides on the separator.
std::vector<TextRow> ReadRows(const Resources& resources, std::string_view path, size_t columns) {
    const auto text = resources.TryLoad(path);
    if (!text) {
        Log::Error("File wasn't found {}", path);
        return {};
    }
    const char separator = text->find('|') < text->find_first_of("\r\n") ? '|' : ',';
    std::vector<TextRow> rows;
    for (const std::string_view line : Strings::Words(*text, "\r\n"))
        if (TextRow row = SplitRow(line, separator); row.size() >= columns)
            rows.push_back(std::move(row));
    return rows;
}

std::optional<LanguageParameters> ChooseLanguage(const std::vector<TextRow>& map, std::string_view systemLanguage) {
    const auto rowOf = [&](std::string_view language) {
        return std::ranges::find(map, language, [](const TextRow& row) -> std::string_view { return row[0]; });
    };
    if (const auto own = rowOf(systemLanguage); own != map.end()) {
        LanguageParameters language{(*own)[1]};
        std::from_chars((*own)[2].data(), (*own)[2].data() + (*own)[2].size(), language.LanguageId);
        return language;
    }
    if (map.empty())
        return std::nullopt;
    const auto fallback = rowOf(Localization::DEFAULT_LANGUAGE);
    return LanguageParameters{(fallback != map.end() ? *fallback : map.front())[1]};
}

} // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

void Localization::Initialize(LocalizationType type, const Resources& resources, std::string_view systemLanguage) {
    const char* map = type == LocalizationType::Dealer ? "Localization/LanguagePathMapDealer" : "Localization/LanguagePathMapSpinner";
    const auto language = ChooseLanguage(ReadRows(resources, map, 3), systemLanguage);
    _translationStrings.clear();
    LanguageId = language ? language->LanguageId : 0;
    if (!language)
        return;
    for (TextRow& row : ReadRows(resources, language->Path, 2))
        if (!_translationStrings.try_emplace(row[0], std::move(row[1])).second)
            Log::Warning("Localization error: Key {} is present more than once in {}", row[0], language->Path);
}

const std::string* Localization::Find(std::string_view key) const {
    const auto found = _translationStrings.find(key);
    return found == _translationStrings.end() ? nullptr : &found->second;
}

std::string Localization::GetValue(std::string_view key) const {
    const std::string* text = Find(key);
    return text && !key.empty() ? *text : std::string(key);
}
