#pragma once
// What the graphics driver tells of itself: the window fills the record once it has a drawing context, and
// readers (the kit's device report) take it from the engine's services. Until then, and in headless runs,
// it reads empty and 0: unknown.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct GraphicsInfo {
    static constexpr std::string_view kTypeName = "GraphicsInfo";

    std::string rendererName;         // the driver's renderer string; empty when unknown
    std::int32_t videoMemoryMB = 0;   // dedicated video memory; 0 when unknown
};

}  // namespace engine
