// The sound and vibration gates and the settings panel's toggles, against the run's real preference file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/image.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/tog_vib.h"
#include "menus/interface/tog_vol.h"
#include "tests/support/game_fixture.h"

namespace {

using engine::HapticPreset;
using engine::SceneObject;
using gameplay::eSounds;

// Both toggles and the gates they control meet only in the stored preferences, so the tests press
// a button and then look at the stored value, the sprite and the haptic or audio record.
class FeedbackSettings : public testsupport::GameFixture {
protected:
    // A toggle's button with the image it shows its state on.
    static engine::Button* MakeButton(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        auto* image = object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        // The image doubles as the button's target graphic, which lets a test read the shown
        // sprite through the button alone.
        button->SetTargetGraphic(image);
        return button;
    }

    // One frame runs after the build so that start-up code has acted before the first check. Each
    // call overwrites the member pointers, so after a second build they name the newest objects.
    void BuildToggles() {
        Build([this] {
            vibration = MakeButton("VibrationToggle");
            vib = vibration->Owner()->AddComponent<gameplay::TogVib>();
            // The vibration toggle gets its button and adds its own click listener; the volume
            // toggle has to be connected by hand below.
            vib->m_Button = vibration;
            vib->m_ButtonSprite = vibration->TargetGraphic();
            vib->m_OnSprite = "on";
            vib->m_OffSprite = "off";

            volume = MakeButton("VolumeToggle");
            vol = volume->Owner()->AddComponent<gameplay::TogVol>();
            vol->Volume = volume->TargetGraphic();
            vol->VolOn = "volOn";
            vol->VolOff = "volOff";
            // The listener reads vol when the click arrives, so it acts on whatever the member
            // points to at that moment.
            volume->OnClick().AddListener([this] { vol->VolumeActive(); });

            sounds = SceneObject::Create("Sounds")->AddComponent<gameplay::SoundManager>();
            sounds->MusicSource = sounds->Owner()->AddComponent<engine::AudioSource>();
            sounds->SoundEffects.keyData = {eSounds::Gem};
            sounds->SoundEffects.valueData = {{"gem", 0.8f}};
            // The key and value lists are filled by hand, so the step that follows loading has to
            // be called by hand too, after both lists are set.
            sounds->SoundEffects.OnAfterDeserialize();
        });
        Frames(1);
    }

    engine::Button* vibration = nullptr;
    gameplay::TogVib* vib = nullptr;
    engine::Button* volume = nullptr;
    gameplay::TogVol* vol = nullptr;
    gameplay::SoundManager* sounds = nullptr;
};

TEST_F(FeedbackSettings, OnePressOfTheVibrationToggleStopsVibrationsAndStoresZero) {
    BuildToggles();
    // The key must be absent here, otherwise the next call would test a stored value and not the
    // default.
    ASSERT_FALSE(Prefs().HasKey("_HapticsOn"));
    gameplay::HapticManager::Haptic(HapticPreset::MediumImpact);  // a missing key reads as on
    EXPECT_EQ(engine::Haptics::Count(HapticPreset::MediumImpact), 1u);
    EXPECT_EQ(vibration->TargetGraphic()->Sprite(), "on");

    ASSERT_TRUE(engine::ClickDispatcher::Click(*vibration));
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt("_HapticsOn", -1), 0);
    EXPECT_EQ(vibration->TargetGraphic()->Sprite(), "off");
    gameplay::HapticManager::Haptic(HapticPreset::MediumImpact);
    gameplay::HapticManager::Haptic(HapticPreset::Failure);
    // The single entry is the vibration from before the press; both later requests were stopped at
    // the gate.
    EXPECT_EQ(engine::Haptics::History().size(), 1u);

    // Saving and reopening shows that the 0 reached the file and was not just held in memory.
    ASSERT_TRUE(Prefs().Save());
    ReopenPreferences();
    EXPECT_EQ(Prefs().GetInt("_HapticsOn", -1), 0);

    // Disabled and enabled again, the toggle keeps one action: one press, one flip.
    vib->SetEnabled(false);
    vib->SetEnabled(true);
    // With two listeners, one press would flip 0 to 1 and back to 0, and the toggle would seem
    // dead.
    EXPECT_EQ(vibration->OnClick().ListenerCount(), 1u);
    ASSERT_TRUE(engine::ClickDispatcher::Click(*vibration));
    EXPECT_EQ(Prefs().GetInt("_HapticsOn", -1), 1);
    gameplay::HapticManager::Haptic(HapticPreset::Success);
    EXPECT_EQ(engine::Haptics::Count(HapticPreset::Success), 1u);
}

TEST_F(FeedbackSettings, TheVolumeToggleMutesAndUnmutesAndIsInertForOtherStoredValues) {
    // "Vol" stores muting, not loudness: 0 or no key means audible, 1 means muted. Each row gives
    // the state before the press and the one after it.
    const struct {
        const char* name;
        std::optional<int> stored;
        float volumeAtStart;  // 0.5: left as it was
        int storedAfterPress;
        float volumeAfterPress;
        const char* spriteAfterPress;
    } cases[] = {
        {"missing", std::nullopt, 1.0f, 1, 0.0f, "volOff"},
        {"on", 0, 1.0f, 1, 0.0f, "volOff"},
        {"muted", 1, 0.0f, 0, 1.0f, "volOn"},
        {"other", 2, 0.5f, 2, 0.5f, "untouched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves a value behind, for example 1 after "missing", so the key is
        // cleared before each case.
        Prefs().DeleteKey("Vol");
        if (c.stored) Prefs().SetInt("Vol", *c.stored);
        // Half volume is neither on nor muted, so it reveals whether start-up set the volume at
        // all.
        engine::AudioListener::SetVolume(0.5f);
        BuildToggles();
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.volumeAtStart);
        // The marker is set after start-up, so a different sprite afterwards can only come from
        // the press.
        volume->TargetGraphic()->SetSprite("untouched");
        ASSERT_TRUE(engine::ClickDispatcher::Click(*volume));
        EXPECT_EQ(Prefs().GetInt("Vol", -1), c.storedAfterPress);
        EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), c.volumeAfterPress);
        EXPECT_EQ(volume->TargetGraphic()->Sprite(), c.spriteAfterPress);
    }
}

TEST_F(FeedbackSettings, SoundsPlayOncePerRequestAtTheirVolumeWhileSoundIsOnAndAreSilencedByTheVolume) {
    BuildToggles();
    sounds->PlaySoundFX(eSounds::Gem);
    sounds->PlaySoundFX(eSounds::Gem);        // superposed, not merged
    sounds->PlaySoundFX(eSounds::BuySound);   // no entry: skipped
    auto shots = sounds->MusicSource->OneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "gem");
    // The heard volume is the entry's own 0.8 times the listener's volume, which start-up set to
    // 1.
    EXPECT_FLOAT_EQ(shots[1].heardVolume, 0.8f);

    ASSERT_TRUE(engine::ClickDispatcher::Click(*volume));  // muted: still played, heard at 0
    sounds->PlaySoundFX(eSounds::Gem);
    shots = sounds->MusicSource->OneShots();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_FLOAT_EQ(shots[2].heardVolume, 0.0f);

    // Unlike muting, this switch stops the request itself: nothing is played and the count stays
    // at 3. It takes effect on the next request, without a rebuild.
    Prefs().SetInt("_SoundOn", 0);
    sounds->PlaySoundFX(eSounds::Gem);
    EXPECT_EQ(sounds->MusicSource->OneShotCount(), 3u);
}

}  // namespace
