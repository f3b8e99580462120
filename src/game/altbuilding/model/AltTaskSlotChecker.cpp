/*
 * Splits a material slot's name into its part and its one-digit index by plain string search.
 */
#include "game/altbuilding/model/AltTaskSlotChecker.h"

std::optional<AltTaskSlotChecker::MaterialSlot> AltTaskSlotChecker::IsMaterial(std::string_view slot) {
    constexpr std::string_view Prefix = "mat_";
    const size_t start = slot.find(Prefix);
    if (start == slot.npos)
        return std::nullopt;
    slot.remove_prefix(start + Prefix.size());
    const size_t digit = slot.find_last_of("0123456789");
    // At least one letter and a separator must precede the digit.
    if (digit == slot.npos || digit < 2)
        return std::nullopt;
    // "mat_Body.1" leaves "Body.1" with the digit at 5, so the first four characters are the part.
    return MaterialSlot{std::string(slot.substr(0, digit - 1)), slot[digit] - '0'};
}
