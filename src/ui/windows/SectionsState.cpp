#include "ui/windows/SectionsState.h"

#include "engine/base/Format.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(SectionsState);

std::string SectionScrollState::ToString() const {
    return Format("Village: {} Spinner: {} ", Village, Spinner);
}
