/*
 * Checks that cleaning ASCII leaves ICU unloaded and still agrees with ICU's character types, and
 * that text beyond ASCII is handled with ICU. The first test depends on what the process has
 * loaded: it probes for the library before and after its cleaning calls, then opens ICU itself to
 * compare code by code.
 */
#include "server/PlainText.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unicode/uchar.h>

namespace {

// The extra step lets the argument expand before # quotes it, so that a version macro gives its
// number and u_charType the name under which ICU exports it.
#define PLAIN_TEXT_TEST_NAME(name) PLAIN_TEXT_TEST_SPELLED(name)
#define PLAIN_TEXT_TEST_SPELLED(name) #name

constexpr const char* Icu = "libicuuc.so." PLAIN_TEXT_TEST_NAME(U_ICU_VERSION_MAJOR_NUM);
// RTLD_NOLOAD loads nothing and gives a handle only if the library is already in the process. This
// runs before main, hence before the first test.
const bool IcuOpenBeforeAnyTest = dlopen(Icu, RTLD_NOW | RTLD_NOLOAD) != nullptr;

// ICU is opened only for text beyond ASCII, and answers ASCII as the cleaning does without it.
TEST(PlainText, AsciiIsCleanedWithoutIcuAsIcuWouldCleanIt) {
    ASSERT_FALSE(IcuOpenBeforeAnyTest) << "ICU is opened with the program";
    if (dlopen(Icu, RTLD_NOW | RTLD_NOLOAD))
        GTEST_SKIP() << "an earlier test of this run opened ICU; ctest runs this file on its own";
    EXPECT_EQ(server::PlainText::Clean(" a\tb\x01\x7F  c\nd\x1F ", true), "a b  c\nd");
    EXPECT_EQ(server::PlainText::Clean(" a\tb\x01\x7F  c\nd\x1F ", false), "a b cd");
    EXPECT_EQ(server::PlainText::Visible("a b\tc"), 3u);
    EXPECT_EQ(dlopen(Icu, RTLD_NOW | RTLD_NOLOAD), nullptr);

    void* icu = dlopen(Icu, RTLD_NOW);
    ASSERT_NE(icu, nullptr) << dlerror();
    const auto charType = reinterpret_cast<decltype(&u_charType)>(dlsym(icu, PLAIN_TEXT_TEST_NAME(u_charType)));
    ASSERT_NE(charType, nullptr);
    for (char32_t code = 1; code < 0x80; ++code) {
        if (code == '\t' || code == '\n')
            continue;
        const int type = charType(static_cast<UChar32>(code));
        const bool text = type != U_CONTROL_CHAR && type != U_FORMAT_CHAR && type != U_UNASSIGNED;
        const std::string written{'x', static_cast<char>(code), 'y'};
        EXPECT_EQ(server::PlainText::Clean(written, true), text ? written : "xy") << int(code);
        // A space is kept by the cleaning but is not counted: "x y" gives 2, the same as "xy" left
        // by a dropped control character.
        EXPECT_EQ(server::PlainText::Visible(written), text && type != U_SPACE_SEPARATOR ? 3u : 2u) << int(code);
    }
    dlclose(icu);
}

TEST(PlainText, TextBeyondAsciiOpensIcu) {
    EXPECT_EQ(server::PlainText::Clean("Caf\u00E9\u202E", false), "Caf\u00E9");
    EXPECT_EQ(server::PlainText::Key("CAF\u00C9"), server::PlainText::Key("cafe\u0301"));
}

} // namespace
