#pragma once
// The collapsible settings panel: its button opens or closes the panel, resizing it over `duration` seconds
// while the icon turns (to 90 degrees open, 270 closed). The button cannot be pressed while the panel moves,
// so an opening and a closing never overlap; the panel counts as open from the end of its opening.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace gameplay {

class TogSettings : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TogSettings";

    float duration = 2.0f;
    // Taken from the panel at start: the closed size.
    engine::Vector2 startSizePanel;
    // The open size.
    engine::Vector2 targetSizePanel;
    bool isOpen = false;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::RectTransform> Panel;
    engine::Ref<engine::SceneObject> Icone;

    void OpenCloseMenu();
    // Active children of the panel, less one.
    int32_t GetActiveMission() const;

protected:
    void OnStart() override;

private:
    engine::Routine Resize(bool open, engine::Ref<engine::RectTransform> rect, engine::Vector2 target);
};

}  // namespace gameplay
