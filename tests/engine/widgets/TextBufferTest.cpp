#include "engine/widgets/TextBuffer.h"

#include <gtest/gtest.h>

namespace {

// An emoji of several codes is one character to the caret: erased whole, stepped over whole, never entered.
TEST(TextBuffer, MovesOverAndErasesAnEmojiWhole) {
    TextBuffer buffer;
    const std::string family = "👨‍👩‍👧", thumb = "👍🏽";
    buffer.Insert("a" + family + thumb + "é");
    EXPECT_EQ(buffer.Before(buffer.Text().size()), 1 + family.size() + thumb.size());
    EXPECT_EQ(buffer.Before(1 + family.size() + thumb.size()), 1 + family.size());
    EXPECT_EQ(buffer.After(1), 1 + family.size());
    buffer.MoveCaretTo(5);
    EXPECT_EQ(buffer.Caret(), 1u) << "a caret inside an emoji goes to its start";

    buffer.MoveCaretTo(buffer.Text().size());
    buffer.EraseBefore();
    buffer.EraseBefore();
    EXPECT_EQ(buffer.Text(), "a" + family);
    buffer.EraseBefore();
    EXPECT_EQ(buffer.Text(), "a");
    buffer.Insert("bc");
    buffer.MoveCaretTo(1);
    buffer.EraseAfter();
    EXPECT_EQ(buffer.Text(), "ac");
}

} // namespace
