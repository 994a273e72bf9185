#pragma once
// Building blocks of the kit's own overlays: a panel on its own canvas (drawn above the game's), texts and
// buttons under it. A hidden panel is inactive and its group neither shows nor takes clicks.
#include <functional>
#include <string>

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace kit {

class LMOverlayUi {
public:
    static constexpr int kSortingOrder = 1000;

    static engine::SceneObject* CreatePanel(engine::SceneObject& parent, const std::string& name);
    static engine::Text* AddText(engine::SceneObject& parent, const std::string& name, const std::string& text);
    static engine::Button* AddButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                                     std::function<void()> onClick);
    static void SetShown(engine::SceneObject& panel, bool shown);
};

}  // namespace kit
