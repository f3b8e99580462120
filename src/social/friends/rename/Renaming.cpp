/*
 * Stores the name before firing the signal and reconnecting, so that whoever reads the record in
 * response finds the new name.
 */
#include "social/friends/rename/Renaming.h"

#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/di/SignalBus.h"
#include "net/hub/ConnectionService.h"
#include "shell/signals/UserSignals.h"

void Renaming::Apply(const std::string& name, Library& library, SignalBus& signals, ConnectionService& connection) {
    if (const auto me = library.Get<MeUserData>())
        me->CustomName = name;
    signals.Fire(UserDataUpdatedSignal{});
    connection.Reconnect();
}
