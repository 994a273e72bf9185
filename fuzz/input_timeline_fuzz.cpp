// The --input timeline, as a file and as inline text.
#include "engine/input/input_timeline.h"
#include "fuzz/fuzz_support.h"

// Feeds the same bytes to LoadFile and Parse, and traps when one accepts what the other refuses.
// Only Ok() is compared, not the parsed contents.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzz::Scratch() / "timeline.json";
    fuzz::WriteInput(file, data, size);
    const engine::InputTimeline fromFile = engine::InputTimeline::LoadFile(file.string());
    const engine::InputTimeline fromText = engine::InputTimeline::Parse(fuzz::Text(data, size));
    if (fromFile.Ok() != fromText.Ok()) __builtin_trap();
    return 0;
}
