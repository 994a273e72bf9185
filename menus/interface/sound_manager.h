#pragma once
// The game's sound effects. For now it keeps the sounds asked for; the clips, the volume per sound and the
// on/off setting come with the feedback settings.
#include <string_view>
#include <vector>

#include "library/singleton.h"
#include "menus/interface/e_sounds.h"

namespace gameplay {

class SoundManager : public studio::HalvexSingleton::Singleton<SoundManager> {
public:
    static constexpr std::string_view kTypeName = "SoundManager";

    void PlaySoundFX(eSounds i_Sound) { played_.push_back(i_Sound); }
    // Every sound asked for, oldest first.
    const std::vector<eSounds>& Played() const { return played_; }

private:
    std::vector<eSounds> played_;
};

}  // namespace gameplay
