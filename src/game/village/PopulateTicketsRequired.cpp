#include "data/records/VillageConstData.h"
#include "data/repositories/CrudCompositeRepository.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Service.h"

/// Sums up, along the table of villages, the tickets that it takes to reach and to finish each.
class PopulateTicketsRequired final : public IVerifyData {
public:
    void DataLoaded(ProfileData&, LoadingType type, DateTime) override {
        if (type != LoadingType::Cache)
            return;
        int total = 0;
        for (const auto village : _villages->Items()) {
            village->TicketsRequiredToReach = total;
            for (const UnitConstData& unit : village->Units)
                total += static_cast<int>(unit.Costs.size()) - 1;
            village->TicketsRequiredToFinish = total;
        }
    }

private:
    Inject<CrudCompositeRepository<VillageConstData>> _villages;
};

REGISTER_SERVICE(PopulateTicketsRequired, IVerifyData);
