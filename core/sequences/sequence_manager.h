#pragma once
// Plays sequence chains: the spider stops, the HUD and the joystick disappear, the camera flies from one
// focus point to the next with a caption or a custom panel on each, and at the end flies back to the spider
// while everything returns. Callers start a chain by name and poll IsSequenceFinished once per frame; the
// flag turns true as the last step ends, while the camera is still on its way back.
//
// Everything runs as routines of this component, so starting a chain stops the previous one with its fades,
// flights and event timers; the continue-button listeners a stopped chain added are removed with it. A
// panel that is not fully shown (left half faded by a stopped chain, say) is faded in again from where it is
// and made interactable, so its continue button can always be pressed.
//
// A chain name that matches nothing, or a chain without steps, plays nothing: it is logged as an error and
// the flag reads finished, so that no caller waits for a sequence that never comes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/input/joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"
#include "core/sequences/sequence_chain.h"

namespace gameplay {

class SequenceManager : public studio::BehaviourSingleton<SequenceManager> {
public:
    static constexpr std::string_view kTypeName = "SequenceManager";

    std::vector<SequenceChain> Chains;
    engine::Ref<engine::CanvasGroup> sequencerPanel;
    engine::Ref<engine::Text> UIText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::CanvasGroup> canvasJoystick;
    engine::Ref<engine::Joystick> joystick;
    // Hidden while a sequence runs, shown again once the camera is back on the spider.
    engine::Ref<engine::SceneObject> cargo;
    // The notification layer: transparent while a sequence runs.
    engine::Ref<engine::SceneObject> Notif;
    std::vector<engine::Ref<engine::SceneObject>> UIToHide;
    // Shows (true) or hides the guide arrow to the base; none when the scene has no arrow.
    std::function<void(bool)> showGuideArrow;

    float initCameraSmooth = 5;
    float initCameraZoomOut = 10;
    float cameraZoomOut = 10;
    float cameraSmoothness = 2;
    bool isCurrentSeqenceFinished = false;

    // Starts the chain `ChainName` with `targetFocus` and `Text` written into its first step; returns the
    // finished flag (false once a chain with steps has started).
    bool PlaySequence(const std::string& ChainName, engine::Transform* targetFocus, const std::string& Text);
    // As PlaySequence, with `useButton` written into the first step's ContinueWithButton; an unknown name
    // does nothing.
    void PlaySequenceTutorial(const std::string& ChainName, engine::Transform* targetFocus, const std::string& Text,
                              bool useButton);
    // The finished flag; reading it as true makes the notification layer opaque again.
    bool IsSequenceFinished() const;

    void PassChainsToPlay(SequenceChain chain);
    void PlayCustomFromListChains(const std::string& ChainName, const std::vector<SequenceChain>& chains);
    // Plays one step on its own, then raises its OnFinishSequence.
    void PassSequenceToPlay(Sequence sequence);

    void HideUI(bool shouldHide);
    engine::Button* ShowUIPanel(bool show, const std::string& text, const engine::Color& color, bool showButton);
    engine::Button* ShowCustomUIPanel(bool show, engine::Button* continueButn, engine::CanvasGroup* customUiPanel,
                                      bool showButton);
    void ButtonClick();
    void FocusPlayer();

protected:
    void OnStart() override;
    // A button that outlives the manager keeps none of its listeners.
    void OnDestroy() override { RemoveListeners(); }

private:
    // Stops every routine and removes the continue-button listeners they added.
    void StopEverything();
    void RemoveListeners();
    SequenceChain* FindChain(const std::string& name, std::vector<SequenceChain>& chains);
    void StartChain(SequenceChain chain);
    engine::Routine PlayChain(SequenceChain chain);
    engine::Routine PlayOneStep(Sequence step);
    // Shows the step's panel and waits as its mode says; the two button modes give click feedback when asked.
    engine::Routine Present(Sequence step, bool clickFeedback);
    void FadeInPanel(const Sequence& step);
    // The shared part of ShowUIPanel and ShowCustomUIPanel: the button and panel shown or hidden, the joystick
    // and the cargo hidden.
    void ShowPanel(engine::Button* button, engine::CanvasGroup* panel, bool show, bool showButton);
    void FocusTarget(const Sequence& sequence, float smoothness);
    engine::Routine CameraFocus(engine::Ref<engine::SceneObject> target, float smoothness, float zoom,
                                std::function<void()> onFinishFocus, float cameraMinDistance);
    void Fade(engine::CanvasGroup& group, float duration, bool show, float delay);
    engine::Routine LerpCanvasGroupAlpha(engine::Ref<engine::CanvasGroup> canvasGroup, float duration, bool show,
                                         float Delay);
    engine::Routine EventHAndler(std::function<void()> Event, float Delay);
    void RaiseLater(const std::function<void()>& event, float delay);
    uint64_t Listen(engine::Button& button, std::function<void()> action);
    void SetNotifAlpha(float alpha) const;
    void ShowGuideArrow(bool show);

    struct Listener {
        engine::Ref<engine::Button> button;
        uint64_t id;
    };
    struct RunningFade {
        engine::Ref<engine::CanvasGroup> group;
        engine::RoutineHandle routine;
    };
    std::vector<Listener> listeners_;
    std::vector<RunningFade> fades_;
    uint64_t presses_ = 0;
};

}  // namespace gameplay
