/*
 * Turns the one-shots that audio sources played into short sine tones on an SDL output device.
 * Update compares each source's one-shot count with the count it last saw and passes the new shots
 * to Start, which queues a voice. Mix, called by SDL on its audio thread, sums the queued voices
 * and drops the finished ones. Both threads touch voices_, so Start takes the device's lock.
 */
#include "view/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"

namespace view {

SdlAudio::Tone SdlAudio::ToneOf(std::string_view clip) {
    uint32_t hash = 2166136261u;
    for (char c : clip) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Twenty-four semitones up from 220 Hz, and 60 to 300 ms.
    const float semitone = static_cast<float>(hash % 24u);
    // Semitone 12 gives 440 Hz. The length uses the hash shifted by 8 bits, so clips of equal
    // pitch can still differ in length.
    const float seconds = 0.06f + 0.02f * static_cast<float>((hash >> 8) % 13u);
    return {220.0f * std::pow(2.0f, semitone / 12.0f), seconds};
}

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("SdlAudio: no audio (") + SDL_GetError() + "); the game plays no sound");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::Mix;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        engine::Log::Warning(std::string("SdlAudio: no audio device (") + SDL_GetError() +
                             "); the game plays no sound");
        // The destructor returns early while device_ is 0, so the subsystem has to be released
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    // A device opens paused; rate_ is set before this starts the callback, because Mix divides by
    // it.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Mix(void* self, uint8_t* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int samples = bytes / static_cast<int>(sizeof(float));
    // SDL leaves the buffer's old contents in place and the voices add to it, so it has to start
    // from silence.
    std::fill(out, out + samples, 0.0f);
    for (Voice& voice : audio.voices_) {
        const double step = 2.0 * std::numbers::pi * voice.hertz / audio.rate_;
        for (int i = 0; i < samples && voice.done < voice.length; ++i, ++voice.done) {
            // A quick rise and a linear fall, so that tones click neither in nor out.
            const float t = static_cast<float>(voice.done) / static_cast<float>(voice.length);
            const float envelope = std::min(t * 20.0f, 1.0f) * (1.0f - t);
            out[i] += voice.amplitude * envelope * static_cast<float>(std::sin(voice.phase));
            voice.phase += step;
        }
    }
    std::erase_if(audio.voices_, [](const Voice& v) { return v.done >= v.length; });
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SdlAudio::Start(const Tone& tone, float volume) {
    SDL_LockAudioDevice(device_);
    // At a quarter of full scale, four tones of volume 1 fit below 1.0 before Mix has to clamp.
    voices_.push_back({tone.hertz, 0.25f * volume, static_cast<int>(tone.seconds * static_cast<float>(rate_)), 0, 0.0});
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Update() {
    if (device_ == 0) return;
    for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>(true)) {
        uint64_t& heard = heard_[source];
        const uint64_t count = source->OneShotCount();
        if (count < heard) heard = 0;  // a new source where a destroyed one was
        if (count == heard) continue;
        const std::vector<engine::AudioSource::OneShot> shots = source->OneShots();
        // With count 10, heard 7 and 8 shots listed, the last 3 are new; a list shorter than the
        // difference plays whole.
        const uint64_t fresh = std::min<uint64_t>(count - heard, shots.size());
        for (std::size_t i = shots.size() - fresh; i < shots.size(); ++i)
            if (shots[i].played && shots[i].heardVolume > 0.0f) Start(ToneOf(shots[i].clip), shots[i].heardVolume);
        // Muted shots count as heard too, so they do not sound later when the volume returns.
        heard = count;
    }
}

}  // namespace view
