/*
 * Follows the server clock, which starts from a told time and moves on with the device clock when
 * frames run, and the wait it reports until countdowns next change.
 */
#include "core/time/ServerTime.h"

#include "engine/host/Lifecycle.h"

#include "tests/support/DataFixture.h"

using ServerTimeTest = DataFixture;

TEST_F(ServerTimeTest, RunsOnFromTheServersTimeOnceAFrameUntilItIsStopped) {
    const DateTime told(2030, 6, 1, 23, 30);
    ServerTime::Update(told);
    // No frame passes here, so Now stands still; the 40 minutes below come with frames and bring
    // the full hour.
    Device().Clock().Advance(TimeSpan::FromMinutes(20));
    EXPECT_EQ(ServerTime::Now(), told);
    PassTime(TimeSpan::FromMinutes(40));
    EXPECT_EQ(ServerTime::Now(), told.AddHours(1));
    EXPECT_EQ(ServerTime::Today(), DateTime(2030, 6, 2));

    ServerTime::Invalidate();
    PassTime(TimeSpan::FromDays(1));
    EXPECT_EQ(ServerTime::Now(), told.AddHours(1));
    Reboot();
    EXPECT_FALSE(ServerTime::Initialized());
}

TEST_F(ServerTimeTest, TellsAWindowAtRestWhenTheCountdownsTurnNext) {
    const double& next = Get<Lifecycle>().NextChangeIn;
    ServerTime::Update(DateTime(2030, 6, 1, 23, 30));
    // Being 0.3 seconds into a second leaves 0.7 until the next turn.
    PassTime(TimeSpan::FromMilliseconds(300));
    EXPECT_NEAR(next, 0.7, 1e-6);
    PassTime(TimeSpan::FromMilliseconds(700));
    EXPECT_NEAR(next, 1, 1e-6);
    // A stopped clock turns none.
    ServerTime::Invalidate();
    PassTime(TimeSpan::FromMilliseconds(300));
    EXPECT_LT(next, 0);
}
