#include "assets/core/ListenerEntryGroup.h"

#include <gtest/gtest.h>

#include <optional>

// A chat row draws its writer's picture again at every render, and takes a reference each time.
TEST(CacheEntries, AHolderThatTakesAgainAndAgainIsRememberedOnceAndGivesBackWhatItTook) {
    ListenerEntryGroup entry(AssetKey::Of(1));
    entry.Finish(std::any(7));
    Owner row;
    std::optional<Owner> other(std::in_place);
    for (int render = 0; render < 1000; ++render)
        EXPECT_EQ(std::any_cast<int>(entry.GetValue(ListenerEntry(row))), 7);
    entry.GetValue(ListenerEntry(*other));
    EXPECT_EQ(entry.HolderCount(), 2u);
    EXPECT_EQ(entry.Counter.GetReferenceCount(), 1001);

    for (int render = 0; render < 1000; ++render)
        entry.Release(ListenerEntry(row), DateTime());
    EXPECT_EQ(entry.Counter.GetReferenceCount(), 1);
    // It has nothing more to give back.
    entry.Release(ListenerEntry(row), DateTime());
    EXPECT_EQ(entry.Counter.GetReferenceCount(), 1);

    // A holder that is gone is forgotten at the next loan; its reference stays taken.
    other.reset();
    entry.GetValue();
    EXPECT_EQ(entry.HolderCount(), 0u);
    EXPECT_EQ(entry.Counter.GetReferenceCount(), 2);
}
