/*
 * Checks that colour tags in log lines become terminal escapes, and that the stderr sink makes
 * this change only when its stream is a terminal. The conversion is tested on plain strings first.
 * The sink is then given a pipe and a pseudo-terminal, and the bytes that come out of the other
 * end are compared.
 */
#include "engine/log/terminal_colours.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/log/log.h"

namespace {

TEST(TerminalColours, TagsBecomeColourEscapesAndLeaveTheText) {
    struct Case {
        const char* name;
        std::string line;
        std::string shown;
    };
    // Escapes for a 24-bit text colour, as red;green;blue. The name green stands for 0;128;0, not
    // full green.
    const std::string red = "\x1b[38;2;255;0;0m", green = "\x1b[38;2;0;128;0m", reset = "\x1b[0m";
    // In the nested case the inner close returns to the outer green and not to the default. A tag
    // left open is closed at the end of the line, while a close without an opening stays as text.
    const Case cases[] = {
        {"no tags", "[LM Core] Session #: 3", "[LM Core] Session #: 3"},
        {"hex", "<color=#FF0000>[LM Core] hello</color>", red + "[LM Core] hello" + reset},
        {"hex with alpha", "<color=#FF0000FF>x</color>", red + "x" + reset},
        {"a name", "<color=green>Check : OK!</color>\n", green + "Check : OK!" + reset + "\n"},
        {"nested", "<color=green>a<color=#FF0000>b</color>c</color>", green + "a" + red + "b" + green + "c" + reset},
        {"unknown colour", "<color=nonsense>x</color>", "x" + reset},
        {"left open", "<color=#FF0000>x", red + "x" + reset},
        {"not a tag", "a <color= b", "a <color= b"},
        {"a lone close", "a</color>", "a</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ColourTagsForTerminal(c.line), c.shown) << c.name;
}

// Reads until the end of the data or an error, which both end the loop.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[512];
    ssize_t count = 0;
    while ((count = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

// The same line to a pipe stays exactly as written; to a terminal it shows its colour.
TEST(TerminalColours, TheStderrSinkColoursOnlyOnATerminal) {
    const std::string line = "<color=#FF0000>[LM Core] hello</color>";
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The stream takes over the descriptor, so fclose closes the write end and only the read end
    // is closed by hand.
    std::FILE* toPipe = fdopen(pipeEnds[1], "w");
    ASSERT_NE(toPipe, nullptr);
    {
        engine::StderrLogSink sink(engine::LogLevel::Info, toPipe);
        EXPECT_FALSE(sink.WritesToTerminal());
        sink.Write(engine::LogLevel::Info, line);
    }
    // Flushes the line and closes the last write end; with that still open, reading to the end
    // would wait forever.
    std::fclose(toPipe);
    EXPECT_EQ(ReadAll(pipeEnds[0]), "[info] " + line + "\n");
    close(pipeEnds[0]);

    int controller = -1, terminal = -1;
    ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    std::FILE* toTerminal = fdopen(terminal, "w");
    ASSERT_NE(toTerminal, nullptr);
    {
        engine::StderrLogSink sink(engine::LogLevel::Info, toTerminal);
        EXPECT_TRUE(sink.WritesToTerminal());
        sink.Write(engine::LogLevel::Info, line);
    }
    std::fclose(toTerminal);
    // Makes a read with nothing left return at once instead of waiting for more output.
    fcntl(controller, F_SETFL, O_NONBLOCK);
    const std::string shown = ReadAll(controller);
    close(controller);
    // The terminal turns "\n" into "\r\n" on its way out.
    EXPECT_EQ(shown, "[info] \x1b[38;2;255;0;0m[LM Core] hello\x1b[0m\r\n");
}

}  // namespace
