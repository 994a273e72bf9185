/*
 * Turns pointer edges into clicks: a press stores the control under it, later input tracks whether
 * the pointer is still over it, and a release there clicks it. Points are flipped vertically
 * before each hit test.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/ui_hit_test.h"

namespace engine {

PointerRouter* PointerRouter::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<PointerRouter>() : nullptr;
}

namespace {
Vector2 FromBottomLeft(Vector2 point) { return {point.x, static_cast<float>(Screen::Current().height) - point.y}; }
}  // namespace

// Tests the element, not the control, so a hit without a button counts too.
bool PointerRouter::StartsOnInterface(Vector2 point) { return UiHitTest::At(FromBottomLeft(point)).element != nullptr; }

void PointerRouter::OnInput() {
    const InputSystem* input = InputSystem::Find();
    if (!input) return;
    const PointerState& pointer = input->Pointer();
    if (pointer.WentDown()) {
        pressed_ = UiHitTest::At(FromBottomLeft(pointer.Position())).control;
        over_ = pressed_.Get() != nullptr;
    } else if (pressed_.Get() && (pointer.Held() || pointer.WentUp())) {
        // Sliding off and back before release still clicks.
        over_ = UiHitTest::At(FromBottomLeft(pointer.Position())).control == pressed_.Get();
    }
    // Also drops a press that ended without a release edge, with no click.
    if (!pointer.Held()) {
        Button* button = pressed_.Get();
        const bool click = pointer.WentUp() && button && over_;
        // Cleared before Click, so listeners see no pressed control.
        pressed_ = nullptr;
        over_ = false;
        if (click) ClickDispatcher::Click(*button);
    }
}

}  // namespace engine
