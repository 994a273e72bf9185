#pragma once
// The graphics device that draws the game, as its driver describes itself: a plain record that the view fills
// once when its window opens and that device reports read. Each engine keeps its own (in its services); without
// a window (headless) it stays empty.
#include <cstdint>
#include <string>

namespace engine {

struct GraphicsDevice {
    // The driver's name for the device ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty when nothing draws.
    std::string name;
    // Dedicated video memory in megabytes; 0 when the driver does not say.
    int64_t videoMemoryMegabytes = 0;

    // The running engine's device.
    static GraphicsDevice& Current();
};

}  // namespace engine
