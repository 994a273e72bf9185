/*
 * Plays one sound effect by its key, doing nothing when sounds are off or the key has no entry,
 * and logging a warning when there is no audio source.
 */
#include "menus/interface/sound_manager.h"

#include "core/economy/storage_manager.h"
#include "engine/log/log.h"

namespace gameplay {

void SoundManager::PlaySoundFX(eSounds i_Sound) {
    if (!StorageManager::Instance()->SoundOn()) return;
    const auto entry = SoundEffects.find(i_Sound);
    if (entry == SoundEffects.end()) return;
    engine::AudioSource* source = MusicSource.Get();
    if (!source) {
        engine::Log::Warning("SoundManager: no audio source to play on");
        return;
    }
    source->PlayOneShot(entry->second.AudioClip, entry->second.Volume);
}

}  // namespace gameplay
