#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"

class ConnectionService;
class SignalBus;
struct ApplicationPausingSignal;

/// Ends the hub connection while the game is away, and builds it again on its return.
class ConnectionDisposer final : public Owner, public IInitializable {
public:
    void Initialize() override;

private:
    void OnPausing(const ApplicationPausingSignal& signal);

    Inject<ConnectionService> _connectionService;
    Inject<SignalBus> _signals;
};
