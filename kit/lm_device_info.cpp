/*
 * Fills the device record from system calls, the processor text and the engine's graphics record.
 * Each source may be missing, and its field then keeps a fallback ("unknown", 0 or an empty text)
 * instead of failing.
 */
#include "kit/lm_device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "engine/core/engine.h"
#include "engine/render/graphics_device.h"

namespace kit {

DeviceInfo::DeviceInfo() {
    utsname u{};
    const bool named = uname(&u) == 0;
    DeviceModel = named ? u.machine : "unknown";
    DeviceType = "Desktop";
    DeviceName = named ? u.sysname : "unknown";
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 when it can't tell, which leaves 0 MB. The product is taken in double:
    // 4194304 pages of 4096 bytes make 16384 MB.
    if (pages > 0 && pageSize > 0)
        SystemMemorySize = static_cast<std::int32_t>(static_cast<double>(pages) * pageSize / (1024.0 * 1024.0));
    // The standard library may answer 0 here when the count is unknown.
    ProcessorCount = static_cast<std::int32_t>(std::thread::hardware_concurrency());
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::ostringstream text;
    text << cpuinfo.rdbuf();
    ProcessorFrequency = ProcessorFrequencyFrom(text.str());
    // The record can be made with no engine running, so the current engine is asked for in the
    // form that may give null.
    if (engine::Engine* current = engine::Engine::CurrentOrNull())
        if (const auto* graphics = current->Services().Find<engine::GraphicsDevice>())
            GraphicsMemorySize = static_cast<std::int32_t>(std::clamp<int64_t>(graphics->videoMemoryMegabytes, 0, INT32_MAX));
}

std::int32_t DeviceInfo::ProcessorFrequencyFrom(std::string_view cpuinfo) {
    std::size_t at = 0;
    while (at < cpuinfo.size()) {
        std::size_t end = cpuinfo.find('\n', at);
        if (end == std::string_view::npos) end = cpuinfo.size();
        const std::string_view line = cpuinfo.substr(at, end - at);
        // Moves on before the line is examined, so the continue below can't loop forever; past a
        // last line without a newline it ends the loop.
        at = end + 1;
        if (!line.starts_with("cpu MHz")) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return 0;
        // from_chars skips no leading blanks, so they are stripped before the number is read.
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        double mhz = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), mhz);
        // The range is checked before rounding so that the result fits 32 bits; a value of
        // 2899.886 gives 2900.
        if (error != std::errc() || !std::isfinite(mhz) || mhz < 0 ||
            mhz > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return 0;
        return static_cast<std::int32_t>(std::lround(mhz));
    }
    return 0;
}

std::string DeviceInfo::UniqueIdentifier() {
    // If the file can't be opened, getline reads nothing and the text stays empty.
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    return id;
}

}  // namespace kit
