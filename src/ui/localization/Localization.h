#pragma once

#include "core/text/CompositeFormat.h"
#include "core/text/FormatWords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Resources;
struct PlayerCurrency;

enum class LocalizationType { Spinner, Dealer };

/// The game's texts in the device's language.
class Localization {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "English";

    /// The table that the whole game reads.
    static Localization& Instance();

    /// 0 when the device's language has no texts of its own.
    int LanguageId = 0;

    void Initialize(LocalizationType type, const Resources& resources, std::string_view systemLanguage);
    /// None for an unknown key. The text lives as long as the table stays as it is.
    std::optional<std::string_view> Find(std::string_view key) const;
    /// The key itself when there is no text for it.
    std::string GetValue(std::string_view key) const;
    /// The name that follows an amount: the text of `one` after 1, else that of `many` ("1 Life", "2 Lives").
    std::string NameAfter(int64_t count, std::string_view one, std::string_view many) const {
        return GetValue(count == 1 ? one : many);
    }

    /// An amount with its name: "1,250 Coins".
    std::string GetLocalizedText(const PlayerCurrency& currency, bool withoutMultiplier = false) const;
    /// The amount alone. A single chest or token has none, unless it is forced.
    std::string GetLocalizedAmount(const PlayerCurrency& currency, bool forceAmount = false) const;
    std::string GetShortestLocalizedAmount(const PlayerCurrency& currency, bool forceShow = false) const;
    std::string GetShortLocalizedAmount(const PlayerCurrency& currency) const;

private:
    void ReadTexts(const Resources& resources, const std::string& path);

    /// A key and its text, which follows it after one separator, within `_text`.
    struct Entry {
        uint32_t At = 0;
        uint32_t KeySize = 0;
        uint32_t TextSize = 0;
    };
    std::string_view KeyOf(const Entry& entry) const { return std::string_view(_text).substr(entry.At, entry.KeySize); }

    /// The language's file as it was read: its keys and texts are views into it.
    std::string _text;
    /// In the order of their keys, each key once.
    std::vector<Entry> _entries;
    /// The table, folder and language that the texts were read for.
    std::string _source;
    FormatWords _formatWords{[this](std::string_view key) { return GetValue(key); }};
};

/// The text of a key, with its {0}, {1}, ... filled in.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0)
        return Localization::Instance().GetValue(key);
    else
        return CompositeFormat(Localization::Instance().GetValue(key), args...);
}
