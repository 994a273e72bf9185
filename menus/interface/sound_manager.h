#pragma once
// The game's sound effects: each one is played once on the manager's audio source at the volume of its entry,
// overlapping whatever plays already. Sounds are gated by the settings' SoundOn flag; the global volume (the
// volume toggle) silences them on top of that. A sound without an entry is skipped.
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "library/singleton.h"
#include "menus/interface/dictionary_sounds.h"
#include "core/design/e_sounds.h"

namespace gameplay {

class SoundManager : public studio::HalvexSingleton::Singleton<SoundManager> {
public:
    static constexpr std::string_view kTypeName = "SoundManager";

    engine::Ref<engine::AudioSource> MusicSource;
    DictionarySounds SoundEffects;

    void PlaySoundFX(eSounds i_Sound);
};

}  // namespace gameplay
