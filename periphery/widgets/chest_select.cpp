/*
 * Switches a chest to its opened look, skipping the image or either reference when it is not
 * there.
 */
#include "periphery/widgets/chest_select.h"

#include "engine/ui/image.h"

namespace gameplay {

void ChestSelect::Chest() {
    if (engine::Image* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    if (engine::SceneObject* shown = open.Get()) shown->SetActive(true);
    if (engine::SceneObject* shown = parti.Get()) shown->SetActive(true);
}

}  // namespace gameplay
