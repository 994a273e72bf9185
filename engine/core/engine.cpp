/*
 * Runs the engine's frame: a clock delta becomes the frame's time state, then fixed phases pass
 * control to the World, the routines and the systems in turn. Systems are called in the order they
 * are stored. The engine built last is the current one, and the Time functions at the end read and
 * write its state. Pause, focus and quit requests only set state when made; handlers hear of them
 * at the end of a frame.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/check.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/storage_system.h"
#include "engine/core/time.h"
#include "engine/log/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), routines_(time_), world_(routines_), scenes_(world_), templates_(world_) {
    // The engine that was current is remembered, so that the destructor can make it current again.
    previous_ = g_current;
    g_current = this;
    realStart_ = clock_->Seconds();
    sceneLoadedSubscription_ = scenes_.SceneLoaded().Subscribe([this](Scene& s) { OnSceneLoaded(s); });
    AddSystem(std::make_unique<StorageSystem>(storage_));
}

Engine::~Engine() {
    // Scenes go first, while the systems exist and this engine is still current, because component
    // code run by the teardown may reach both. Systems then go last added first, and systemCache_
    // is emptied before each is deleted so that it keeps no entry for it.
    scenes_.UnloadAll();
    world_.Flush();
    while (!systems_.empty()) {
        std::unique_ptr<EngineSystem> last = std::move(systems_.back());
        systems_.pop_back();
        systemCache_.clear();
        last.reset();
    }
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
    SILK_CHECK(g_current != nullptr, "no engine is current: create an Engine before making scene objects, adding "
                                     "components or reading time, and keep it alive while they are used");
    return *g_current;
}
Engine* Engine::CurrentOrNull() { return g_current; }

std::size_t Engine::NextSystemSlot() {
    // One counter for the whole process, so two calls never get the same slot, even from different
    // threads.
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Engine::OnSceneLoaded(Scene& scene) {
    for (auto& s : systems_) s->OnSceneLoaded(scene);
}

void Engine::RunFrame() {
    const double now = clock_->Seconds();
    // A negative lastClockSeconds_ means that no frame has been timed yet; that frame gets a delta
    // of 0.
    const double delta = lastClockSeconds_ < 0 ? 0.0 : now - lastClockSeconds_;
    lastClockSeconds_ = now;
    time_.realtimeSinceStartup = now - realStart_;
    RunFrameInternal(delta);
}

void Engine::RunFrame(double unscaledDelta) {
    // Only a manual clock is moved by the given delta. With another clock, game time follows the
    // delta while realtimeSinceStartup follows the clock.
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) manual->Advance(unscaledDelta);
    time_.realtimeSinceStartup = clock_->Seconds() - realStart_;
    RunFrameInternal(unscaledDelta);
}

void Engine::RunFor(double seconds, double delta) {
    // The small slack keeps a tiny rounding error from adding a frame: 1 second at 0.25 takes four
    // frames. The delta must be above 0, or time never reaches the end and only a quit stops the
    // loop.
    const double end = time_.unscaledTime + seconds - 1e-9;
    while (time_.unscaledTime < end && !quitHandled_) RunFrame(delta);
}

void Engine::RunFrameInternal(double unscaledDelta) {
    const float unscaled = static_cast<float>(std::clamp(unscaledDelta, 0.0, 1e6));
    // The cap applies before the scale and to scaled time only. With a maximum of 0.1, a scale of
    // 2 and a delta of 0.5, deltaTime is 0.2 while unscaledTime grows by 0.5.
    const float clamped = std::min(unscaled, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = clamped * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    PhaseInput();
    PhaseStarts();
    PhaseFixedSteps();
    PhaseFrame();
    PhaseRoutines();
    PhaseAnimation();
    PhaseLateFrame();
    PhaseNetwork();
    PhaseEndOfFrame();
}

void Engine::PhaseInput() {
    for (auto& s : systems_) s->OnInput();
}

void Engine::PhaseStarts() { world_.RunPendingStarts(); }

void Engine::PhaseFixedSteps() {
    // Time left over carries to the next frame: with a step of 0.02, a delta of 0.05 runs two
    // steps and keeps 0.01.
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        // While this is set, Time::DeltaTime and Time::GameTime answer with the fixed step's
        // values, for component hooks, routines and systems alike.
        time_.inFixedStep = true;
        time_.fixedTime += step;
        ++time_.fixedStepCount;
        world_.CallFixedStep();
        routines_.RunFixedStep();
        // Separate loops, so that every system has finished its physics step before any system
        // gets the next callback.
        for (auto& s : systems_) s->OnPhysicsStep(time_.fixedDeltaTime);
        for (auto& s : systems_) s->OnAfterPhysicsStep();
        for (auto& s : systems_) s->OnFixedStepEnd();
        time_.inFixedStep = false;
    }
    // After a frame that used all eight steps, at most one step of backlog is kept. A delta of 0.3
    // at 0.02 leaves 0.14, cut to 0.02, so a slow frame does not burden the following ones.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void Engine::PhaseFrame() {
    // Starts run again here so that components added during the fixed steps are started before
    // their first frame handler.
    world_.RunPendingStarts();
    world_.CallFrame();
    for (auto& s : systems_) s->OnFrame(time_.deltaTime);
}

void Engine::PhaseRoutines() { routines_.RunFramePhase(); }

void Engine::PhaseAnimation() {
    for (auto& s : systems_) s->OnAnimation(time_.deltaTime);
}

void Engine::PhaseLateFrame() { world_.CallLateFrame(); }

void Engine::PhaseNetwork() {
    for (auto& s : systems_) s->OnNetwork();
}

void Engine::PhaseEndOfFrame() {
    routines_.RunEndOfFrame();
    // Flushed on both sides of the scene work, so that what scenes_.EndOfFrame() leaves queued
    // does not wait for the next frame.
    world_.Flush();
    scenes_.EndOfFrame();
    world_.Flush();
    DeliverNotifications();
}

void Engine::NotifyPause(bool paused) { pauseQueue_.push_back(paused); }
void Engine::NotifyFocus(bool focused) { focusQueue_.push_back(focused); }
void Engine::RequestQuit() { quitRequested_ = true; }

void Engine::DeliverNotifications() {
    std::vector<bool> focus;
    // Swapping the queue out first means that a notification raised by a handler waits for the
    // next frame instead of changing the list being walked. Focus changes go out before pauses,
    // whatever order they were requested in.
    focus.swap(focusQueue_);
    for (bool f : focus) world_.ForEachActive([f](Component& c) { ComponentEvents::Focus(c, f); });
    std::vector<bool> pause;
    pause.swap(pauseQueue_);
    for (bool p : pause) {
        world_.ForEachActive([p](Component& c) { ComponentEvents::Pause(c, p); });
        for (auto& s : systems_) s->OnPause(p);
    }
    if (quitRequested_ && !quitHandled_) {
        // Set before the handlers run; quit is delivered once, and RunFor stops after this frame.
        quitHandled_ = true;
        world_.ForEachActive([](Component& c) { ComponentEvents::Quit(c); });
        for (auto& s : systems_) s->OnQuit();
    }
}

// ---- Time facade ----

float Time::DeltaTime() {
    const TimeState& t = Engine::Current().Time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return Engine::Current().Time().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Engine::Current().Time().fixedDeltaTime; }
double Time::GameTime() {
    const TimeState& t = Engine::Current().Time();
    return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::UnscaledTime() { return Engine::Current().Time().unscaledTime; }
double Time::RealtimeSinceStartup() { return Engine::Current().Time().realtimeSinceStartup; }
float Time::TimeScale() { return Engine::Current().Time().timeScale; }
// A negative scale becomes 0, which freezes scaled time. With 0 as the first argument, std::max
// also turns NaN into 0.
void Time::SetTimeScale(float scale) { Engine::Current().Time().timeScale = std::max(0.0f, scale); }
uint64_t Time::FrameCount() { return Engine::Current().Time().frameCount; }
int Time::TargetFrameRate() { return Engine::Current().Time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Engine::Current().Time().targetFrameRate = fps; }
int64_t Time::UnixMillis() { return Engine::Current().GetClock().UnixMillis(); }
int64_t Time::UtcOffsetSeconds() {
    Clock& c = Engine::Current().GetClock();
    return c.UtcOffsetSeconds(c.UnixMillis() / 1000);
}

}  // namespace engine
