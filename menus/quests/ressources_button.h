#pragma once
// The toggle button of a collapsible side panel: a press opens or closes the panel with a size animation (and
// the button's own, when it resizes), and turns the arrow. While an animation runs the button takes no press;
// `isOpen` flips when it ends. The open size depends on how many entries of the panel are active: entry
// (active children - 1) of `targetSizePanel`; with no active entry, or more than there are sizes, the panel
// keeps its size.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/rect_transform.h"

namespace gameplay {

class RessourcesButton : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RessourcesButton";

    engine::ListenerList<> OnOpen;
    engine::ListenerList<> OnClose;
    engine::Ref<engine::Button> ButtonQuest;
    engine::Ref<engine::RectTransform> Panel;
    engine::Ref<engine::SceneObject> Arrow;
    engine::Vector2 targetSizeButton{0, 0};
    bool isResizing = false;
    std::vector<engine::Vector2> targetSizePanel;
    float duration = 2.0f;
    engine::Vector2 startSizeButton{0, 0};
    engine::Vector2 startSizePanel{0, 0};
    bool isOpen = false;
    bool defaultStateOpen = false;

    void OpenCloseMenu();
    void OpenMenu();
    void CloseMenu();
    // While open, follows a change in the number of active entries.
    void ResizePanel();
    // Active children of the panel, minus one.
    int GetActiveMission() const;

protected:
    void OnStart() override;

private:
    // The open size for the active entries; none when it has no entry in `targetSizePanel`.
    const engine::Vector2* OpenPanelSize() const;
    engine::Routine Resize(engine::Ref<engine::RectTransform> element, engine::Vector2 target, bool open);
    void Animate(engine::RectTransform* element, engine::Vector2 target, bool open);
    engine::RectTransform* OwnRect() const;
};

}  // namespace gameplay
