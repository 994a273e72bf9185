/*
 * Answers questions about the screen from object paths, looking the object up afresh on each call
 * and keeping nothing. A missing object or component gives null, false or an empty string, so
 * callers can ask about screens that do not exist yet.
 */
#include "game/screen_reading.h"

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

std::string JoinPath(std::string_view a, std::string_view b) { return std::string(a) + "/" + std::string(b); }

// Null covers three cases: no object, no button on it, or a button the click dispatcher would not
// accept now.
engine::Button* ClickableButton(std::string_view path) {
    engine::SceneObject* object = engine::FindObject(path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && engine::ClickDispatcher::CanClick(*button) ? button : nullptr;
}

bool CanClick(std::string_view path) { return ClickableButton(path) != nullptr; }

// Asks only whether the lookup finds an object; unlike CanClick, it needs no button.
bool Shown(std::string_view path) { return engine::FindObject(path) != nullptr; }

// An empty string may mean no object, no text component or an empty label; use Shown to tell the
// first apart.
std::string LabelText(std::string_view path) {
    const engine::SceneObject* object = engine::FindObject(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

std::string SpriteOf(std::string_view path) {
    const engine::SceneObject* object = engine::FindObject(path);
    const auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image ? image->Sprite() : std::string();
}

}  // namespace game
