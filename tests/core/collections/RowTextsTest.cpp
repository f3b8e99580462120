/*
 * Reads the same JSON rows once with a special text type and once with std::string, and requires
 * equal values and equal JSON on the way back. The std::string row is the yardstick, so odd input
 * such as a blank, a number or a missing field needs no expected value of its own. Further checks
 * compare addresses to show where the characters are stored.
 */
#include "core/collections/HashText.h"
#include "core/collections/SharedText.h"

#include "engine/json/JsonMapper.h"

#include <gtest/gtest.h>

namespace {

template <class Text>
struct Row {
    int ID = 0;
    // The default is not blank, so a row without the field shows whether both text types treat it
    // alike.
    Text Folder = "default/";
    void Map(JsonMapper& m) {
        m("ID", ID);
        m("Folder", Folder);
    }
};

} // namespace

TEST(SharedText, RowsInARowWithTheSameTextShareOneCopyAndReadAsAString) {
    const Json rows = Json::Parse(R"([{"ID":1,"Folder":"content/a/"},{"ID":2,"Folder":"content/a/"},)"
                                  R"({"ID":3,"Folder":"content/b/"},{"ID":4,"Folder":" "},{"ID":5,"Folder":7},)"
                                  R"({"ID":6}])");
    std::vector<Row<SharedText>> read;
    for (const Json& row : rows.Items()) {
        read.push_back(FromJson<Row<SharedText>>(row));
        // Whatever a string field reads, this reads too, and writes back the same.
        const auto plain = FromJson<Row<std::string>>(row);
        EXPECT_EQ(read.back().Folder.Value(), plain.Folder) << row.ToText();
        EXPECT_EQ(ToJson(read.back()), ToJson(plain)) << row.ToText();
    }

    EXPECT_EQ(read[0].Folder.Value(), "content/a/");
    // Equal addresses prove sharing, which equal text alone could not. They are compared after the
    // loop, once the vector has stopped growing and moving its rows.
    EXPECT_EQ(&read[0].Folder.Value(), &read[1].Folder.Value());
    EXPECT_EQ(read[2].Folder.Value(), "content/b/");
    EXPECT_NE(&read[1].Folder.Value(), &read[2].Folder.Value());
    EXPECT_EQ(SharedText().Value(), "");
}

TEST(HashText, KeepsAHashOfThePackersLengthInPlaceAndReadsAndWritesAsAString) {
    // The first text has 32 characters, the others fewer or more, so both sides of that length are
    // covered.
    const Json rows = Json::Parse(R"([{"Folder":"6df063c0ccadebbf374a887d66fa7f46"},{"Folder":"abc"},)"
                                  R"({"Folder":"6df063c0ccadebbf374a887d66fa7f46aa"},{"Folder":" "},{"Folder":7},{}])");
    for (const Json& row : rows.Items()) {
        const auto read = FromJson<Row<HashText>>(row);
        const auto plain = FromJson<Row<std::string>>(row);
        EXPECT_EQ(read.Folder.View(), plain.Folder) << row.ToText();
        EXPECT_EQ(ToJson(read), ToJson(plain)) << row.ToText();
    }

    const HashText hash = "19cdbb98771ae2370b000be635e3f2a1";
    const HashText copy = hash;
    EXPECT_EQ(copy.Value(), "19cdbb98771ae2370b000be635e3f2a1");
    const auto* self = reinterpret_cast<const char*>(&copy);
    // The characters must lie inside the copy's own bytes, which rules out a heap buffer and a
    // view into the source object.
    EXPECT_TRUE(copy.View().data() >= self && copy.View().data() < self + sizeof(copy));
    EXPECT_EQ(HashText().View(), "");
}
