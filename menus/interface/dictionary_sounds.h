#pragma once
// The game's sounds by name, as the scene stores them.
#include "library/serialized_dictionary.h"
#include "core/design/e_sounds.h"
#include "menus/interface/sound_data.h"

namespace gameplay {

class DictionarySounds : public studio::SerializedDictionary<eSounds, SoundData> {};

}  // namespace gameplay
