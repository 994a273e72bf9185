#pragma once
// One sound of the game: the clip (an asset name) and the volume it is played at.
#include <string>

namespace gameplay {

struct SoundData {
    std::string AudioClip;
    float Volume = 0.5f;
};

}  // namespace gameplay
