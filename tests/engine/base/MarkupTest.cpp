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
    element.Set("alt", "kit/plate");
    EXPECT_EQ(element.Get("sprite"), "kit/card");
    EXPECT_EQ(element.Get("alt"), "kit/plate");
    element.Erase("color");
    element.Erase("alt");
    EXPECT_NO_THROW(element.RejectUnread());
}

TEST(Markup, WordsKeepTheirTextsAndStayOneAsTheTableGrows) {
    constexpr int Count = 20000;
    std::vector<Markup::Word> words;
    for (int i = 0; i < Count; ++i)
        words.emplace_back(Format("word {} of many", i));
    int wrong = 0;
    for (int i = 0; i < Count; ++i) {
        const std::string text = Format("word {} of many", i);
        wrong += words[i] != text || Markup::Word(text) != words[i] || (i > 0 && words[i] == words[i - 1]);
    }
    EXPECT_EQ(wrong, 0);
}
