/*
 * Checks the JSON value, its parser and its writer against exact texts, and holds CheckJson to the
 * parser's verdicts and wording. Typed readers are run over a table where an empty entry means
 * refusal. The last tests cover a value replaced by part of itself, and repeated keys, which keep
 * their first place and take the last value.
 */
#include "engine/json/Json.h"
#include "engine/json/JsonCheck.h"

#include <gmock/gmock.h>

TEST(Json, WritesCompactAsciiInTheOrderOfFirstSetting) {
    // Whole numbers and reals stay apart: 5 is written as 5, but 5.0 and 5e0 both as 5.0. A real
    // keeps at most 15 significant digits, a whole number all of its own.
    const std::pair<const char*, const char*> cases[] = {
        {R"( { "b" : 1, "a" : [ true, null, {} ], "b" : [] } )", R"({"b":[],"a":[true,null,{}]})"},
        {"[5,5.0,5e0,-5000000000,1e20,1.5e-7]", "[5,5.0,5.0,-5000000000,1E+20,1.5E-07]"},
        {"[9223372036854775807,0.1234567890123456789]", "[9223372036854775807,0.123456789012346]"},
        {R"("é😀\u0000\n\"\\\/")", R"("\u00E9\uD83D\uDE00\u0000\n\"\\/")"},
        {"\xEF\xBB\xBF\"\xC3(\"", R"("\uFFFD(")"},
    };
    for (const auto& [input, output] : cases) {
        EXPECT_EQ(Json::Parse(input).ToText(), output);
        // The written text must read back to itself, so saving a second time changes nothing.
        EXPECT_EQ(Json::Parse(output).ToText(), output);
    }
    EXPECT_EQ(Json(0.1f).ToText(), "0.100000001490116");
    // JSON has no notation for NaN or infinity, and the lowest double rounded to 15 digits lies
    // beyond the range of a double. Whatever is written for them must still parse.
    EXPECT_TRUE(Json::TryParse(Json::Array({NAN, INFINITY, std::numeric_limits<double>::lowest()}).ToText()));
}

TEST(Json, RefusesMalformedAndTooDeepText) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The length given with the embedded zero keeps the text from ending there. The list nested
    // 500,000 deep must meet the depth limit before recursion could use up the stack.
    for (const std::string& text : std::vector<std::string>{"",
                                                            "{",
                                                            R"({"a":1,})",
                                                            "[1] 2",
                                                            "1e999",
                                                            "NaN",
                                                            {"1\0x", 3},
                                                            nested(Json::MaxDepth + 1),
                                                            nested(500'000),
                                                            R"({"a": [1, {"b": 99999999999999999999e999}]})"}) {
        std::string refusal;
        try {
            Json::Parse(text);
            ADD_FAILURE() << "parsed " << text.substr(0, 20);
        } catch (const JsonError& error) {
            refusal = error.what();
        }
        // Checking refuses as parsing does, in the same words.
        try {
            CheckJson(text);
            ADD_FAILURE() << "checked " << text.substr(0, 20);
        } catch (const JsonError& error) {
            EXPECT_EQ(error.what(), refusal);
        }
    }
    // The limit itself is still allowed; one level more was refused above.
    EXPECT_TRUE(Json::TryParse(nested(Json::MaxDepth)));
    for (const std::string& text : {nested(Json::MaxDepth), std::string("\xEF\xBB\xBF{\"a\": [1, -2.5e3, null]}")})
        EXPECT_NO_THROW(CheckJson(text));
}

TEST(Json, ReadersAcceptOnlyTheirOwnKindsAndText) {
    struct Case {
        const char* Text;
        std::optional<int> Int;
        std::optional<int64_t> Long;
        std::optional<double> Double;
        std::optional<uint8_t> Byte;
        std::optional<bool> Bool;
    };
    // The bare number 300 wraps to the byte 300 - 256 = 44, while the same number as text gives no
    // byte. A bare 3000000000 is read as a long but not as a double; as text it is both.
    const Case cases[] = {
        {"300", 300, 300, 300, 44},
        {R"(" +300 ")", 300, 300, 300},
        {"7.0", {}, {}, 7},
        {R"("1,000.5")", {}, {}, 1000.5},
        {"3000000000", {}, 3'000'000'000},
        {R"("3000000000")", {}, 3'000'000'000, 3e9},
        {R"("1")", 1, 1, 1, 1},
        {R"(" TRUE")", {}, {}, {}, {}, true},
        {"false", {}, {}, {}, {}, false},
        {R"("nan")"},
        {R"("+-1")"},
        {"null"},
        {"[1]"},
    };
    for (const Case& c : cases) {
        const Json json = Json::Parse(c.Text);
        EXPECT_EQ(std::tuple(json.AsInt(), json.AsLong(), json.AsDouble(), json.AsByte(), json.AsBool()),
                  std::tie(c.Int, c.Long, c.Double, c.Byte, c.Bool))
            << c.Text;
    }
    EXPECT_EQ(Json("  ").TryString("fallback"), "fallback");
    // Indexing into something that is neither object nor list does not throw, so a chain of
    // lookups ends in the fallback.
    EXPECT_EQ(Json(5)["a"][0].TryInt(3), 3);
}

TEST(Json, CanBeReplacedByItsOwnChild) {
    Json json = Json::Parse(R"({"a":{"b":[1]}})");
    // The source lives inside the value being overwritten, so the assignment must secure the child
    // before it lets the old tree go. The move below has the same need.
    json = json["a"];
    json = std::move(*json.Find("b"));
    EXPECT_EQ(json.ToText(), "[1]");
    EXPECT_THROW(json.Set("key", 1), JsonError);
}

TEST(Json, ARepeatedKeyOfALargeObjectKeepsItsFirstPlaceAndTakesTheLaterValue) {
    std::string text = "{", expected = "{";
    for (int index = 0; index < 20; ++index) {
        const std::string key = "\"k" + std::to_string(index) + "\":";
        text += key + std::to_string(index) + ",";
        // Keys 3 and 19 come again at the end of the text, so their later values are expected
        // here, at their first places.
        expected += key + (index == 3 ? R"({"k3":3,"k0":2})" : index == 19 ? R"("x")" : std::to_string(index)) + ",";
    }
    // The inner object's keys are its own, though they repeat the outer ones.
    text += R"("k3":{"k3":1,"k0":2,"k3":3},"k19":"x"})";
    // Turns the last comma into the closing brace.
    expected.back() = '}';
    EXPECT_EQ(Json::Parse(text).ToText(), expected);
}

TEST(Json, KeysThatDifferOnlyInBytesThatAreNoUtf8AreOneKeyAsTheyWillBeWritten) {
    // Both are written "a\uFFFD", so they are one key when read, and the text written reads back as it is.
    const Json json = Json::Parse("{\"a\xFF\":1,\"b\":2,\"a\x8A\":3,\"\xC3(\":4}");
    const std::string written = json.ToText();
    // A lone \xC3 is a broken two-byte sequence: it alone is replaced, and the bracket after it is
    // kept.
    EXPECT_EQ(written, R"({"a\uFFFD":3,"b":2,"\uFFFD(":4})");
    EXPECT_EQ(Json::Parse(written).ToText(), written);
    // Valid UTF-8 is kept as it is.
    EXPECT_EQ(Json::Parse("{\"\xC3\xA9\":1}").Find("\xC3\xA9")->TryInt(), 1);
}
