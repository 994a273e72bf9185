#pragma once
// An error that a component reports the first time a fault shows, not on every frame after it.
#include <string_view>

#include "engine/log/log.h"

namespace engine {

class LogOnce {
public:
    void Error(std::string_view message) {
        if (reported_) return;
        reported_ = true;
        Log::Error(message);
    }
    bool Reported() const { return reported_; }

private:
    bool reported_ = false;
};

}  // namespace engine
