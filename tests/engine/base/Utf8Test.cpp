/*
 * Checks lengths and prefixes of UTF-8 text measured in UTF-16 units.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, UnitsOfUtf16CountCharactersBeyondTheBasicPlaneTwiceAndAPrefixNeverSplitsOne) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z"; // a, e acute, a face, z
    EXPECT_EQ(Utf8::Length(text), 4u);
    EXPECT_EQ(Utf8::Utf16Length(text), 5u);
    EXPECT_EQ(Utf8::Utf16Length(""), 0u);

    // With 3 units, one is left after the accented letter but the face needs two, so the prefix
    // stops before it; 9 exceeds the length and gives everything.
    const struct {
        size_t Units;
        std::string_view Expected;
    } cases[] = {
        {0, ""}, {1, "a"}, {2, "a\xC3\xA9"}, {3, "a\xC3\xA9"}, {4, "a\xC3\xA9\xF0\x9F\x98\x80"}, {9, text},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::Utf16Prefix(text, c.Units), c.Expected) << c.Units;
}
