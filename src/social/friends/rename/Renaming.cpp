#include "social/friends/rename/Renaming.h"

#include "data/Library.h"
#include "engine/di/SignalBus.h"
#include "net/hub/ConnectionService.h"
#include "shell/signals/UserSignals.h"
#include "social/friends/MeUserData.h"

void Renaming::Apply(const std::string& name, Library& library, SignalBus& signals, ConnectionService& connection) {
    if (const auto me = library.Get<MeUserData>())
        me->CustomName = name;
    signals.Fire(UserDataUpdatedSignal{});
    connection.Reconnect();
}
