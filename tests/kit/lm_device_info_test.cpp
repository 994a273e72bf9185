// The device report's numbers: the processor frequency as /proc/cpuinfo writes it, the graphics memory from the
// engine's graphics record.
#include "kit/lm_device_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/graphics_device.h"

using kit::DeviceInfo;

namespace {

// The frequency is read from the first "cpu MHz" line: 2596.620 rounds up to 2597, and the second
// processor's 800.000 plays no part.
TEST(DeviceInformation, TheProcessorFrequencyIsTheFirstProcessorsRoundedMegahertz) {
    struct Case {
        const char* name;
        const char* cpuinfo;
        std::int32_t mhz;
    };
    // Input that gives no usable number yields 0, not an error. 1e300 is a valid double but far
    // beyond std::int32_t, so it counts as unusable too.
    const Case cases[] = {
        {"two processors", "processor\t: 0\nmodel name\t: x\ncpu MHz\t\t: 2596.620\n\nprocessor\t: 1\ncpu MHz\t\t: 800.000\n",
         2597},
        {"no frequency line", "processor\t: 0\nBogoMIPS\t: 50.00\n", 0},
        {"an unreadable value", "cpu MHz\t\t: fast\n", 0},
        {"an absurd value", "cpu MHz\t\t: 1e300\n", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DeviceInfo::ProcessorFrequencyFrom(c.cpuinfo), c.mhz) << c.name;
}

// A new DeviceInfo is made for each check, so the second one sees the record placed in the
// engine's services in between.
TEST(DeviceInformation, TheGraphicsMemoryComesFromTheGraphicsRecordAndIsZeroWithoutOne) {
    engine::Engine eng;
    EXPECT_EQ(DeviceInfo().GraphicsMemorySize, 0);
    eng.Services().Get<engine::GraphicsDevice>() = engine::GraphicsDevice{"Test renderer", 2048};
    EXPECT_EQ(DeviceInfo().GraphicsMemorySize, 2048);
}

}  // namespace
