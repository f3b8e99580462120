/*
 * Registers the sections' shared state as a service and writes the scroll shares as text.
 */
#include "shell/sections/SectionsState.h"

#include "engine/base/Format.h"
#include "engine/di/Service.h"
#include "shell/sections/SwipeService.h"

REGISTER_SERVICE(SectionsState);
REGISTER_SERVICE(SwipeService);

std::string SectionScrollState::ToString() const {
    return Format("Village: {} Spinner: {} ", Village, Spinner);
}
