/*
 * Listens for completed loads and raises the session count kept in `GameStats` through the
 * library.
 */
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"

/// Counts each run that reaches the server as a session.
class SessionCounter final : public Owner, public IInitializable {
public:
    void Initialize() override { _signal->Subscribe<LoadCompletedSignal>(this, &SessionCounter::OnLoadCompleted); }

private:
    void OnLoadCompleted(const LoadCompletedSignal& signal) {
        // `Cache` and `ServerRefresh` arrive here too, so without this test one run could count
        // more than once.
        if (signal.Type == LoadingType::ServerFirstLoad)
            _library->Get<GameStats>()->UpdateSessionCount();
    }

    Inject<SignalBus> _signal;
    Inject<Library> _library;
};

REGISTER_SERVICE(SessionCounter);
