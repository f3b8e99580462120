/*
 * Formats the scroll shares and measures how much of a section is in view.
 */
#include "ui/windows/SectionsState.h"

#include "engine/base/Format.h"
#include "engine/di/Service.h"

#include <algorithm>
#include <cmath>

REGISTER_SERVICE(SectionsState);

std::string SectionScrollState::ToString() const {
    return Format("Village: {} Spinner: {} ", Village, Spinner);
}

double SectionsState::InView(int index) const {
    // At position 1.5, sections 1 and 2 both give 0.5, while section 3 gives -0.5, clamped to 0.
    return std::clamp(1.0 - std::abs(static_cast<double>(Position) - index), 0.0, 1.0);
}
