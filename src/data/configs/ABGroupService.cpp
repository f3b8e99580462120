/*
 * Answers questions about test groups from the player's own list, and carries one group over into
 * the saved settings.
 */
#include "data/configs/ABGroupService.h"

#include "data/SavedSettings.h"
#include "data/configs/ConfigManifest.h"
#include "data/configs/ConfigManifestService.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(ABGroupService);

bool ABGroupService::AnyActive() const {
    return !_manifest->GetGroups().empty();
}

bool ABGroupService::IsActive(std::string_view group) const {
    return _manifest->InGroup(group);
}

bool ABGroupService::HasConfig(std::string_view group) const {
    const auto manifest = _library->Get<ConfigManifest>();
    // The player need not be in the group.
    return manifest && manifest->GetByName(group);
}

void ABGroupService::Apply() {
    // Sets the switch but never clears it.
    if (IsVibrationOn())
        _library->Get<SavedSettings>()->Vibration = true;
}
