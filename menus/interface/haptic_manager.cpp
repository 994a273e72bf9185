/*
 * Passes a preset on to the engine's haptics.
 */
#include "menus/interface/haptic_manager.h"

#include "core/economy/storage_manager.h"
#include "engine/core/engine.h"

namespace gameplay {

void HapticManager::Haptic(engine::HapticPreset preset) {
    // Comes first, so the storage manager is not requested without an engine.
    if (!engine::Engine::CurrentOrNull()) return;
    if (StorageManager::Instance()->HapticsOn()) engine::Haptics::Play(preset);
}

}  // namespace gameplay
