/*
 * Checks who hears of a changed value or a fired signal, and for how long. Handlers note what
 * reaches them, so the recorded numbers show which calls were filtered out or came too late.
 */
#include "core/threading/ReactiveValue.h"
#include "core/threading/SignalSubscriptions.h"

#include <gmock/gmock.h>

namespace {

struct Shot {
    int Power = 0;
};

bool IsStrong(const Shot& shot) {
    return shot.Power > 5;
}

} // namespace

TEST(ReactiveValue, TellsOfChangesOnly) {
    Owner observer;
    ReactiveValue<int> coins(1);
    std::vector<int> seen;
    coins.Subscribe(&observer, [&](int value) { seen.push_back(value); });
    // Here 1 equals the starting value and the second 2 repeats the first, so neither is told.
    for (const int value : {1, 2, 2, 3})
        coins.Set(value);
    coins.Unsubscribe(&observer);
    coins.Set(4);
    EXPECT_THAT(seen, testing::ElementsAre(2, 3));
}

TEST(SignalSubscriptions, OnceMeansOnceEvenWhenTheHandlerFiresAgain) {
    SignalBus bus;
    bus.Declare<Shot>();
    Owner owner;
    std::vector<int> seen;
    const auto handler = [&](const Shot& shot) {
        seen.push_back(shot.Power);
        // Since 9 is strong too, the subscription must have ended before the handler runs, or it
        // would call itself again.
        bus.Fire(Shot{9});
    };
    SignalSubscriptionExtensions::SubscribeOnce<Shot>(bus, &owner, handler, IsStrong);
    for (const int power : {1, 7, 8})
        bus.Fire(Shot{power});
    EXPECT_THAT(seen, testing::ElementsAre(7));
}

TEST(SignalSubscriptions, APolledOneKeepsTheLatestAcceptedSignalUntilDisposed) {
    SignalBus bus;
    bus.Declare<Shot>();
    DisposableSignalSubscription<Shot> latest(bus, IsStrong);
    for (const int power : {7, 8, 1})
        bus.Fire(Shot{power});
    EXPECT_TRUE(latest.IsDone());
    // Reset clears IsDone but leaves the last accepted signal, 8, readable.
    latest.Reset();
    latest.Dispose();
    bus.Fire(Shot{9});
    EXPECT_FALSE(latest.IsDone());
    EXPECT_EQ(latest.SignalObject()->Power, 8);
}
