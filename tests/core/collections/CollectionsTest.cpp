/*
 * Pins down the edges of four collection types: what a full ring drops, how a queue orders
 * duplicates, what a lookup returns when no key matches, and whether equal hashes can merge
 * different strings.
 */
#include "core/collections/CircularBuffer.h"
#include "core/collections/PriorityQueue.h"
#include "core/collections/ReadOnlyDictionary.h"
#include "core/collections/StringHash.h"

#include <gmock/gmock.h>

#include <unordered_set>

using testing::ElementsAre;

TEST(CircularBuffer, OverwritesTheFarEndAndRefusesMisuse) {
    // At capacity, a push drops the item at the opposite end: adding 4 drops 1, then adding 0 in
    // front drops 4.
    CircularBuffer<int> ring(3, {1, 2, 3});
    ring.PushBack(4);
    ring.PushFront(0);
    EXPECT_THAT(ring.ToArray(), ElementsAre(0, 2, 3));
    EXPECT_THROW(ring[3], std::out_of_range);
    EXPECT_THROW(ring[-1], std::out_of_range);
    EXPECT_THROW(CircularBuffer<int>(1).PopBack(), std::logic_error);
    EXPECT_THROW(CircularBuffer<int>(0), std::invalid_argument);
}

TEST(PriorityQueue, HandsOutTheSmallestFirst) {
    PriorityQueue<int> queue;
    for (const int value : {5, 1, 3, 1})
        queue.Enqueue(value);
    for (const int value : {1, 1, 3, 5})
        EXPECT_EQ(queue.Dequeue(), value);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

TEST(ReadOnlyDictionary, FindsTheFirstEqualKeyOrTheNearestBelow) {
    const ReadOnlyDictionary<int, char> grades({20, 10, 30, 20}, {'b', 'a', 'c', 'x'});
    EXPECT_EQ(std::tuple(grades[20], grades[21], grades.GetByMaxKey()), std::tuple('b', '\0', 'c'));
    // The pair carries the key asked for, 25, not the matching key 20. Below the smallest key, the
    // first entry given is the answer.
    EXPECT_EQ(grades.GetByLessOrEqualKey(25), std::pair(25, 'b'));
    EXPECT_EQ(grades.GetByLessOrEqualKey(5), std::pair(20, 'b'));

    ReadWriteDictionary<int, char> marks;
    EXPECT_FALSE(marks.GetByLessOrEqualKey(1));
    marks.Set(2, 'a');
    marks.Set(1, 'b');
    // Setting a key again replaces its value but keeps its place, so c stays ahead of b.
    marks.Set(2, 'c');
    EXPECT_THAT(marks.Values(), ElementsAre('c', 'b'));
}

TEST(StringHash, EqualityNeverRestsOnTheHashAlone) {
    const StringHash one("a-b"), other("`-C");
    // If the hashes differed, the set below would prove nothing, so the test stops here.
    ASSERT_EQ(one.Hashcode(), other.Hashcode());
    EXPECT_EQ((std::unordered_set<StringHash>{one, other, "a-b", "", StringHash::Empty()}).size(), 3u);
}
