/*
 * Checks that control bytes, quotes and backslashes turn into visible escapes, while plain text
 * and UTF-8 bytes pass unchanged.
 */
#include "engine/text/escape.h"

#include <gtest/gtest.h>

TEST(Escape, ControlBytesQuotesAndBackslashesCannotForgeALogLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string escaped;
    };
    // The NUL case passes a length of 3, because a string built from the bare literal would end at
    // the NUL and cover only the tab.
    const Case cases[] = {
        {"plain text", "07/03/2024-18:05:09", "07/03/2024-18:05:09"},
        {"line breaks", "a\n[error] forged\r\n", "a\\n[error] forged\\r\\n"},
        {"terminal escape", "\x1b[2J\x07", "\\x1b[2J\\x07"},
        {"quote and backslash", "x\" y\\", "x\\\" y\\\\"},
        {"tab, NUL and DEL", std::string("\t\0\x7f", 3), "\\t\\x00\\x7f"},
        {"UTF-8 kept", "caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::EscapeControls(c.text), c.escaped) << c.name;
    EXPECT_EQ(engine::QuoteOutside("a\nb"), "\"a\\nb\"");
}
