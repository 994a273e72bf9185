// The web time service's answer: parsed with the game's exact layout, and quoted into a log line.
#include "engine/text/date_time.h"
#include "engine/text/escape.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    constexpr std::string_view kLayout = "dd/MM/yyyy-HH:mm:ss";
    if (const auto time = engine::DateTime::ParseExact(text, kLayout)) {
        // A parsed answer formats back to a text that parses to the same time.
        const auto again = engine::DateTime::ParseExact(time->Format(kLayout), kLayout);
        if (!again || *again != *time) __builtin_trap();
    }
    const std::string quoted = engine::EscapeControls(text);
    for (char c : quoted)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) __builtin_trap();
    return 0;
}
