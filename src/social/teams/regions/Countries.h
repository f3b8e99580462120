#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// The countries that a team can name as its region: ISO 3166-1 alpha-2 codes and their English short names.
class Countries {
public:
    struct Country {
        std::string_view Code;
        std::string_view Name;
    };

    Countries();

    /// "None" for a code that the table does not list, an empty one too.
    std::string TryGetCountryByCode(std::string_view code) const;

    /// In the alphabetical order of the standard's names, in which the selector lists them.
    const std::span<const Country> CountriesByCode;
    /// Shown first in the selector, and again at their places.
    static constexpr std::array<std::string_view, 4> DuplicatedAtTheTop = {"US", "GB", "FR", "DE"};
};
