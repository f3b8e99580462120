/*
 * Exercises the list, sequence and dictionary helpers at their limits: zero weights, bad indexes,
 * ties, short last chunks and missing keys. Many results are compared by address, which shows that
 * the helpers point into the caller's list, so the list must outlive them.
 */
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/IConditionIndexListExtensions.h"
#include "core/extensions/ListExtensions.h"
#include "core/math/Range.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Lists, AWeightedPickNeverTakesAWeightlessItem) {
    const std::vector<int> weights{0, 1, 0, 3, 0};
    // The weights add up to 4, so a roll of 0.25 lands on 1 and still belongs to the first
    // weighted item, while 0.26 lands on 1.04 and passes to the next. Rolls of 0 and 1 must skip
    // the zero weights at the ends.
    const std::pair<double, int> cases[] = {{0, 1}, {0.25, 1}, {0.26, 3}, {1, 3}};
    for (const auto& [roll, index] : cases)
        EXPECT_EQ(ListExtensions::GetByWeight(weights, roll, std::identity()), &weights[index]) << roll;
    Random random(1);
    EXPECT_FALSE(ListExtensions::GetRandomWeighted(std::vector{0, 0}, random, std::identity()));
    // Only the weight 3 passes the filter, so the outcome does not depend on the random draw.
    EXPECT_EQ(ListExtensions::GetRandomWhere(weights, random, [](int weight) { return weight > 2; }), &weights[3]);
}

TEST(Lists, MovingTakingAndTrimming) {
    using namespace ListExtensions;
    std::vector list{1, 2, 3, 4, 5};
    EXPECT_TRUE(SetLast(list, 1) && SetFirst(list, 4));
    // None of these refused calls may alter the list, which the next line confirms. Each must
    // return false for the following one to run.
    EXPECT_FALSE(SetFirst(list, 9) || SetIndex(list, 0, 5) || SetCount(list, 9) || GetByIndex(list, -1));
    EXPECT_THAT(list, ElementsAre(4, 2, 3, 5, 1));
    EXPECT_EQ(GetByIndexOrLast(list, 10), 1);
    EXPECT_TRUE(SetCount(list, 2));
    // A braced list is evaluated from left to right, so the calls empty {4, 2} in a fixed order
    // and the last one returns its fallback.
    EXPECT_EQ((std::vector{Pop(list), Dequeue(list), Pop(list, -1)}), (std::vector{2, 4, -1}));
}

TEST(Lists, SortingComputesEachKeyOnceAndKeepsTiesInOrder) {
    std::vector list{0.2f, 0.31f, 0.35f, 0.5f};
    int calls = 0;
    ListExtensions::SmartSortByTenths(list, [&](float value) { return ++calls, value; }, true);
    // 0.31 and 0.35 both count as 3 tenths and keep their order even when sorting downwards.
    EXPECT_THAT(list, ElementsAre(0.5f, 0.31f, 0.35f, 0.2f));
    EXPECT_EQ(calls, 4);
    // The key is a bool, so 0.31, 0.35 and 0.2 tie at true and the first of them wins.
    EXPECT_EQ(ListExtensions::GetMax(list, [](float value) { return value < 0.4f; }), &list[1]);
}

TEST(Sequences, TheLastChunkIsPaddedOrDropped) {
    using namespace CollectionExtensions;
    EXPECT_EQ(JoinToString(Flatten(Chunked(Range(1, 5), 2)), ","), "1,2,3,4,5,0");
    EXPECT_THAT(Chunked(Range(1, 5), 2, false), ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
    // A chunk size of zero yields no chunks instead of looping forever.
    EXPECT_THAT(Chunked(Range(1, 5), 0), ElementsAre());
}

TEST(Sequences, LookUps) {
    using namespace CollectionExtensions;
    const std::vector list{10, 21, 30};
    EXPECT_EQ(std::tuple(GetAtModulo(list, 7), GetAtModulo(list, -1, 5), TryGet(list, 3, 5)), std::tuple(21, 5, 5));
    EXPECT_TRUE(All(list, [](int value, int index) { return value / 10 == index + 1; }));
    // A later item replaces an earlier one with the same key: 10 and 30 are both even, and 30
    // remains.
    const auto byParity = Deduplicate(list, [](int value) { return value % 2; });
    EXPECT_EQ(DictionaryExtensions::TryGet(byParity, 0), 30);
    EXPECT_EQ(DictionaryExtensions::TryGet(byParity, 2, -1), -1);

    struct Tier {
        int Condition;
    };
    const std::vector<Tier> tiers{{10}, {20}, {30}};
    EXPECT_EQ(IConditionIndexListExtensions::ClosestItem(tiers, 25, 5), &tiers[0]);
    EXPECT_EQ(IConditionIndexListExtensions::CurrentItem(tiers, 20), &tiers[1]);
    // The condition must match exactly; 21 does not fall back to the tier at 20.
    EXPECT_FALSE(IConditionIndexListExtensions::CurrentItem(tiers, 21));
}
