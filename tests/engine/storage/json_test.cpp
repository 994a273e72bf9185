/*
 * Checks the JSON text layer in both directions. Malformed or too deeply nested input must come
 * back as an empty optional rather than as an exception, and dumping must keep the member order,
 * offer an indented and a compact layout and cope with bytes that are not UTF-8. The tests share
 * no state.
 */
#include "engine/storage/json.h"

#include <gtest/gtest.h>

using engine::DumpJsonCompact;
using engine::DumpJsonPretty;
using engine::Json;
using engine::ParseJson;

TEST(Json, ParseRefusesMalformedTextWithoutThrowing) {
    for (const char* text : {"", "   ", "{", "[1,]", "nul", "{} {}", "{\"a\" 1}", "\"\xff\"", "01"}) {
        EXPECT_NO_THROW(EXPECT_EQ(ParseJson(text), std::nullopt) << text);
    }
}

TEST(Json, ParseRefusesNestingPastTheBoundButReadsBracketsInStrings) {
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
    };
    EXPECT_TRUE(ParseJson(nested(engine::kMaxJsonDepth, '[', ']')));
    // The bound is inclusive: exactly kMaxJsonDepth open arrays parse, and one more is refused.
    EXPECT_EQ(ParseJson(nested(engine::kMaxJsonDepth + 1, '[', ']')), std::nullopt);
    // Deep enough to overflow the stack if it were built; then another member.
    const std::string deepObject = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"b\": 1}";
    EXPECT_EQ(ParseJson(deepObject), std::nullopt);
    std::string deepMembers;
    // Nests through member values, so braces have to count towards the depth just as square
    // brackets do. The finished text is balanced, which leaves depth as the only reason to refuse
    // it.
    for (int i = 0; i < 100000; ++i) deepMembers += "{\"k\":";
    EXPECT_EQ(ParseJson(deepMembers + "1" + std::string(100000, '}')), std::nullopt);
    // Brackets inside strings, escaped quotes included, do not count.
    const std::string inString = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
    EXPECT_TRUE(ParseJson(inString));
}

TEST(Json, KeepsDeclarationOrderAndPrettyPrintsWithFourSpaces) {
    std::optional<Json> json = ParseJson(R"({"zeta": 1, "alpha": [1, 2.5], "empty": {}, "none": [], "text": "a\"b"})");
    ASSERT_TRUE(json);
    EXPECT_EQ(DumpJsonPretty(*json),
              "{\n"
              "    \"zeta\": 1,\n"
              "    \"alpha\": [\n"
              "        1,\n"
              "        2.5\n"
              "    ],\n"
              "    \"empty\": {},\n"
              "    \"none\": [],\n"
              "    \"text\": \"a\\\"b\"\n"
              "}");
    EXPECT_EQ(DumpJsonCompact(*json), R"({"zeta":1,"alpha":[1,2.5],"empty":{},"none":[],"text":"a\"b"})");
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    Json json = {{"name", std::string("spider\xff")}};
    // The lone byte FF becomes U+FFFD, the replacement character, which is EF BF BD in UTF-8.
    EXPECT_EQ(DumpJsonCompact(json), "{\"name\":\"spider\xEF\xBF\xBD\"}");
}
