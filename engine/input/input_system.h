#pragma once
// The engine's input: keyboard state, pointer clicks and timeline playback, all applied in the input phase.
//
// The app (or a test) adds it to the engine and feeds it between frames: PressKey / ReleaseKey and QueueClick
// queue events that take effect in the input phase of the next frame, in the order they were queued. A loaded
// timeline plays against the engine's unscaled time from the moment Play() is called: every event due by the
// frame's unscaled time is applied in that frame's input phase, joystick events to the first Joystick found
// in the loaded scenes at that moment. A timeline's pointer events are in pixels from the top-left corner of the
// screen record; between two of them the pointer glides from one place to the next, frame by frame.
//
// Clicks are delivered through the click handler that the interface layer installs; it answers whether the
// click reached something. Every delivered click is recorded. Game code reads keys through the Input facade.
//
// The pointer also works the on-screen joystick (see JoystickDrag): a press that does not start on an
// interface control (the interface installs the test; without one no press does) centres the stick, the drag
// pushes it, lifting lets go. A window's direction keys push the stick through PushStickFromKeys.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/input/input_timeline.h"
#include "engine/input/joystick_drag.h"
#include "engine/input/keyboard_state.h"
#include "engine/input/pointer_state.h"

namespace engine {

class InputSystem final : public EngineSystem {
public:
    static constexpr std::string_view kTypeName = "InputSystem";

    using ClickHandler = std::function<bool(const std::string& path)>;

    struct ClickRecord {
        std::string path;
        uint64_t frame = 0;
        bool handled = false;
        bool operator==(const ClickRecord&) const = default;
    };

    // The current engine's input system; null without a current engine or without the system.
    static InputSystem* Find();

    void PressKey(KeyCode key) { pendingKeys_.push_back({key, true}); }
    void ReleaseKey(KeyCode key) { pendingKeys_.push_back({key, false}); }
    void QueueClick(std::string path) { pendingClicks_.push_back(std::move(path)); }
    // The primary pointer, in screen pixels; applied in the next input phase, in the order queued.
    void PressPointer(Vector2 position) { pendingPointer_.push_back({PointerEvent::Kind::Press, position}); }
    void MovePointer(Vector2 position) { pendingPointer_.push_back({PointerEvent::Kind::Move, position}); }
    void ReleasePointer() { pendingPointer_.push_back({PointerEvent::Kind::Release, {}}); }
    // Presses (true) or releases (false) the pointer's primary button where the pointer is.
    void SetPointerHeld(bool held) {
        if (held)
            PressPointer(LatestPointerPosition());
        else
            ReleasePointer();
    }
    void SetClickHandler(ClickHandler handler) { clickHandler_ = std::move(handler); }
    // Answers whether a press at a screen point (pixels from the bottom-left corner) starts on an interface
    // control, so that it is not the joystick's.
    void SetPressStartsOnControl(JoystickDrag::ControlTest test) { drag_.SetControlTest(std::move(test)); }
    // The direction that a live keyboard's held direction keys push the joystick in ((0, 0): none held); the
    // stick takes it in the next input phase. Only changes are sent, so other inputs keep the stick between.
    void PushStickFromKeys(Vector2 direction) { pendingKeyStick_ = direction; }
    const std::vector<ClickRecord>& Clicks() const { return clicks_; }

    // Replaces any timeline that is playing.
    void Play(InputTimeline timeline);
    void StopPlayback();
    bool IsPlaying() const { return nextEvent_ < timeline_.Events().size(); }

    const KeyboardState& Keyboard() const { return keyboard_; }
    const PointerState& Pointer() const { return pointer_; }
    // "Horizontal" (A / LeftArrow -1, D / RightArrow +1) and "Vertical" (S / DownArrow -1, W / UpArrow +1),
    // from -1 to 1. Any other name reads 0 and is reported once.
    float Axis(std::string_view name);
    // The key behind a named button: "Jump" is Space. Any other name has none and is reported once.
    std::optional<KeyCode> ButtonKey(std::string_view name);

    void OnInput() override;
    void OnFixedStepEnd() override;

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    void PlayDueEvents(double unscaledTime);
    void PlayPointer(const InputTimelineEvent& event);
    // Moves the pointer along its way to the timeline's next pointer event.
    void GlidePointer(double elapsed);
    void DeliverClicks(uint64_t frame);
    // Where the pointer will be once the queued events are applied.
    Vector2 LatestPointerPosition() const {
        for (auto it = pendingPointer_.rbegin(); it != pendingPointer_.rend(); ++it)
            if (it->kind != PointerEvent::Kind::Release) return it->position;
        return pointer_.Position();
    }

    struct PointerEvent {
        enum class Kind { Press, Move, Release } kind;
        Vector2 position;
    };
    void ApplyPointer(const PointerEvent& event);
    KeyboardState keyboard_;
    PointerState pointer_;
    std::vector<PointerEvent> pendingPointer_;
    std::vector<KeyEvent> pendingKeys_;
    std::vector<std::string> pendingClicks_;
    ClickHandler clickHandler_;
    std::vector<ClickRecord> clicks_;
    void DeliverHeldAxes();
    // The pointer's drag and the keys' push, onto the joystick.
    void DeliverStickInput();
    std::optional<Vector2> undeliveredAxes_;
    JoystickDrag drag_;
    std::uint64_t dragResets_ = 0;  // the stick's resets when the drag last pushed it
    bool draggedBefore_ = false;    // the drag pushed the stick in the last input phase
    std::optional<Vector2> pendingKeyStick_;
    InputTimeline timeline_;
    std::size_t nextEvent_ = 0;
    std::optional<std::size_t> lastPointerEvent_;  // the timeline's pointer event played last
    double playbackStart_ = 0;
    std::set<std::string, std::less<>> reportedAxes_;
    std::set<std::string, std::less<>> reportedButtons_;
};

}  // namespace engine
