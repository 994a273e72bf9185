#pragma once
// Shared by the fuzz targets: a scratch folder per fuzzing process (removed at exit, in memory where the system
// offers it), the input written as a file in it, and a silent log (every input is damaged in some way; the lines would only slow the run).
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log/log.h"

namespace fuzz {

class SilentSink final : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

// A memory-backed folder where there is one: the readers under test flush every write to the disk, and there a
// flush costs nothing, so each input stays cheap.
inline std::filesystem::path Base() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

inline const std::filesystem::path& Scratch() {
    static const struct Folder {
        std::filesystem::path path;
        Folder() : path(Base() / ("silk-fuzz-" + std::to_string(::getpid()))) {
            std::filesystem::create_directories(path);
            engine::Log::SetSink(std::make_shared<SilentSink>());
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
