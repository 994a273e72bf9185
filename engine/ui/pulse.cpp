/*
 * Scales the node along a cosine wave, from its rest scale up and back.
 */
#include "engine/ui/pulse.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace engine {

void Pulse::OnWake() { rest_ = GetTransform().LocalScale(); }

void Pulse::Rewind() {
    time_ = 0;
    GetTransform().SetLocalScale(rest_);
}

void Pulse::OnFrame() {
    if (!playing_ || !(period > 0)) return;
    time_ = std::fmod(time_ + Engine::Current().Time().deltaTime, static_cast<double>(period));
    // Goes 0, 1, 0 over a period: a quarter in, cos is 0 and wave 0.5; halfway, cos is -1 and wave
    // 1.
    const double wave = 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * time_ / period));
    GetTransform().SetLocalScale(rest_ * static_cast<float>(1.0 + amount * wave));
}

}  // namespace engine
