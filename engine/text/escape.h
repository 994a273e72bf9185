#pragma once
// Text from outside the program (a file's name, a server's answer, a key read from a file) goes into log lines
// between quotes. Escaped first, it can neither end the quote, start a forged line nor send terminal controls.
#include <string>
#include <string_view>

namespace engine {

// Control bytes (below 0x20 and 0x7f) as \n, \r, \t or \xHH; '"' and '\\' as \" and \\. Other bytes are kept.
std::string EscapeControls(std::string_view text);

// EscapeControls(text) between double quotes.
std::string QuoteOutside(std::string_view text);

}  // namespace engine
