/*
 * Keeps one language's texts in a single string, with a sorted index of offsets into it.
 * `Initialize` picks the language's path from a map, `ReadTexts` loads that file and builds the
 * index, and `Find` searches it by halves. A new reading replaces the string, so views handed out
 * earlier die with it; `TextsRevision` tells holders of looked-up texts that this has happened.
 */
#include "ui/localization/Localization.h"
#include "ui/localization/TextsRevision.h"

#include "core/serialization/TextRows.h"
#include "data/records/TextLookup.h"
#include "engine/base/Log.h"
#include "engine/base/TypeId.h"
#include "engine/system/Resources.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

namespace {

uint32_t Readings = 0;

struct LanguageParameters {
    std::string Path;
    int LanguageId = 0;
};

// Each row holds a language, a path and an id. A language without a row gets the default's path,
// or failing that the first row's, and keeps id 0. Only an empty map gives none.
std::optional<LanguageParameters> ChooseLanguage(const std::vector<TextRow>& map, std::string_view systemLanguage) {
    const auto rowOf = [&](std::string_view language) {
        return std::ranges::find(map, language, [](const TextRow& row) -> std::string_view { return row[0]; });
    };
    if (const auto own = rowOf(systemLanguage); own != map.end()) {
        LanguageParameters language{(*own)[1]};
        // An id that is not a number leaves the 0 in place.
        std::from_chars((*own)[2].data(), (*own)[2].data() + (*own)[2].size(), language.LanguageId);
        return language;
    }
    if (map.empty())
        return std::nullopt;
    const auto fallback = rowOf(Localization::DEFAULT_LANGUAGE);
    return LanguageParameters{(fallback != map.end() ? *fallback : map.front())[1]};
}

} // namespace

// The records that show a text (a player's default name) read it from this table.
RUN_AT_STARTUP(TextLookup::Install([](std::string_view key) { return Localization::Instance().GetValue(key); }));

uint32_t TextsRevision() {
    return Readings;
}

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

void Localization::Initialize(LocalizationType type, const Resources& resources, std::string_view systemLanguage) {
    const char* map =
        type == LocalizationType::Dealer ? "Localization/LanguagePathMapDealer" : "Localization/LanguagePathMapSpinner";
    // Every profile load asks again, mostly for the texts that are already here; the shipped files never change.
    std::string source = std::string(map) + '|' + resources.Folder() + '|' + std::string(systemLanguage);
    if (source == _source)
        return;
    const auto language = ChooseLanguage(ReadTextRows(resources, map, 3), systemLanguage);
    _text.clear();
    _entries.clear();
    // Stays empty until the reading is through, so one cut short by an exception is not taken for
    // finished at the next call.
    _source.clear();
    LanguageId = language ? language->LanguageId : 0;
    if (language)
        ReadTexts(resources, language->Path);
    _source = std::move(source);
    ++Readings;
}

void Localization::ReadTexts(const Resources& resources, const std::string& path) {
    auto text = resources.TryLoad(path);
    if (!text) {
        Log::Error("File wasn't found {}", path);
        // The table stays empty, and `Initialize` still notes the source, so asking again for the
        // same one does not retry the file.
        return;
    }
    // The text has to be in its final place before the rows are walked, as the offsets are counted
    // from `_text.data()`.
    _text = std::move(*text);
    size_t rows = 0;
    ForEachTextRow(_text, 2, [&](std::span<const std::string_view>) { ++rows; });
    _entries.reserve(rows);
    ForEachTextRow(_text, 2, [&](std::span<const std::string_view> parts) {
        _entries.push_back({static_cast<uint32_t>(parts[0].data() - _text.data()),
                            static_cast<uint32_t>(parts[0].size()), static_cast<uint32_t>(parts[1].size())});
    });
    // The first of a key's rows is the one that counts.
    const auto byKey = [this](const Entry& a, const Entry& b) { return KeyOf(a) < KeyOf(b); };
    // Being stable, the sort leaves rows with equal keys in file order, which is how `unique`
    // comes to keep the first.
    std::ranges::stable_sort(_entries, byKey);
    const auto sameKey = [this](const Entry& a, const Entry& b) { return KeyOf(a) == KeyOf(b); };
    // Repeats are neighbours once sorted, and must be reported before `unique` overwrites them. A
    // key with three rows is reported twice.
    for (size_t index = 1; index < _entries.size(); ++index)
        if (sameKey(_entries[index - 1], _entries[index]))
            Log::Warning("Localization error: Key {} is present more than once in {}", KeyOf(_entries[index]), path);
    const auto repeated = std::ranges::unique(_entries, sameKey);
    _entries.erase(repeated.begin(), repeated.end());
    _entries.shrink_to_fit();
}

std::optional<std::string_view> Localization::Find(std::string_view key) const {
    const auto found = std::ranges::lower_bound(_entries, key, {}, [this](const Entry& entry) { return KeyOf(entry); });
    // The search stops at the first key that is not smaller, which for an unknown key is a
    // different one or the end.
    if (found == _entries.end() || KeyOf(*found) != key)
        return std::nullopt;
    // The 1 skips the separator: a key of 4 characters at 10 has its text at 15.
    return std::string_view(_text).substr(found->At + found->KeySize + 1, found->TextSize);
}

std::string Localization::GetValue(std::string_view key) const {
    const auto text = Find(key);
    // A key whose text is empty gives that empty text, not the key.
    return std::string(text && !key.empty() ? *text : key);
}
