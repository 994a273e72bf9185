#pragma once
// A particle effect, as state: playing, paused or stopped, and how many particles it was asked to emit.
//
// Play, Pause, Stop and Clear act on this effect and, by default, on the effects in its children; Play only
// reaches effects on objects active in the hierarchy. An effect whose object is deactivated stops and clears;
// with playOnAwake it plays again each time it is enabled (off by default: scenes built in code ask for it).
#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    static constexpr std::string_view kTypeName = "ParticleSystem";

    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_; }
    // Alive particles: emitted since the last Clear.
    int64_t ParticleCount() const { return particleCount_; }
    // Every particle ever asked for with Emit.
    int64_t TotalEmitted() const { return totalEmitted_; }
    // How many times Play reached this effect.
    int64_t PlayCount() const { return playCount_; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Stops emitting; with `clear` the alive particles go too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once (a non-positive count does nothing), playing or not.
    void Emit(int count);

    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename Action>
    void ForEach(bool withChildren, bool activeOnly, Action action);

    bool playing_ = false;
    bool paused_ = false;
    bool playOnAwake_ = false;
    int64_t particleCount_ = 0;
    int64_t totalEmitted_ = 0;
    int64_t playCount_ = 0;
};

}  // namespace engine
