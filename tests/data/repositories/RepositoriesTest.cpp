/*
 * Tests the repositories that keep rows and find them by ID, by key or by position. Two long tests
 * run thousands of pseudo-random additions and removals beside a std::map and compare both, so
 * that an index out of step with its rows is noticed. The shorter ones fix what happens to
 * repeated keys, to row order after a removal, and to numbering. The repository types differ here
 * on purpose: some refuse a repeated key, others keep the row.
 */
#include "data/repositories/ComponentRepository.h"
#include "data/repositories/NativeRepository.h"
#include "data/repositories/StructReadOnlyRepository.h"
#include "data/repositories/UnindexedComponentRepository.h"
#include "tests/data/Fruit.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

TEST(Repositories, NumberRowsOnFromTheLargestId) {
    CrudCompositeRepository<Fruit> list;
    // A row without an ID gets the largest ID plus one: "a" gets 1, and "c" gets 8 after the given
    // 7. The repeated 7 and the null are skipped without stopping the rest.
    list.AddMany({Fruit::New("a"), Fruit::New("b", 7), Fruit::New("twin", 7), nullptr, Fruit::New("c")});
    EXPECT_EQ(Listing(list.Items()), "a1 b7 c8 ");

    // The number is worked out from the rows present, so a removed largest ID is handed out again.
    EXPECT_TRUE(list.Remove(8));
    list.Add(Fruit::New("d"));
    EXPECT_EQ(list.GetByID(8)->Name, "d");
    // A position past the end gives the last row, while operator[] throws on a negative one.
    EXPECT_EQ(list.GetByIndexOrLast(10)->Name, "d");
    EXPECT_THROW(list[-1], std::out_of_range);

    list.Clear();
    EXPECT_FALSE(list.GetByIndexOrLast(0));
    // Nothing can follow INT_MAX, so "beyond" is refused instead of getting an overflowed ID.
    list.AddMany({Fruit::New("e"), Fruit::New("last", INT_MAX), Fruit::New("beyond")});
    EXPECT_EQ(Listing(list.Items()), "e1 last2147483647 ");
}

TEST(Repositories, IdsFindTheirRowsThroughManyAddsAndRemovals) {
    CrudCompositeRepository<Fruit> list;
    std::map<int, std::string> model;
    // The fixed seed makes each run take the same steps, so the step number in a failure message
    // can be reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 6000; ++step) {
        // IDs in a row, in steps of a power of two, and numbered on adding, repeated now and then.
        const int id = std::array{0, 1 + static_cast<int>(random() % 96),
                                  1024 * static_cast<int>(1 + random() % 96)}[random() % 3];
        // Three of five steps add on average, which lets the list grow while removals keep opening
        // gaps.
        if (random() % 5 < 3) {
            const auto fruit = Fruit::New(std::to_string(step), id);
            const bool added = list.Add(fruit);
            // ID 0 asks for a number and cannot clash. Add stores that number in the fruit, so the
            // model takes fruit->ID afterwards and not id.
            ASSERT_EQ(added, id == 0 || !model.contains(id)) << step;
            if (added)
                model[fruit->ID] = fruit->Name;
        } else {
            ASSERT_EQ(list.Remove(id), model.erase(id) == 1) << step;
        }
        // Comparing all rows is costly, so it happens every 500 steps and on each of the last
        // ones.
        if (step % 500 == 0 || step > 5900) {
            ASSERT_EQ(list.Count(), static_cast<int>(model.size()));
            for (const auto& [known, name] : model)
                ASSERT_TRUE(list.GetByID(known) && list.GetByID(known)->Name == name) << known << " at " << step;
            for (int index = 0; index < list.Count(); ++index)
                ASSERT_EQ(list.GetByID(list[index]->ID), list[index]);
            // Numbering can hand out 97 or 1025 after the largest ID, so the model decides whether
            // they exist.
            for (const int absent : {-1, 0, 97, 1023, 1025, 99 * 1024})
                ASSERT_EQ(list.Exists(absent), model.contains(absent));
        }
    }
    const auto last = Fruit::New("next");
    list.Add(last);
    EXPECT_EQ(last->ID, model.empty() ? 1 : model.rbegin()->first + 1);
}

TEST(Repositories, KeysFindTheirRowsThroughManyAddsAndRemovals) {
    // Keys whose hashes are themselves, in a row and in steps of a power of two, so that runs of slots collide.
    ComponentRepository<Fruit, int> table([](const Fruit& fruit) { return std::stoi(fruit.Name); });
    std::map<int, int> model;
    std::mt19937 random(11);
    for (int step = 0; step < 6000; ++step) {
        const int key =
            std::array{static_cast<int>(random() % 80), 4096 * static_cast<int>(random() % 80)}[random() % 2];
        if (random() % 5 < 3) {
            const auto fruit = Fruit::New(std::to_string(key));
            // The key function parses the name back into the number, so the name has to be the
            // key's decimal text. A refused fruit changes nothing, and try_emplace likewise keeps
            // the earlier entry.
            ASSERT_EQ(table.Add(fruit), !model.contains(key)) << step;
            model.try_emplace(key, fruit->ID);
        } else if (random() % 2) {
            // With no row for the key, Remove is given an empty result and has to return false.
            ASSERT_EQ(table.Remove(table.GetByOwner(key)), model.erase(key) == 1) << step;
        } else {
            // This removes by ID instead of by row. The ID is read from the model, so the table
            // has to go first.
            table.Remove(model.empty() ? 0 : model.begin()->second);
            model.erase(model.empty() ? 0 : model.begin()->first);
        }
        if (step % 500 == 0 || step > 5900) {
            ASSERT_EQ(table.Count(), static_cast<int>(model.size()));
            for (const auto& [known, id] : model)
                ASSERT_TRUE(table.GetByOwner(known) && table.GetByOwner(known)->ID == id) << known << " at " << step;
            // These lie just outside the keys that can be drawn, 0 to 79 and their multiples of
            // 4096, so none may be found.
            for (const int absent : {-1, 80, 4095, 4097, 80 * 4096})
                ASSERT_FALSE(table.ExistsByOwner(absent));
        }
    }
    table.Clear();
    EXPECT_FALSE(table.ExistsByOwner(0) || table.ExistsByOwner(4096));
}

