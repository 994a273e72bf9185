/*
 * Builds the feedback and settings objects in one pass, with managers under one parent and widgets
 * under the HUD, and joins them by setting the managers' public fields. Paired key and value lists
 * are filled by hand and then turned into lookups through OnAfterDeserialize. The settings panel
 * is a child of the play screen, which starts inactive, so the panel and its toggles stay hidden
 * until that screen is shown.
 */
#include "game/feedback_interface.h"

#include <string>
#include <utility>

#include "core/economy/storage_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scene_building.h"
#include "menus/interface/haptic_manager.h"
#include "menus/interface/notification_manager.h"
#include "menus/interface/screen_base.h"
#include "menus/interface/screen_manager.h"
#include "menus/interface/sound_manager.h"
#include "menus/interface/tog_settings.h"
#include "menus/interface/tog_vib.h"
#include "menus/interface/tog_vol.h"

namespace game {

namespace {

using engine::SceneObject;
using gameplay::eSounds;

// The sounds the game plays, stored as the two lists a scene file holds and rebuilt from them.
void FillSounds(gameplay::SoundManager& sounds) {
    // Keys and values pair up by position: the third key, BuySound, gets the third value, "buy". A
    // sound added to one list needs its partner at the same place in the other, before the rebuild
    // below.
    sounds.SoundEffects.keyData = {eSounds::Gem,        eSounds::MenuSound,  eSounds::BuySound,
                                   eSounds::CatchSound, eSounds::UnlockZone, eSounds::MenuClick};
    sounds.SoundEffects.valueData = {{"gem"}, {"menu_open"}, {"buy"}, {"catch"}, {"unlock_zone"}, {"menu_click"}};
    sounds.SoundEffects.OnAfterDeserialize();
}

// A widget with an image and a button showing it.
engine::Button* AddButton(std::string_view name, SceneObject* parent, std::string sprite) {
    auto* image = CreateWidget<engine::Image>(name, parent);
    image->SetSprite(std::move(sprite));
    auto* button = image->Owner()->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

void BuildSettingsPanel(SceneObject* screen) {
    auto* panel = CreateWidget<engine::Image>("Settings", screen);
    panel->SetSprite("settings_panel");
    auto* rect = panel->Owner()->GetComponent<engine::RectTransform>();
    // Anchors and pivot share the corner (1, 1), so that corner stays put when the size changes.
    // Going from 120 by 120 to the target of 120 by 380 moves just the opposite edge, by 260.
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({120, 120});
    auto* settings = panel->Owner()->AddComponent<gameplay::TogSettings>();
    settings->Panel = rect;
    settings->targetSizePanel = {120, 380};

    engine::Button* open = AddButton("SettingsButton", panel->Owner(), "settings_button");
    settings->Button = open;
    settings->Icone = CreateWidget<engine::Image>("Icon", open->Owner())->Owner();

    engine::Button* vibration = AddButton("VibrationToggle", panel->Owner(), "vibration_on");
    auto* vib = vibration->Owner()->AddComponent<gameplay::TogVib>();
    // The component gets the button itself here; the volume toggle below gets just the image, so
    // its click is connected by hand.
    vib->m_Button = vibration;
    vib->m_ButtonSprite = vibration->TargetGraphic();
    vib->m_OnSprite = "vibration_on";
    vib->m_OffSprite = "vibration_off";

    engine::Button* volume = AddButton("VolumeToggle", panel->Owner(), "volume_on");
    auto* vol = volume->Owner()->AddComponent<gameplay::TogVol>();
    vol->Volume = volume->TargetGraphic();
    vol->VolOn = "volume_on";
    vol->VolOff = "volume_off";
    // The listener holds a Ref instead of the raw pointer and checks it on each click, so a click
    // finding no toggle does nothing.
    engine::Ref<gameplay::TogVol> toggle(vol);
    volume->OnClick().AddListener([toggle] {
        if (gameplay::TogVol* t = toggle.Get()) t->VolumeActive();
    });
}

}  // namespace

void BuildFeedbackInterface(SceneObject& managers, SceneObject& hud) {
    CreateWith<gameplay::StorageManager>("StorageManager", &managers);
    CreateWith<gameplay::HapticManager>("HapticManager", &managers);
    auto* sounds = CreateWith<gameplay::SoundManager>("SoundManager", &managers);
    sounds->MusicSource = sounds->Owner()->AddComponent<engine::AudioSource>();
    FillSounds(*sounds);

    auto* toasts = CreateWith<gameplay::NotificationManager>("NotificationManager", &managers);
    auto* toast = CreateWidget<engine::Text>("Toast", &hud);
    toast->Owner()->SetActive(false);
    toasts->NotifText = toast;

    auto* screens = CreateWith<gameplay::ScreenManager>("ScreenManager", &managers);
    // One key and one value, matched by position; no other state is given a delay here.
    screens->m_ScreenDelays.keyData = {gameplay::GameStates::Playing};
    screens->m_ScreenDelays.valueData = {kPlayScreenDelay};
    screens->m_ScreenDelays.OnAfterDeserialize();
    auto* play = CreateWidget<gameplay::ScreenBase>("PlayScreen", &hud);
    play->ScreenState = gameplay::GameStates::Playing;
    play->Owner()->SetActive(false);
    screens->m_Screens.push_back(play);
    BuildSettingsPanel(play->Owner());
}

}  // namespace game
