#pragma once
// The game's sound effects as far as they go: it notes the last sound asked for and how many were; it plays
// nothing.
#include <string_view>
#include <vector>

#include "library/request_record.h"
#include "library/singleton.h"
#include "menus/interface/e_sounds.h"

namespace gameplay {

class SoundManager : public studio::HalvexSingleton::Singleton<SoundManager> {
public:
    static constexpr std::string_view kTypeName = "SoundManager";

    void PlaySoundFX(eSounds i_Sound) { played_.Add(i_Sound); }
    const studio::RequestRecord<eSounds>& Played() const { return played_; }

private:
    studio::RequestRecord<eSounds> played_;
};

}  // namespace gameplay
