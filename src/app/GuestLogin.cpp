#include "app/LifecycleSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"

/// Logs the player in as a guest when the main scene is ready. Tutorials and popups wait for that.
class GuestLogin final : public Owner, public IInitializable {
public:
    void Initialize() override {
        // TODO(tutorial): hold the login back during the intro levels
        _signal->Subscribe<MainSceneReadySignal>(this, [this] { _signal->Fire<LoggedInGameSignal>(); });
    }

private:
    Inject<SignalBus> _signal;
};

REGISTER_SERVICE(GuestLogin);
