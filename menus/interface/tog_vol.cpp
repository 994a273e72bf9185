/*
 * Mutes and unmutes the global audio volume from one stored preference, which is read afresh at
 * start and at each press, then applied to image and listener together.
 */
#include "menus/interface/tog_vol.h"

#include "engine/audio/audio_listener.h"
#include "engine/storage/preferences.h"

namespace gameplay {

namespace {
int32_t StoredVolume() { return engine::Preferences::Current().GetInt(TogVol::kVolumeKey, 0); }
}  // namespace

void TogVol::Show(bool on) {
    if (engine::Image* image = Volume.Get()) image->SetSprite(on ? VolOn : VolOff);
    engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void TogVol::OnStart() {
    const int32_t stored = StoredVolume();
    if (stored == 0) Show(true);
    else if (stored == 1) Show(false);
}

void TogVol::VolumeActive() {
    const int32_t stored = StoredVolume();
    if (stored != 0 && stored != 1) return;
    // The stored value describes the state before the press: 1 is muted, so this press writes 0
    // and restores the volume.
    const bool turnOn = stored == 1;
    engine::Preferences::Current().SetInt(kVolumeKey, turnOn ? 0 : 1);
    Show(turnOn);
}

}  // namespace gameplay
