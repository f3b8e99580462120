/*
 * Parses small documents and checks what the elements remember: their place in the source, their
 * attributes and which of these were read. Names, tags and values are compared as words, which are
 * equal when their texts are. A parsed tree can also be kept behind a shared pointer, where like
 * parts may share storage, so the later tests edit copies and compare the kept tree with the
 * parsed one again. The list type that holds children is tested by itself at the end.
 */
#include "engine/base/Markup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(Markup, AnElementKnowsItsFileAndLineAndPrintsThemAsWritten) {
    const Markup root = Markup::Parse("<Object a='1'>\n\n  <Label text='Hello' a='1'/>\n</Object>", "kit/Card.xml");
    ASSERT_EQ(root.Children.size(), 1u);
    const Markup& label = root.Children[0];
    EXPECT_EQ(Format("{}", root.Where), "kit/Card.xml:1");
    EXPECT_EQ(label.Where.String(), "kit/Card.xml:3");
    EXPECT_EQ(std::string(label.Where), "kit/Card.xml:3");
    EXPECT_EQ(label.Where.File, "kit/Card.xml");
    EXPECT_EQ(label.Where.Line, 3);
    EXPECT_EQ(label.Tag, "Label");
    EXPECT_EQ(*label.Find("text"), "Hello");
    EXPECT_EQ(Markup().Where.String(), "");

    // The same texts are the same words wherever they were read, and only those.
    EXPECT_EQ(root.Attributes[0].Name, label.Attributes[1].Name);
    EXPECT_EQ(root.Attributes[0].Value, label.Attributes[1].Value);
    EXPECT_NE(label.Attributes[0].Value, label.Attributes[1].Value);
    EXPECT_EQ(Markup::Word("Label"), label.Tag);
    EXPECT_NE(Markup::Word("Labe"), label.Tag);
    EXPECT_TRUE(Markup::Word("").empty());
    EXPECT_EQ(Markup::Word(""), Markup::Word());

    EXPECT_THAT([&] { label.Require("icon"); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                    "kit/Card.xml:3: <Label>: needs the attribute \"icon\"")));
    EXPECT_THAT([] { Markup::Parse("<Object>\n<Label></Object>", "broken.xml"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("broken.xml:2: ")));
}

