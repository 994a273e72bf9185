#pragma once
// Routes the primary pointer to the interface: a press and a release over the same control click it, through
// ClickDispatcher, the path every click takes (timeline clicks by path included), so the dispatcher's rules
// (active, interactable, canvas groups) and its not-interactable notice apply alike. A press that starts over
// the interface is not the joystick's (StartsOnInterface is the test the joystick asks).
//
// It reads the input system's pointer edges in the input phase; add it to the engine after the InputSystem.
// The pointer is in the engine's screen pixels from the bottom-left corner; the interface's rectangles are from
// the top-left, and the router turns one into the other.
// The pressed control is kept as a weak handle, so a control destroyed while held clicks nothing.
#include <string_view>

#include "engine/core/engine_system.h"
#include "engine/core/object.h"
#include "engine/math/vector2.h"
#include "engine/ui/button.h"

namespace engine {

class PointerRouter final : public EngineSystem {
public:
    static constexpr std::string_view kTypeName = "PointerRouter";

    // The current engine's router; null without a current engine or without the system.
    static PointerRouter* Find();
    // Whether a press at `point` (screen pixels from the bottom-left corner, as the pointer reports them) lands
    // on the interface: the joystick's test of a press.
    static bool StartsOnInterface(Vector2 point);

    // The control held down with the pointer still over it (drawn pressed); none otherwise.
    Button* PressedControl() const { return over_ ? pressed_.Get() : nullptr; }

    void OnInput() override;

private:
    Ref<Button> pressed_;
    bool over_ = false;
};

}  // namespace engine
