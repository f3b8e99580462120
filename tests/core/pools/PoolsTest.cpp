/*
 * Exercises a size-limited object pool, also under three threads, then the shared lists, sets and
 * stopwatches, and the provider that parks scene objects. A shared object goes back when its
 * holder dies or is disposed, so the next request can show whether it was emptied. The ScenePool
 * tests build their objects from one small template and compare handles to tell a reused object
 * from a new one.
 */
#include "core/pools/DefaultResourceProvider.h"
#include "core/pools/PooledStopwatch.h"
#include "engine/system/VirtualClock.h"
#include "tests/engine/scene/WorldFixture.h"

#include <thread>

TEST(ObjectPool, KeepsNoMoreThanItsSizeAndNeverSharesAnObject) {
    std::atomic<int> made = 0;
    ObjectPool<std::atomic<int>> pool(2, [&] { return ++made, std::make_unique<std::atomic<int>>(); });
    for (int round = 0; round < 2; ++round) {
        std::array taken{pool.Allocate(), pool.Allocate(), pool.Allocate()};
        for (auto& item : taken)
            pool.Free(std::move(item));
    }
    // Round one makes three objects and the pool keeps two of them; round two reuses those two and
    // makes a fourth.
    EXPECT_EQ(made, 4);

    const auto churn = [&] {
        for (int i = 0; i < 5000; ++i) {
            auto holders = pool.Allocate();
            // A count of 2 here would mean that two threads hold the same object.
            ASSERT_EQ(++*holders, 1);
            --*holders;
            pool.Free(std::move(holders));
        }
    };
    const std::jthread first(churn), second(churn), third(churn);
}

TEST(SharedPools, ObjectsComeBackEmptyAndWithBoundedRoom) {
    for (const auto& [used, kept] : {std::pair(100u, 100u), {5000u, 512u}}) {
        // The temporary goes back at the end of this statement, so the next list is the used one:
        // room for 100 is kept whole, room for 5000 is cut to 512.
        ListPool<short>::Allocate()->resize(used);
        const auto list = ListPool<short>::Allocate();
        EXPECT_EQ(std::pair(list->size(), list->capacity()), (std::pair<size_t, size_t>(0, kept)));
    }
    PooledHashSet<int>()->insert(1);
    EXPECT_TRUE(PooledHashSet<int>()->empty());

    VirtualClock clock;
    PooledStopwatch watch;
    watch->Start(clock);
    clock.Advance(TimeSpan::FromSeconds(2));
    EXPECT_EQ(watch->Elapsed(), TimeSpan::FromSeconds(2));
    watch.Dispose();
    EXPECT_EQ(PooledStopwatch()->Elapsed(), TimeSpan::Zero());
}

class ScenePool : public WorldFixture {
protected:
    Templates _templates{[](std::string_view path) -> std::optional<std::string> {
        if (path != "fx/star" && path != "ui/row")
            return std::nullopt;
        return R"(<Object><Object id="Row1"/><Object id="HeaderRow"/></Object>)";
    }};
    DefaultResourceProvider _provider{_templates, Root};
};

TEST_F(ScenePool, ReusesAnObjectOnceHoweverOftenItWasReturned) {
    const auto star = _provider.Get("fx/star");
    EXPECT_THAT(star->GetChildren("row"), testing::ElementsAre(star->GetChild("Row1")));
    // Return resets the pointer it is given, so the loop hands over copies and star stays usable
    // for the comparisons.
    for (auto copy : {star, star}) {
        _provider.Return(copy);
        EXPECT_FALSE(copy);
    }
    EXPECT_FALSE(star->Object()->IsActiveInHierarchy());
    // Parked twice, the object is still handed out once; the second Get builds another.
    EXPECT_EQ(_provider.Get("fx/star"), star);
    EXPECT_NE(_provider.Get("fx/star"), star);
    EXPECT_FALSE(_provider.Get("missing")->Ready());
}

TEST_F(ScenePool, ClearingDestroysTheParkedObjectsOfAPrefix) {
    const auto star = _provider.Get("fx/star");
    const auto row = _provider.Get("ui/row");
    for (auto copy : {star, row})
        _provider.Return(copy);
    _provider.Clear("fx/");
    Frames(1);
    EXPECT_EQ(std::pair(star->Ready(), row->Ready()), std::pair(false, true));
    _provider.ClearAll();
    Frames(1);
    EXPECT_EQ(_provider.PoolRoot().ChildCount(), 0);
}
