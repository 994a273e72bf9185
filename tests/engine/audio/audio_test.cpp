/*
 * Checks what audio and haptic calls leave in their histories, since the tests read records back
 * instead of listening to sound. An entry keeps the frame and unscaled time of its call, and a
 * one-shot's entry also keeps the volume it would have had then, so later changes to the source or
 * listener do not alter it. The fixture gives each test its own engine, whose RunFrame moves the
 * clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"

namespace {

using engine::AudioListener;
using engine::AudioSource;
using engine::HapticPreset;
using engine::Haptics;
using Lines = std::vector<std::string>;

class AudioTest : public ::testing::Test {
protected:
    engine::Engine engine_;
};

TEST_F(AudioTest, OneShotsAreRecordedAtTheVolumeTheyWouldBeHeardAt) {
    auto* object = engine::SceneObject::Create("Sound");
    auto* source = object->AddComponent<AudioSource>();
    source->volume = 0.5f;
    // One frame of 0.25 s runs first, so the entries carry frame 1 and time 0.25.
    engine_.RunFrame(0.25);
    source->PlayOneShot("Gem", 0.5f);
    AudioListener::SetVolume(0.0f);
    source->PlayOneShot("Gem", 0.5f);  // the volume toggle silences it
    AudioListener::SetVolume(2.0f);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
    // The scale counts as at most 1 in the heard volume, 0.5 * 1 * 1 = 0.5, while the entry keeps
    // the 3.0 that was asked for.
    source->PlayOneShot("MenuClick", 3.0f);
    source->mute = true;
    // A muted source still counts as playing: the entry says played, with a heard volume of 0.
    source->PlayOneShot("BuySound");

    engine::LogCapture capture;
    source->mute = false;
    source->SetEnabled(false);
    // A disabled source leaves an entry too, but one marked as not played.
    source->PlayOneShot("CatchSound");
    // An empty clip name is only logged, so six calls leave five entries.
    source->PlayOneShot("");
    EXPECT_EQ(capture->Messages(),
              (Lines{"AudioSource on \"Sound\" is disabled or inactive; \"CatchSound\" not played",
                     "AudioSource on \"Sound\": PlayOneShot without a clip; nothing played"}));

    const auto shots = source->OneShots();
    ASSERT_EQ(shots.size(), 5u);
    struct Expected {
        const char* clip;
        float heard;
        bool played;
    };
    const Expected expected[] = {
        {"Gem", 0.25f, true}, {"Gem", 0.0f, true}, {"MenuClick", 0.5f, true}, {"BuySound", 0.0f, true},
        {"CatchSound", 0.0f, false}};
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].clip, expected[i].clip) << i;
        EXPECT_FLOAT_EQ(shots[i].heardVolume, expected[i].heard) << i;
        EXPECT_EQ(shots[i].played, expected[i].played) << i;
        EXPECT_EQ(shots[i].frame, 1u) << i;
        EXPECT_DOUBLE_EQ(shots[i].unscaledTime, 0.25) << i;
    }
    EXPECT_FLOAT_EQ(shots[2].volumeScale, 3.0f);
}

TEST_F(AudioTest, HapticPresetsAreRecordedInOrder) {
    Haptics::Play(HapticPreset::MediumImpact);
    // The first preset is stamped frame 0, and the two after this frame are stamped 0.5 s.
    engine_.RunFrame(0.5);
    Haptics::Play(HapticPreset::Failure);
    Haptics::Play(HapticPreset::MediumImpact);
    const auto history = Haptics::History();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].preset, HapticPreset::MediumImpact);
    EXPECT_EQ(history[0].frame, 0u);
    EXPECT_EQ(history[1].preset, HapticPreset::Failure);
    EXPECT_DOUBLE_EQ(history[1].unscaledTime, 0.5);
    EXPECT_EQ(Haptics::Count(HapticPreset::MediumImpact), 2u);
    EXPECT_EQ(Haptics::Count(HapticPreset::Selection), 0u);
    EXPECT_EQ(engine::HapticPresetName(HapticPreset::HeavyImpact), "HeavyImpact");
}

}  // namespace
