#include "ui/localization/Localization.h"

#include "core/serialization/TextRows.h"
#include "data/records/TextLookup.h"
#include "engine/base/Log.h"
#include "engine/base/TypeId.h"
#include "engine/system/Resources.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

struct LanguageParameters {
    std::string Path;
    int LanguageId = 0;
};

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

// The records that show a text (a player's default name) read it from this table.
RUN_AT_STARTUP(TextLookup::Install([](std::string_view key) { return Localization::Instance().GetValue(key); }));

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
    _translationStrings.clear();
    _source.clear();
    LanguageId = language ? language->LanguageId : 0;
    if (language)
        for (TextRow& row : ReadTextRows(resources, language->Path, 2))
            if (!_translationStrings.try_emplace(row[0], std::move(row[1])).second)
                Log::Warning("Localization error: Key {} is present more than once in {}", row[0], language->Path);
    _source = std::move(source);
}

const std::string* Localization::Find(std::string_view key) const {
    const auto found = _translationStrings.find(key);
    return found == _translationStrings.end() ? nullptr : &found->second;
}

std::string Localization::GetValue(std::string_view key) const {
    const std::string* text = Find(key);
    return text && !key.empty() ? *text : std::string(key);
}
