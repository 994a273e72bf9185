#pragma once
// What the platform tells of the device, read once when made.
#include <cstdint>
#include <string>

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
    // The platform's identifier of the device (the machine id here); empty when there is none. A device
    // identifier: never logged.
    static std::string UniqueIdentifier();
};

}  // namespace kit
