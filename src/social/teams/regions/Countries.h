#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// The countries that a team can name as its region: ISO 3166-1 alpha-2 codes and their English short names.
class Countries {
public:
    struct Country {
        std::string Code;
        std::string Name;
    };

    Countries();

    /// "None" for a code that the table does not list, an empty one too.
    std::string TryGetCountryByCode(std::string_view code) const;

    /// In the alphabetical order of the standard's names, in which the selector lists them.
    std::vector<Country> CountriesByCode;
    /// Shown first in the selector, and again at their places.
    const std::vector<std::string> DuplicatedAtTheTop = {"US", "GB", "FR", "DE"};

private:
    std::unordered_map<std::string, size_t> _byCode;
};
