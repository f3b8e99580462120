/*
 * Makes sure that a loaded profile has an Upgrades record, whatever the kind of load, and leaves
 * an existing one as it is.
 */
#include "data/ProfileData.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "data/repositories/CrudCompositeRepository.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Service.h"

/// Gives a profile without a village the first one, with nothing built.
class VerifyUpgradeAndDamageData final : public IVerifyData {
public:
    void DataLoaded(ProfileData& profile, LoadingType, DateTime) override {
        if (!profile.Upgrades)
            profile.Upgrades = DefaultUpgradesForLevel(0);
    }

private:
    std::shared_ptr<Upgrades> DefaultUpgradesForLevel(int level) const {
        auto upgrades = std::make_shared<Upgrades>();
        // If no village is found, the record stays default-constructed, but the profile still gets
        // one.
        if (const auto village = _constData->GetByIndexOrLast(level)) {
            upgrades->VillageLevel = level;
            // One default entry for each unit of the village: five units give five entries.
            upgrades->Units.resize(village->Units.size());
        }
        return upgrades;
    }

    Inject<CrudCompositeRepository<VillageConstData>> _constData;
};

REGISTER_SERVICE(VerifyUpgradeAndDamageData, IVerifyData);