TEST(Repositories, RemovalMovesTheLastRowIntoTheGapAndKeepsBothIndexes) {
    ComponentRepository<Fruit, std::string> table(&Fruit::Name);
    table.AddMany({Fruit::New("a"), Fruit::New("b"), Fruit::New("c")});
    const auto twin = Fruit::New("a");
    EXPECT_FALSE(table.Add(twin));
    // A refused row is not numbered; it keeps ID 0.
    EXPECT_EQ(twin->ID, 0);

    // The last row, "c", takes the place of "a", so the order becomes c, b. Both the ID index and
    // the key index must then point to its new position.
    EXPECT_TRUE(table.Remove(1));
    EXPECT_EQ(Listing(table.Items()), "c3 b2 ");
    EXPECT_EQ(table.GetByOwner("c"), table[0]);
    EXPECT_EQ(table.GetByID(3), table[0]);
    EXPECT_FALSE(table.ExistsByOwner("a"));

    // Here the removed row is itself the last one, so no row has to move.
    EXPECT_TRUE(table.Remove(table[1]));
    EXPECT_FALSE(table.Exists(2) || table.ExistsByOwner("b"));
    table.Clear();
    EXPECT_FALSE(table.GetByOwner("c"));
}

TEST(Repositories, AWalkReachesRowsAddedOnTheWay) {
    CrudCompositeRepository<Fruit> list;
    list.Add(Fruit::New("a"));
    // The end is not fixed when the loop starts: row 1 adds row 2, row 2 adds row 3, and the
    // condition stops there.
    for (const auto fruit : list.Items()) {
        if (fruit->ID < 3)
            list.Add(Fruit::New("b"));
    }
    EXPECT_EQ(list.Count(), 3);
    static_assert(std::ranges::forward_range<Rows<Fruit>>);
}

TEST(Repositories, ARepeatedKeyHidesOnlyItsOwnRow) {
    StructReadOnlyRepository<Fruit, std::string> table(&Fruit::Name);
    EXPECT_FALSE(table.GetByKey("a"));
    // Both rows named "a" stay in the table and the first one answers for the key. The repetition
    // must not disturb the lookup of rows behind it.
    table.SetData({{"a", 1}, {"b", 2}, {"a", 3}, {"c", 4}});
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.GetByKey("a")->ID, 1);
    EXPECT_EQ(table.GetByKey("c")->ID, 4);
}

TEST(Repositories, KeyedListsFindTheirItemsAfterRemovingUpdatingAndSorting) {
    UnindexedComponentRepository<Fruit, std::string> list({{"c", 1}, {"a", 2}, {"b", 3}, {"d", 4}}, &Fruit::Name);
    // Removing "c" moves "d" to the front: d, a, b. Updating "d" takes it out, which moves "b"
    // forward, and appends it: b, a, d. Updating "c" finds nothing, so it returns false but still
    // adds the item.
    EXPECT_TRUE(list.Remove(list[0]));
    EXPECT_TRUE(list.Update({"d", 5}));
    EXPECT_FALSE(list.Update({"c", 6}));
    EXPECT_EQ(list.GetKeys(), (std::vector<std::string>{"b", "a", "d", "c"}));

    list.Sort([](const Fruit& x, const Fruit& y) { return x.Name < y.Name; });
    // Sorting changes positions, so the lookup has to follow it.
    EXPECT_EQ(list.FindByKey("c"), &list[2]);
    EXPECT_FALSE(list.FindByKey("e"));
    EXPECT_THROW(decltype(list)({{"a"}, {"a"}}, &Fruit::Name), std::invalid_argument);
}

TEST(Repositories, ANativeListAdoptsRepeatedKeysButAddsNone) {
    NativeRepository<std::shared_ptr<Fruit>, std::string> list({Fruit::New("a", 1), Fruit::New("a", 2)}, &Fruit::Name);
    // The constructor keeps both rows, and the later one answers for the key.
    EXPECT_EQ(list.GetByKey("a")->ID, 2);
    // The false result means that something was refused, not that nothing was added: the first "x"
    // and "y" are in. Their IDs stay 0, as this list does not number rows.
    EXPECT_FALSE(list.AddRange(std::vector{Fruit::New("x"), Fruit::New("x", 9), Fruit::New("y")}));
    EXPECT_EQ(Listing(list), "a1 a2 x0 y0 ");
    EXPECT_EQ(list.GetIndex("y"), 3);
    EXPECT_FALSE(list.GetByIndex(-1));
}
