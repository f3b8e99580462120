#include "data/ProfileData.h"
#include "data/profile/TradingEventState.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Inject.h"
#include "engine/di/Service.h"
#include "events/core/EventState.h"
#include "events/trading/TradingEventChestSettings.h"

/// On the first server load, the event panels start from the progress there is, with nothing left to animate.
class VerifyEventProgress final : public IVerifyData {
public:
    void DataLoaded(ProfileData& profile, LoadingType type, DateTime) override {
        if (type != LoadingType::ServerFirstLoad)
            return;
        if (!profile.TradingEventState)
            profile.TradingEventState = std::make_shared<TradingEventState>();
        if (profile.TradingEventState->ChestsClaimed.empty() && _chests)
            profile.TradingEventState->ChestsClaimed.assign(_chests->ChestDatas.size(), {});
        if (!profile.Part<EventStates>())
            return;
        for (const auto& state : profile.Part<EventStates>()->Events) {
            if (state->Type != TlEventType::PiggyBank)
                state->TempProgress = state->Progress;
        }
    }

private:
    /// Bound in the game; a load without the events has no chests to set up.
    InjectOptional<TradingEventChestSettings> _chests;
};

REGISTER_SERVICE(VerifyEventProgress, IVerifyData);
