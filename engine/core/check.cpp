#include "engine/core/check.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

// Straight to stderr: the log's sinks may be the very thing that is misused, and the process ends here.
void CheckFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "engine misuse: %s\n  (check '%s' failed at %s:%d)\n", message, condition, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
