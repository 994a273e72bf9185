// The remote-configuration table on its own: local values from outside, and defaults that do not read.
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/storage/json.h"
#include "kit/lm_remote_config_table.h"

using namespace kit;

namespace {

// A local file with 100,000 keys nobody registered, one of them forging a log line and sending terminal
// controls: five warnings name keys (escaped), one line counts the rest, and the known key is still taken.
TEST(RemoteConfigTable, ManyUnknownLocalKeysGiveAFewEscapedWarningsAndOneCount) {
    LMRemoteConfigTable table;
    table.AddDefaultValue("GdprType", 0);
    engine::Json values = engine::Json::object();
    values["\n[critical] forged\x1b]0;title\x07"] = 1;
    for (int i = 0; i < 100000; ++i) values["k" + std::to_string(i)] = i;
    values["GdprType"] = 2;

    engine::LogCapture capture;
    EXPECT_EQ(table.OverrideFrom(values), 1);
    EXPECT_EQ(table.GetIntValue("GdprType"), 2);
    const auto warnings = capture->Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 6u);
    EXPECT_EQ(warnings[0], "[LM RemoteConfig] Unknown key in the local values: \"\\n[critical] forged\\x1b]0;title\\x07\"");
    EXPECT_EQ(warnings[5], "[LM RemoteConfig] 99996 more unknown keys in the local values were left out (100001 in all).");
    for (const std::string& line : capture->Messages())
        EXPECT_EQ(line.find_first_of("\n\x1b\x07"), std::string::npos) << line;
}

// A registered default that does not read as the type asked for gives the type's empty value with an error;
// one that reads gives its value without a word.
TEST(RemoteConfigTable, ADefaultThatDoesNotReadAsItsTypeIsLoggedAsAnError) {
    LMRemoteConfigTable table;
    table.AddDefaultValue("Yes", "yes");
    table.AddDefaultValue("Two", 2);
    engine::LogCapture capture;
    EXPECT_FALSE(table.GetBooleanValue("Yes"));
    EXPECT_EQ(table.GetIntValue("Yes"), 0);
    EXPECT_TRUE(table.GetBooleanValue("Two"));
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "[LM RemoteConfig] The default value \"yes\" of Yes does not read as its type; False is used.",
                  "[LM RemoteConfig] The default value \"yes\" of Yes does not read as its type; 0 is used."}));
}

}  // namespace