TEST(Markup, ASharedValueIsReadAndChangedOnlyWhereItIsAsked) {
    Markup element = Markup::Parse("<Image sprite='kit/card' color='#ffffff' alt='kit/card'/>", "card.xml");
    std::string sprite;
    element.Read("sprite", sprite);
    EXPECT_THAT([&] { element.RejectUnread(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("unknown attribute \"color\"")));
    // Both attributes were written with the same text, so this shows that setting one leaves the
    // other's value alone.
    element.Set("alt", "kit/plate");
    EXPECT_EQ(element.Get("sprite"), "kit/card");
    EXPECT_EQ(element.Get("alt"), "kit/plate");
    element.Erase("color");
    element.Erase("alt");
    // Only sprite is left, and Read has marked it as read, so nothing remains to reject.
    EXPECT_NO_THROW(element.RejectUnread());
}

TEST(Markup, WordsKeepTheirTextsAndStayOneAsTheTableGrows) {
    constexpr int Count = 20000;
    std::vector<Markup::Word> words;
    for (int i = 0; i < Count; ++i)
        words.emplace_back(Format("word {} of many", i));
    int wrong = 0;
    // A second pass, run once all the words exist, so the early ones are checked after the table
    // has taken in the later ones.
    for (int i = 0; i < Count; ++i) {
        const std::string text = Format("word {} of many", i);
        // The tests are joined into one bool, so an index adds at most 1 to the count; the i > 0
        // guard keeps the first from looking before the start.
        wrong += words[i] != text || Markup::Word(text) != words[i] || (i > 0 && words[i] == words[i - 1]);
    }
    EXPECT_EQ(wrong, 0);
}

namespace {

// Compares two trees depth first, with the traces of the enclosing elements naming the path to a
// mismatch. The size checks are fatal because the loops index both lists by the kept one's size;
// they leave only the current call, so the caller goes on with its next child.
void ExpectSameTree(const Markup& kept, const Markup& original) {
    SCOPED_TRACE(original.Where.String());
    EXPECT_EQ(kept.Tag, original.Tag);
    EXPECT_EQ(kept.WrittenTag, original.WrittenTag);
    EXPECT_EQ(kept.Where, original.Where);
    ASSERT_EQ(kept.Attributes.size(), original.Attributes.size());
    for (size_t i = 0; i < kept.Attributes.size(); ++i) {
        EXPECT_EQ(kept.Attributes[i].Name, original.Attributes[i].Name);
        EXPECT_EQ(kept.Attributes[i].Value, original.Attributes[i].Value);
    }
    ASSERT_EQ(kept.Children.size(), original.Children.size());
    for (size_t i = 0; i < kept.Children.size(); ++i)
        ExpectSameTree(kept.Children[i], original.Children[i]);
}

} // namespace

TEST(Markup, AKeptTreeReadsAsItWasAndItsCopiesChangeAlone) {
    const Markup original = Markup::Parse("<Object id='root'>\n"
                                          "  <Image sprite='kit/card' color='#ffffff'/>\n"
                                          "  <Object><Image sprite='kit/card' color='#ffffff'/><Label/></Object>\n"
                                          "  <Label sprite='kit/card' color='#ffffff'/>\n"
                                          "  <Object><Label/></Object><Object><Label/></Object>\n"
                                          "</Object>",
                                          "kept.xml");
    std::shared_ptr<const Markup> inner;
    {
        const std::shared_ptr<const Markup> kept = Markup::Keep(original);
        ExpectSameTree(*kept, original);
        // Points at the inner Image but shares ownership with kept, so the whole tree outlives the
        // block although kept itself ends there.
        inner = {kept, &kept->Children[1].Children[0]};
    }
    // A part of the tree keeps all of it.
    EXPECT_EQ(inner->Where.String(), "kept.xml:3");
    EXPECT_EQ(inner->Get("sprite"), "kit/card");

    // A copy of a kept element, whose attributes its twin on line 2 may share, changes neither of them; nor does a
    // copy of one of the twins on line 5, which may share their children.
    const std::shared_ptr<const Markup> kept = Markup::Keep(original);
    Markup twin = kept->Children[3];
    twin.Children[0].Set("text", "changed");
    twin.Children.push_back(twin.Children[0]);
    Markup copy = kept->Children[1];
    copy.Children[0].Set("sprite", "kit/plate");
    copy.Children[0].Erase("color");
    // Appends an element of the list to itself, giving Image, Label, Label; erasing the Image
    // leaves the two Labels.
    copy.Children.push_back(copy.Children[1]);
    copy.Children.EraseIf([](const Markup& child) { return child.Tag == "Image"; });
    ASSERT_EQ(copy.Children.size(), 2u);
    EXPECT_EQ(copy.Children[1].Tag, "Label");
    ExpectSameTree(*kept, original);
    EXPECT_EQ(kept->Children[0].Get("sprite"), "kit/card");
    EXPECT_EQ(twin.Children.size(), 2u);
    EXPECT_EQ(kept->Children[4].Children[0].Get("text"), "");
}

TEST(Markup, AListGrowsFromItsOwnElements) {
    Markup::List<std::string> list;
    for (int i = 0; i < 40; ++i)
        list.push_back(i == 0 ? std::string("first, long enough to be held apart") : list[i - 1] + ".");
    EXPECT_EQ(list.size(), 40u);
    EXPECT_EQ(list.back(), list.front() + std::string(39, '.'));
    // The first text has 35 characters and each later one a dot more, so the lengths run from 35
    // to 74. Dropping the even ones leaves 35, 37 and so on up to 73, which is 20 items,
    // neighbours now two dots apart.
    list.EraseIf([](const std::string& item) { return item.size() % 2 == 0; });
    EXPECT_EQ(list.size(), 20u);
    Markup::List<std::string> copy = list;
    // The copy was taken before this and must still hold its items afterwards.
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(copy[1], copy[0] + "..");
}
