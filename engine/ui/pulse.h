#pragma once
// A looping pulse of a widget's scale (a button that asks to be pressed): from its rest scale up by `amount` and
// back, once every `period` seconds of scaled time, while it plays. Pause holds the current scale; Rewind goes back
// to the start of the loop and the rest scale. The rest scale is the node's scale when the pulse woke.
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace engine {

class Pulse : public Component {
public:
    static constexpr std::string_view kTypeName = "Pulse";

    float amount = 0.1f;
    // A period of 0 or less makes no pulse.
    float period = 1.0f;

    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void Rewind();
    bool Playing() const { return playing_; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    Vector3 rest_{1, 1, 1};
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
