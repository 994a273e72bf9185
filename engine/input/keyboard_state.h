#pragma once
// Held keys and their down / up edges, with the two views the frame needs.
//
// Edges arrive only in the input phase. Frame readers (frame handlers, routines, late frame) see an edge in
// the frame where it arrived and no longer. Fixed-step readers see it from its arrival until the end of the
// first fixed step after it: a frame that runs no fixed step keeps the edge latched for the next one, and a
// frame that runs several shows it to the first only. Either kind of reader thus sees each press once.
#include <bitset>

#include "engine/input/key_code.h"

namespace engine {

enum class InputView { Frame, FixedStep };

class KeyboardState {
public:
    // Start of the input phase: edges of the previous frame stop being visible to frame readers.
    void BeginFrame();
    // A key went down or up. A press of a held key or a release of a free key is no edge.
    void Apply(KeyCode key, bool down);
    // End of a fixed step: that step has seen every latched edge.
    void EndFixedStep();

    bool Held(KeyCode key) const;
    bool WentDown(KeyCode key, InputView view) const;
    bool WentUp(KeyCode key, InputView view) const;

private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    std::bitset<KeyCodeCount> held_;
    std::bitset<KeyCodeCount> frameDown_;
    std::bitset<KeyCodeCount> frameUp_;
    std::bitset<KeyCodeCount> fixedDown_;
    std::bitset<KeyCodeCount> fixedUp_;
};

}  // namespace engine
