/*
 * Lights the stars of a level row by walking its children in order, so the child order decides
 * which star stands for which level.
 */
#include "menus/buildings/star_rows.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace gameplay {

void StarRow::Fill(engine::SceneObject* row, int32_t shown, int32_t reached, std::string_view sprite) {
    if (!row) return;
    const auto& children = row->GetTransform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::SceneObject& star = children[i]->Owner();
        // Signed, so a negative count matches no star instead of wrapping to a huge unsigned
        // value.
        const auto index = static_cast<int64_t>(i);
        if (index < shown) star.SetActive(true);
        if (index < reached)
            if (engine::Image* image = star.GetComponent<engine::Image>()) image->SetSprite(std::string(sprite));
    }
}

}  // namespace gameplay
