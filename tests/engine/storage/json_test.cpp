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
    EXPECT_EQ(DumpJsonCompact(json), "{\"name\":\"spider\xEF\xBF\xBD\"}");
}
