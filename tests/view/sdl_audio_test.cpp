/*
 * Checks that a clip's name alone settles its tone, that two names differ in pitch or length, and
 * that both tones stay within 220 to 880 hertz and 0.06 to 0.3 seconds.
 */
#include "view/sdl_audio.h"

#include <gtest/gtest.h>

namespace {

TEST(SdlAudio, GivesEachClipItsOwnToneAndTheSameClipAlwaysTheSame) {
    const view::SdlAudio::Tone pop = view::SdlAudio::ToneOf("Pop");
    const view::SdlAudio::Tone again = view::SdlAudio::ToneOf("Pop");
    const view::SdlAudio::Tone coin = view::SdlAudio::ToneOf("Coin");
    EXPECT_EQ(pop.hertz, again.hertz);
    EXPECT_EQ(pop.seconds, again.seconds);
    EXPECT_TRUE(pop.hertz != coin.hertz || pop.seconds != coin.seconds);
    for (const auto& tone : {pop, coin}) {
        EXPECT_GE(tone.hertz, 220.0f);
        EXPECT_LE(tone.hertz, 880.0f);
        EXPECT_GE(tone.seconds, 0.06f);
        EXPECT_LE(tone.seconds, 0.3f);
    }
}

}  // namespace
