#include "data/ProfileData.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Service.h"
#include "events/core/EventState.h"

/// On the first server load, the event panels start from the progress there is, with nothing left to animate.
class VerifyEventProgress final : public IVerifyData {
public:
    void DataLoaded(ProfileData& profile, LoadingType type, DateTime) override {
        if (type != LoadingType::ServerFirstLoad)
            return;
        // TODO(timedevents): a TradingEventState without ChestsClaimed gets one TradingEventChests for each of
        // TradingEventChestSettings::ChestDatas
        if (!profile.States)
            return;
        for (const auto& state : profile.States->Events) {
            if (state->Type != TlEventType::PiggyBank)
                state->TempProgress = state->Progress;
        }
    }
};

REGISTER_SERVICE(VerifyEventProgress, IVerifyData);
