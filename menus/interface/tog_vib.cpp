/*
 * Flips the stored haptics setting on a button press and redraws the sprite from that setting, so
 * the image follows the storage and keeps no state of its own.
 */
#include "menus/interface/tog_vib.h"

#include "core/economy/storage_manager.h"

namespace gameplay {

void TogVib::OnButtonPress() {
    StorageManager* storage = StorageManager::Instance();
    storage->SetHapticsOn(!storage->HapticsOn());
    UpdateButton();
}

void TogVib::UpdateButton() {
    if (engine::Image* image = m_ButtonSprite.Get())
        image->SetSprite(StorageManager::Instance()->HapticsOn() ? m_OnSprite : m_OffSprite);
}

void TogVib::OnEnable() {
    if (engine::Button* button = m_Button.Get()) {
        engine::Ref<TogVib> self(this);
        button->OnClick().AddListener([self] {
            if (TogVib* toggle = self.Get()) toggle->OnButtonPress();
        });
    }
}

void TogVib::OnDisable() {
    // Clears the button's whole listener list, including actions added by other code.
    if (engine::Button* button = m_Button.Get()) button->OnClick().RemoveAllListeners();
}

}  // namespace gameplay
