/*
 * Turns queued keys, pointer events and clicks, together with the due events of a playing
 * timeline, into one frame's input. OnInput is the hub: it applies live events first, then
 * timeline events, and then passes the results to the joystick and the click handler. Live and
 * played pointer events both go through ApplyPointer, so the pointer state and the joystick drag
 * see the same sequence. Axes from the timeline or the direction keys stay stored until a joystick
 * exists to take them.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_query.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
// Unscaled time is a sum of single-precision frame deltas; the tolerance keeps an event that is due at a
// frame's time in that frame.
constexpr double kDueTolerance = 1e-6;
}  // namespace

InputSystem* InputSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::Play(InputTimeline timeline) {
    timeline_ = std::move(timeline);
    nextEvent_ = 0;
    // This index refers to the timeline just replaced; left set, GlidePointer would start from an
    // unrelated event of the new one or read past its end.
    lastPointerEvent_.reset();
    Engine* engine = Engine::CurrentOrNull();
    // Event times count from here: with a start of 12.5, an event at t = 2 is due at unscaled time
    // 14.5.
    playbackStart_ = engine ? engine->Time().unscaledTime : 0.0;
}

// Only playback is cleared; the keyboard, the pointer and any undelivered axes keep what the
// played events left in them.
void InputSystem::StopPlayback() {
    timeline_ = InputTimeline();
    nextEvent_ = 0;
    lastPointerEvent_.reset();
}

float InputSystem::Axis(std::string_view name) {
    // Either key of a pair counts once, so D with RightArrow still gives 1, while D with A gives 1
    // - 1 = 0.
    auto pressed = [this](KeyCode a, KeyCode b) { return keyboard_.Held(a) || keyboard_.Held(b); };
    if (name == "Horizontal")
        return (pressed(KeyCode::D, KeyCode::RightArrow) ? 1.0f : 0.0f) -
               (pressed(KeyCode::A, KeyCode::LeftArrow) ? 1.0f : 0.0f);
    if (name == "Vertical")
        return (pressed(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f) -
               (pressed(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f);
    // insert answers true only for a name not yet in the set, so an axis polled every frame is
    // logged once.
    if (reportedAxes_.insert(std::string(name)).second)
        Log::Error("Input axis \"" + std::string(name) + "\" is not set up; it reads 0");
    return 0.0f;
}

std::optional<KeyCode> InputSystem::ButtonKey(std::string_view name) {
    if (name == "Jump") return KeyCode::Space;
    if (reportedButtons_.insert(std::string(name)).second)
        Log::Error("Input button \"" + std::string(name) + "\" is not set up; it is never pressed");
    return std::nullopt;
}

void InputSystem::OnInput() {
    Engine* engine = Engine::CurrentOrNull();
    keyboard_.BeginFrame();
    std::vector<KeyEvent> keys;
    keys.swap(pendingKeys_);
    for (const KeyEvent& k : keys) keyboard_.Apply(k.key, k.down);
    pointer_.BeginFrame();
    std::vector<PointerEvent> pointer;
    pointer.swap(pendingPointer_);
    for (const PointerEvent& p : pointer) {
        ApplyPointer(p);
    }
    // Timeline events follow live ones, so if both change the same key in a frame, the timeline's
    // change is applied last. Without an engine there is no clock and playback does not advance.
    if (engine) PlayDueEvents(engine->Time().unscaledTime);
    // Timeline axes go first and the drag last, so a drag in progress has the final say over the
    // stick.
    DeliverHeldAxes();
    DeliverStickInput();
    DeliverClicks(engine ? engine->Time().frameCount : 0);
}

void InputSystem::OnFixedStepEnd() { keyboard_.EndFixedStep(); }

void InputSystem::ApplyPointer(const PointerEvent& p) {
    switch (p.kind) {
        case PointerEvent::Kind::Press:
            pointer_.Press(p.position);
            drag_.Press(p.position);
            break;
        case PointerEvent::Kind::Move:
            pointer_.Move(p.position);
            drag_.Move(p.position);
            break;
        case PointerEvent::Kind::Release:
            pointer_.Release();
            drag_.Release();
            break;
    }
}

void InputSystem::DeliverStickInput() {
    const bool letGo = drag_.TakeLetGo();
    // With no drag, no release and no key push there is nothing to deliver, and the search for a
    // joystick is skipped.
    if (!drag_.Dragging() && !letGo && !pendingKeyStick_) {
        draggedBefore_ = false;
        return;
    }
    Joystick* joystick = FindObjectOfType<Joystick>();
    if (!joystick) return;
    // The reset comes before the key push, so that it cannot undo a direction arriving in the same
    // frame.
    if (letGo) joystick->ResetPointer();
    if (pendingKeyStick_) {
        joystick->SetAxes(pendingKeyStick_->x, pendingKeyStick_->y);
        pendingKeyStick_.reset();
    }
    // A drag that was going on before this frame ends when the game reset the stick meanwhile.
    if (drag_.Dragging() && draggedBefore_ && joystick->PointerResets() != dragResets_) drag_.Cancel();
    draggedBefore_ = drag_.Dragging();
    dragResets_ = joystick->PointerResets();
    if (drag_.Dragging()) {
        const Screen& screen = Screen::Current();
        const float side = static_cast<float>(std::min(screen.width, screen.height));
        // Radius is a fraction of the screen's shorter side: 0.1 on a 1920 x 1080 screen is 108
        // pixels.
        const Vector2 axes = drag_.Axes(joystick->Radius * side);
        joystick->SetAxes(axes.x, axes.y);
    }
}

void InputSystem::PlayDueEvents(double unscaledTime) {
    const double elapsed = unscaledTime - playbackStart_ + kDueTolerance;
    const auto& events = timeline_.Events();
    // A long frame plays every event it passed over. Stopping at the first one not yet due relies
    // on the timeline being sorted by time.
    while (nextEvent_ < events.size() && events[nextEvent_].time <= elapsed) {
        const InputTimelineEvent& event = events[nextEvent_++];
        switch (event.kind) {
            case InputTimelineEvent::Kind::Joystick:
                // The joystick holds its axes until the next event; a joystick that does not exist yet (the
                // main scene still loading) gets them as soon as it appears.
                undeliveredAxes_ = event.axes;
                break;
            case InputTimelineEvent::Kind::Key:
                keyboard_.Apply(event.key, event.down);
                break;
            case InputTimelineEvent::Kind::Click:
                pendingClicks_.push_back(event.path);
                break;
            case InputTimelineEvent::Kind::Pointer:
                PlayPointer(event);
                // nextEvent_ has already moved on, so the event being played is one behind it.
                lastPointerEvent_ = nextEvent_ - 1;
                break;
        }
    }
    GlidePointer(elapsed);
}

namespace {
// A timeline's window pixels from the top-left corner, as the screen's pixels from the bottom-left.
Vector2 FromTopLeft(Vector2 point) { return {point.x, static_cast<float>(Screen::Current().height) - point.y}; }
}  // namespace

// Down while the pointer is free presses at the point, and down while it is held drags it there.
// Otherwise the move comes before the release, so that the pointer lifts at the event's point.
void InputSystem::PlayPointer(const InputTimelineEvent& event) {
    const PointerEvent move{PointerEvent::Kind::Move, FromTopLeft(event.point)};
    if (event.down && !pointer_.Held()) {
        ApplyPointer({PointerEvent::Kind::Press, move.position});
    } else {
        ApplyPointer(move);
        if (!event.down) ApplyPointer({PointerEvent::Kind::Release, {}});
    }
}

void InputSystem::GlidePointer(double elapsed) {
    if (!lastPointerEvent_) return;
    const auto& events = timeline_.Events();
    const InputTimelineEvent& from = events[*lastPointerEvent_];
    for (std::size_t i = *lastPointerEvent_ + 1; i < events.size(); ++i) {
        const InputTimelineEvent& to = events[i];
        // Keys, clicks and joystick events in between do not interrupt the glide.
        if (to.kind != InputTimelineEvent::Kind::Pointer) continue;
        const double span = to.time - from.time;
        if (span <= 0) return;
        // Between events at 1 s and 3 s, an elapsed time of 1.5 gives 0.25: a way from x = 0 to x
        // = 400 has reached 100.
        const auto share = static_cast<float>(std::clamp((elapsed - from.time) / span, 0.0, 1.0));
        ApplyPointer({PointerEvent::Kind::Move, FromTopLeft(from.point + (to.point - from.point) * share)});
        return;
    }
}

// Axes are handed over once and then cleared, so they do not override other input on later frames.
// If two joystick events fall due together, only the later one reaches the stick.
void InputSystem::DeliverHeldAxes() {
    if (!undeliveredAxes_) return;
    if (Joystick* joystick = FindObjectOfType<Joystick>()) {
        joystick->SetAxes(undeliveredAxes_->x, undeliveredAxes_->y);
        undeliveredAxes_.reset();
    }
}

void InputSystem::DeliverClicks(uint64_t frame) {
    // Clicks queued by a click handler wait for the next frame.
    std::vector<std::string> clicks;
    clicks.swap(pendingClicks_);
    for (std::string& path : clicks) {
        bool handled = false;
        if (clickHandler_) {
            // A copy, so that a handler replacing the handler does not destroy the one running.
            ClickHandler handler = clickHandler_;
            handled = handler(path);
        } else {
            Log::Warning("Click on \"" + path + "\" dropped: no click handler is installed");
        }
        // Without a handler the click is recorded too, as not handled, and is not retried. The
        // path is moved only here, after the handler and the log have used it.
        clicks_.push_back({std::move(path), frame, handled});
    }
}

}  // namespace engine
