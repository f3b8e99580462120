#pragma once

#include <optional>
#include <string>

namespace AltTaskSlotChecker {

struct MaterialSlot {
    std::string Slot;
    int Index = 0;
};

/// "mat_Body.1" is material 1 of the part "Body". Nothing for a slot that switches parts.
std::optional<MaterialSlot> IsMaterial(std::string_view slot);

} // namespace AltTaskSlotChecker
