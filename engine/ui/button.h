#pragma once
// A push button: interactable or not, the listeners of its click, and how it shows its states (the sprites it
// swaps to on its target image). Clicks reach the listeners only through ClickDispatcher, which decides
// whether the button can be clicked at all.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/listener_list.h"

namespace engine {

class Button : public Component {
public:
    static constexpr std::string_view kTypeName = "Button";

    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    // Sprites by asset name for each state; the normal state shows the target image's own sprite.
    struct SpriteState {
        std::string highlightedSprite;
        std::string pressedSprite;
        std::string selectedSprite;
        std::string disabledSprite;
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    ListenerList<>& OnClick() { return onClick_; }
    const ListenerList<>& OnClick() const { return onClick_; }
    // A tap that reached the button while it was not interactable (everything else would have let it through).
    ListenerList<>& OnTapWhileDisabled() { return onTapWhileDisabled_; }

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    const SpriteState& GetSpriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState state) { spriteState_ = std::move(state); }
    // The image that shows the button's states; none when it has none.
    Image* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Image* image) { targetGraphic_ = image; }

private:
    bool interactable_ = true;
    ListenerList<> onClick_;
    ListenerList<> onTapWhileDisabled_;
    Transition transition_ = Transition::ColorTint;
    SpriteState spriteState_;
    Ref<Image> targetGraphic_;
};

}  // namespace engine
