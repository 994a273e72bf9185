/*
 * Shows or hides a screen through its owner's active flag.
 */
#include "periphery/widgets/hud_base.h"

#include "engine/core/scene_object.h"

namespace gameplay {

void HudBase::OpenScreen() { Owner()->SetActive(true); }
void HudBase::CloseScreen() { Owner()->SetActive(false); }

}  // namespace gameplay
