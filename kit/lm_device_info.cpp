/*
 * Fills a device description from uname, sysconf and the thread library; a model, system name or
 * memory size that cannot be read stays "unknown" or 0.
 */
#include "kit/lm_device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace kit {

DeviceInfo::DeviceInfo() {
    utsname u{};
    const bool named = uname(&u) == 0;
    DeviceModel = named ? u.machine : "unknown";
    DeviceType = "Desktop";
    DeviceName = named ? u.sysname : "unknown";
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // Multiplying as double avoids overflow where long is 32 bits: 4194304 pages of 4096 bytes
    // give 16384 MB.
    if (pages > 0 && pageSize > 0)
        SystemMemorySize = static_cast<std::int32_t>(static_cast<double>(pages) * pageSize / (1024.0 * 1024.0));
    ProcessorCount = static_cast<std::int32_t>(std::thread::hardware_concurrency());
}

std::string DeviceInfo::UniqueIdentifier() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    return id;
}

}  // namespace kit
