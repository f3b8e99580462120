/*
 * Starts profile syncs and follows them by two counts, the profile requests that the server has
 * read and the loads that the game has finished; Ask gives the load count that Landed then waits
 * to see exceeded.
 */
#include "tests/net/sync/LateSync.h"

#include "data/lifecycle/LifecycleSignals.h"
#include "engine/di/SignalBus.h"
#include "net/profile/DataLoader.h"
#include "tests/support/GameRig.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

LateSync::LateSync(GameRig& rig) : _rig(rig) {
    _rig.Get<SignalBus>().Subscribe<LoadCompletedSignal>(this, [this] { ++_loads; });
}

int LateSync::Ask(bool late) {
    TestServer& server = _rig.Device().Server();
    // Counted before the sync begins, so that earlier profile requests are not taken for this one.
    const size_t asked = server.Requests("GET", "/profiles/").size();
    if (late)
        server.Delay(2, "/profiles/");
    _rig.Get<DataLoader>().SaveAndSyncGame();
    EXPECT_TRUE(_rig.RunUntil([&] { return server.Requests("GET", "/profiles/").size() > asked; }));
    return _loads;
}

void LateSync::Landed(int before) {
    EXPECT_TRUE(_rig.RunUntil([&] { return _loads > before; }));
    _rig.Device().Server().Recover();
}
