/*
 * Pins Random to known outputs and checks the bounds of Range and the reach of Shuffle.
 */
#include "engine/system/Random.h"

#include <gmock/gmock.h>

TEST(Random, FollowsThePublishedSequence) {
    Random random(1234567);
    EXPECT_EQ(random.NextBits(), 6457827717110365317u);
    EXPECT_EQ(random.NextBits(), 3203168211198807973u);
}

TEST(Random, ReachesEveryResultAndNoOther) {
    Random random(1);
    std::set<int> numbers;
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        numbers.insert(random.Range(-2, 2));
        std::string order = "abc";
        random.Shuffle(order);
        orders.insert(order);
    }
    EXPECT_THAT(numbers, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(orders.size(), 6u);
    // An empty range gives its lower bound back.
    EXPECT_EQ(random.Range(3, 3), 3);
    // The span here is 2^64 - 1, too wide for a signed 64-bit difference.
    EXPECT_LT(random.Range(INT64_MIN, INT64_MAX), INT64_MAX);
}
