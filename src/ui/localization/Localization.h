#pragma once

#include "core/text/CompositeFormat.h"
#include "core/text/FormatWords.h"

#include <map>
#include <string>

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
    /// Null for an unknown key.
    const std::string* Find(std::string_view key) const;
    /// The key itself when there is no text for it.
    std::string GetValue(std::string_view key) const;

    /// An amount with its name: "1,250 Coins".
    std::string GetLocalizedText(const PlayerCurrency& currency, bool withoutMultiplier = false) const;
    /// The amount alone. A single chest or token has none, unless it is forced.
    std::string GetLocalizedAmount(const PlayerCurrency& currency, bool forceAmount = false) const;
    std::string GetShortestLocalizedAmount(const PlayerCurrency& currency, bool forceShow = false) const;
    std::string GetShortLocalizedAmount(const PlayerCurrency& currency) const;

private:
    std::map<std::string, std::string, std::less<>> _translationStrings;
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
