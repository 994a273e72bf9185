#pragma once
// A system plugged into the frame (input, physics, navigation, animation, network, outside services).
// The frame loop calls each hook in its phase, in the order the systems were added.
namespace engine {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}                    // phase 1
    virtual void OnPhysicsStep(float /*dt*/) {}  // phase 3, after fixed-step handlers and routines
    virtual void OnAfterPhysicsStep() {}         // phase 3, trigger enter / stay / exit
    virtual void OnFixedStepEnd() {}             // phase 3, after each fixed step
    virtual void OnFrame(float /*dt*/) {}        // phase 4, after the frame handlers
    virtual void OnAnimation(float /*dt*/) {}    // phase 6
    virtual void OnNetwork() {}                  // phase 8
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
    virtual void OnPause(bool /*paused*/) {}     // end of frame, after the components' pause hooks
    virtual void OnQuit() {}
};

}  // namespace engine
