#pragma once
// What the platform tells of the device, read once when made: the processor frequency from /proc/cpuinfo, the
// graphics memory from the engine's graphics record (0 while no window has filled it).
#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

struct DeviceInfo {
    std::string DeviceModel;
    std::string DeviceType;
    std::string DeviceName;
    std::int32_t SystemMemorySize = 0;    // MB
    std::int32_t GraphicsMemorySize = 0;  // MB
    std::int32_t ProcessorCount = 0;
    std::int32_t ProcessorFrequency = 0;  // MHz

    DeviceInfo();
    // The first processor's "cpu MHz" of a /proc/cpuinfo text, rounded; 0 when it has none.
    static std::int32_t ProcessorFrequencyFrom(std::string_view cpuinfo);
    // The platform's identifier of the device (the machine id here); empty when there is none. A device
    // identifier: never logged.
    static std::string UniqueIdentifier();
};

}  // namespace kit
