/*
 * Plays chains of steps, or one step alone, as routines that take the camera and the controls from
 * the player and hand them back at the end. A play first stops whatever ran before, then for each
 * step writes target, zoom and smoothness into the camera rig, fades a panel in and waits in
 * Present for a duration or a button press. FocusPlayer closes both kinds of play by restoring
 * speed, joystick, interface and camera. isCurrentSeqenceFinished is shared by the routines, the
 * button callbacks and outside callers, so it must be reset before Present starts to wait.
 */
#include "core/sequences/sequence_manager.h"

#include <algorithm>

#include "core/flow/interface_feedback.h"
#include "core/player/new_spider_controller.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "core/sequences/camera_manager.h"

namespace gameplay {

namespace {

constexpr float kPanelFadeSeconds = 0.2f;
constexpr float kFocusDistance = 3.0f;       // close enough to a focus point
constexpr float kBackOnSpiderDistance = 1.0f;
constexpr float kBackToSpiderSmoothness = 4.0f;

// Alpha alone is not enough: Fade clears the interactable flag at once, so a panel that has just
// begun to fade out does not count as shown.
bool FullyShown(const engine::CanvasGroup& group) { return group.Alpha() >= 1.0f && group.Interactable(); }

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The rig's own settings are saved once, before a play overwrites them. Saving them per play could
// pick up the temporary values of a play that was cut short.
void SequenceManager::OnStart() {
    if (const CameraManager* rig = CameraManager::Instance()) {
        initCameraSmooth = rig->m_Smoothness;
        initCameraZoomOut = rig->zoomOut;
    }
}

// --- starting ------------------------------------------------------------------------------------------------

SequenceChain* SequenceManager::FindChain(const std::string& name, std::vector<SequenceChain>& chains) {
    // The result points into `chains` and holds only while that vector is not changed.
    auto it = std::find_if(chains.begin(), chains.end(), [&](const SequenceChain& c) { return c.ChainName == name; });
    return it == chains.end() ? nullptr : &*it;
}

bool SequenceManager::PlaySequence(const std::string& ChainName, engine::Transform* targetFocus,
                                   const std::string& Text) {
    StopEverything();
    SequenceChain* chain = FindChain(ChainName, Chains);
    if (!chain || chain->Sequences->empty()) {
        engine::Log::Error("SequenceManager: no sequence chain named \"" + ChainName +
                           "\" with steps; nothing plays and the sequence counts as finished.");
        // Callers that poll for the end must not wait for a chain that never starts; the call
        // below also brings the notification's alpha back to 1.
        isCurrentSeqenceFinished = true;
        return IsSequenceFinished();
    }
    SetNotifAlpha(0.0f);
    Sequence& first = chain->Sequences->front();
    // Written into the stored step, which the copy handed to StartChain shares, so the new focus
    // and text reach the routine. A null focus clears the old one, and the camera then stays on
    // its target.
    first.focusTarget = targetFocus ? &targetFocus->Owner() : nullptr;
    first.UiText = Text;
    StartChain(*chain);
    return IsSequenceFinished();
}

void SequenceManager::PlaySequenceTutorial(const std::string& ChainName, engine::Transform* targetFocus,
                                           const std::string& Text, bool useButton) {
    SequenceChain* chain = FindChain(ChainName, Chains);
    // An unknown name returns before anything is stopped, so a running sequence goes on;
    // PlaySequence would have ended it.
    if (!chain) return;
    SetNotifAlpha(0.0f);
    // This must precede PlaySequence, which starts the routine that reads the flag. The value
    // stays in the stored step for later plays.
    if (!chain->Sequences->empty()) chain->Sequences->front().ContinueWithButton = useButton;
    PlaySequence(ChainName, targetFocus, Text);
}

// Not a plain query: once the sequence is finished, each call also sets the notification's alpha
// to 1. Present polls it for custom buttons, so the notification returns there without an outside
// caller.
bool SequenceManager::IsSequenceFinished() const {
    if (isCurrentSeqenceFinished) SetNotifAlpha(1.0f);
    return isCurrentSeqenceFinished;
}

void SequenceManager::PassChainsToPlay(SequenceChain chain) {
    StopEverything();
    StartChain(std::move(chain));
}

void SequenceManager::PlayCustomFromListChains(const std::string& ChainName, const std::vector<SequenceChain>& chains) {
    StopEverything();
    // Copied because FindChain needs a list it may hand out for writing; the steps themselves stay
    // shared with the original. An unknown name starts nothing, yet the previous play has already
    // been stopped.
    std::vector<SequenceChain> copy = chains;
    if (SequenceChain* chain = FindChain(ChainName, copy)) StartChain(*chain);
}

void SequenceManager::PassSequenceToPlay(Sequence sequence) {
    StopEverything();
    StartRoutine(PlayOneStep(std::move(sequence)));
}

void SequenceManager::StopEverything() {
    // Waiting events, camera moves and fades end here too, and their closing callbacks do not run.
    // The fade list is then emptied, as its routines are stopped, and the listeners go so that a
    // press meant for the old play cannot finish a step of the new one.
    StopAllRoutines();
    fades_.clear();
    RemoveListeners();
}

void SequenceManager::RemoveListeners() {
    // Detaches by id the listeners added through Listen; a button that no longer exists is
    // skipped.
    for (const Listener& listener : listeners_)
        if (engine::Button* button = listener.button.Get()) button->OnClick().RemoveListener(listener.id);
    listeners_.clear();
}

void SequenceManager::StartChain(SequenceChain chain) { StartRoutine(PlayChain(std::move(chain))); }

// --- playing -------------------------------------------------------------------------------------------------

engine::Routine SequenceManager::PlayChain(SequenceChain chain) {
    if (engine::Joystick* stick = joystick.Get()) stick->ResetPointer();
    // The speed stays 0 until FocusPlayer loads it again.
    if (NewSpiderController* spider = NewSpiderController::Instance()) spider->MovementSpeed = 0;
    cameraZoomOut = chain.CameraZoomOut;
    cameraSmoothness = chain.CameraSmoothness;
    HideUI(true);
    // Holding the shared list keeps the steps alive for the whole loop, whatever becomes of the
    // chain they came from.
    const std::shared_ptr<std::vector<Sequence>> steps = chain.Sequences;
    for (std::size_t i = 0; i < steps->size(); ++i) {
        // A copy: the stored step may be rewritten by a later play while this one waits.
        const Sequence step = (*steps)[i];
        FadeInPanel(step);
        if (!step.UseCustomUI) SetActive(continueButton ? continueButton->Owner() : nullptr, false);
        // Set before FocusTarget, which reads this member: a chain zoom of 10 and a step
        // overriding it with 6 give 6 for that step, and the next step starts from 10 again.
        cameraZoomOut = step.OverrideChainCameraZoom ? step.CameraZoomOut : chain.CameraZoomOut;
        FocusTarget(step, cameraSmoothness);
        // Must be false before Present runs: its wait for a custom button ends as soon as the flag
        // is true.
        isCurrentSeqenceFinished = false;
        RaiseLater(step.OnStartSequence, step.OnStartEventDelay);
        const engine::RoutineHandle presenting = StartRoutine(Present(step, true));
        // The next step begins only when this one has ended by time or by press.
        co_await presenting;
    }
    if (engine::CanvasGroup* panel = sequencerPanel.Get()) Fade(*panel, kPanelFadeSeconds, false, 0);
    FocusPlayer();
}

engine::Routine SequenceManager::PlayOneStep(Sequence step) {
    isCurrentSeqenceFinished = false;
    if (NewSpiderController* spider = NewSpiderController::Instance()) spider->MovementSpeed = 0;
    // A single step has no chain to take settings from, so the smoothness is fixed and the step's
    // own zoom applies without its override flag.
    cameraSmoothness = 2;
    cameraZoomOut = step.CameraZoomOut;
    FadeInPanel(step);
    FocusTarget(step, cameraSmoothness);
    SetActive(continueButton ? continueButton->Owner() : nullptr, step.ContinueWithButton);
    RaiseLater(step.OnStartSequence, step.OnStartEventDelay);
    const engine::RoutineHandle presenting = StartRoutine(Present(step, false));
    co_await presenting;
    isCurrentSeqenceFinished = true;
    // Runs as a routine of its own, so the return to the player does not wait for the delay. A new
    // play started within the delay drops the event.
    RaiseLater(step.OnFinishSequence, step.OnFinishEventDelay);
    if (engine::CanvasGroup* panel = sequencerPanel.Get()) Fade(*panel, kPanelFadeSeconds, false, 0);
    FocusPlayer();
}

// Shows one step and returns when it is over, by one of three ways: the duration, the custom
// panel's button, or the shared continue button. `step` is a copy, so switching its button flag
// off leaves the stored step as it was.
engine::Routine SequenceManager::Present(Sequence step, bool clickFeedback) {
    const engine::Color color = step.TextColor.ToColor();
    engine::Button* custom = step.continueButton.Get();
    engine::CanvasGroup* panel = step.CustomUIPanel.Get();
    // A button that is not there can never be pressed: such a step stays for its duration instead.
    if (step.ContinueWithButton && !(step.UseCustomUI ? custom : continueButton.Get())) {
        engine::Log::Error("SequenceManager: a step waits for a continue button that its panel does not have; it "
                           "stays for its duration instead.");
        step.ContinueWithButton = false;
    }
    if (!step.ContinueWithButton) {
        if (step.UseCustomUI) ShowCustomUIPanel(true, custom, panel, custom != nullptr);
        else ShowUIPanel(true, step.UiText, color, false);
        co_await engine::WaitForSeconds(step.sequenceDuration);
        isCurrentSeqenceFinished = true;
        // Button and panel are looked up again, since either may have been destroyed during the
        // wait.
        if (step.UseCustomUI) ShowCustomUIPanel(false, step.continueButton.Get(), step.CustomUIPanel.Get(),
                                                    step.continueButton.Get() != nullptr);
        else ShowUIPanel(false, "", color, false);
        co_return;
    }
    if (step.UseCustomUI) {
        // `custom` cannot be null here: the check above turned the button flag off otherwise, and
        // nothing has suspended since.
        ShowCustomUIPanel(true, custom, panel, true);
        // The callback may run much later, so it holds references that turn empty with their
        // objects instead of the raw pointers.
        engine::Ref<engine::Button> button = custom;
        engine::Ref<engine::CanvasGroup> group = panel;
        Listen(*custom, [this, button, group, clickFeedback] {
            ShowCustomUIPanel(false, button.Get(), group.Get(), true);
            if (engine::Button* b = button.Get()) b->OnClick().RemoveAllListeners();
            if (clickFeedback) ButtonClick();
            isCurrentSeqenceFinished = true;
        });
        co_await engine::WaitUntil([this] { return IsSequenceFinished(); });
        co_return;
    }
    // The same check guarantees the shared button, so the result can be dereferenced.
    engine::Button* button = ShowUIPanel(true, step.UiText, color, true);
    // Taken before the listener is added. The wait compares with this snapshot, so presses counted
    // for earlier steps do not end this one: from 3, it ends when the count becomes 4.
    const uint64_t pressesBefore = presses_;
    Listen(*button, [this, color, clickFeedback] {
        ShowUIPanel(false, "", color, false);
        if (engine::Button* b = continueButton.Get()) b->OnClick().RemoveAllListeners();
        if (clickFeedback) ButtonClick();
        ++presses_;
    });
    co_await engine::WaitUntil([this, pressesBefore] { return presses_ != pressesBefore; });
    isCurrentSeqenceFinished = true;
}

uint64_t SequenceManager::Listen(engine::Button& button, std::function<void()> action) {
    // Entries of destroyed buttons are dropped here, so the list does not grow with them over a
    // long chain.
    std::erase_if(listeners_, [](const Listener& l) { return !l.button; });
    const uint64_t id = button.OnClick().AddListener(std::move(action));
    listeners_.push_back({&button, id});
    return id;
}

void SequenceManager::FadeInPanel(const Sequence& step) {
    // The panel may be absent; then nothing fades and the step still runs.
    engine::CanvasGroup* panel = step.UseCustomUI ? step.CustomUIPanel.Get() : sequencerPanel.Get();
    if (step.UseCustomUI) SetActive(step.continueButton ? step.continueButton->Owner() : nullptr, false);
    // Shown from the previous step: left as it is.
    if (panel && !FullyShown(*panel)) Fade(*panel, kPanelFadeSeconds, true, 0);
}

// --- camera --------------------------------------------------------------------------------------------------

void SequenceManager::FocusTarget(const Sequence& sequence, float smoothness) {
    ShowGuideArrow(false);
    if (!sequence.focusTarget) {
        engine::Log::Error("SequenceManager: a sequence step has no focus target; the camera stays on its target.");
        return;
    }
    const bool withButton = sequence.ContinueWithButton;
    // The step's own button comes first, with the shared one as fallback. The reference is
    // captured by value because the camera may arrive after the step has gone.
    const engine::Ref<engine::Button> button = sequence.continueButton ? sequence.continueButton : continueButton;
    StartRoutine(CameraFocus(sequence.focusTarget, smoothness, cameraZoomOut,
                             [button, withButton] { SetActive(button ? button->Owner() : nullptr, withButton); },
                             kFocusDistance));
}

// Points the rig at the target and calls `onFinishFocus` once the root is nearer than
// `cameraMinDistance`. The rig does the moving in its fixed step; this routine just polls. Without
// a rig it ends at once and the callback is not called.
engine::Routine SequenceManager::CameraFocus(engine::Ref<engine::SceneObject> target, float smoothness, float zoom,
                                             std::function<void()> onFinishFocus, float cameraMinDistance) {
    CameraManager* rig = CameraManager::Instance();
    if (!rig) co_return;
    rig->zoomOut = zoom;
    rig->Target = target;
    rig->m_Smoothness = smoothness;
    // Polled without creating a rig: a rig gone with its scene is never on target.
    co_await engine::WaitUntil([cameraMinDistance] {
        return !CameraManager::IsInstanceNull() && CameraManager::Instance()->IsCameraOnTarget(cameraMinDistance);
    });
    if (onFinishFocus) onFinishFocus();
}

void SequenceManager::FocusPlayer() {
    NewSpiderController* spider = NewSpiderController::Instance();
    // Speed, joystick and interface come back immediately, while the camera is still on its way;
    // the guide arrow and cargo wait until it arrives.
    if (spider) spider->LoadSpeedData();
    if (engine::CanvasGroup* stick = canvasJoystick.Get()) {
        stick->SetAlpha(1.0f);
        stick->SetInteractable(true);
    }
    HideUI(false);
    // Without the spider there is nothing to fly back to: the interface is restored, but the
    // camera keeps its target.
    if (!spider) return;
    StartRoutine(CameraFocus(spider->Owner(), kBackToSpiderSmoothness, initCameraZoomOut,
                             [this] {
                                 ShowGuideArrow(true);
                                 if (CameraManager* rig = CameraManager::Instance()) {
                                     rig->zoomOut = initCameraZoomOut;
                                     // The return flight uses a smoothness of 4; the saved value
                                     // replaces it once the root is within 1 unit of the spider.
                                     rig->m_Smoothness = initCameraSmooth;
                                 }
                                 SetActive(cargo.Get(), true);
                             },
                             kBackOnSpiderDistance));
}

// --- interface -----------------------------------------------------------------------------------------------

void SequenceManager::HideUI(bool shouldHide) {
    for (const auto& object : UIToHide) SetActive(object.Get(), !shouldHide);
}

engine::Button* SequenceManager::ShowUIPanel(bool show, const std::string& text, const engine::Color& color,
                                             bool showButton) {
    engine::Button* button = continueButton.Get();
    ShowPanel(button, sequencerPanel.Get(), show, showButton);
    // The caption is written on hiding as well, which is how callers blank it by passing an empty
    // text.
    if (engine::Text* caption = UIText.Get()) {
        caption->SetColor(color);
        caption->SetText(text);
    }
    return button;
}

engine::Button* SequenceManager::ShowCustomUIPanel(bool show, engine::Button* continueButn,
                                                   engine::CanvasGroup* customUiPanel, bool showButton) {
    ShowPanel(continueButn, customUiPanel, show, showButton);
    return continueButn;
}

// Joystick and cargo are switched off whether the panel is shown or hidden, so they stay away
// between steps until FocusPlayer restores them. The button follows `showButton` alone,
// independently of `show`.
void SequenceManager::ShowPanel(engine::Button* button, engine::CanvasGroup* panel, bool show, bool showButton) {
    SetActive(button ? button->Owner() : nullptr, showButton);
    if (engine::CanvasGroup* stick = canvasJoystick.Get()) {
        stick->SetAlpha(0.0f);
        stick->SetInteractable(false);
    }
    SetActive(panel ? panel->Owner() : nullptr, show);
    SetActive(cargo.Get(), false);
}

void SequenceManager::ButtonClick() {
    InterfaceFeedback::Current().Vibrate(engine::HapticPreset::HeavyImpact);
    InterfaceFeedback::Current().PlaySound(eSounds::MenuClick);
}

void SequenceManager::SetNotifAlpha(float alpha) const {
    engine::SceneObject* notif = Notif.Get();
    if (engine::CanvasGroup* group = notif ? notif->GetComponent<engine::CanvasGroup>() : nullptr) group->SetAlpha(alpha);
}

void SequenceManager::ShowGuideArrow(bool show) {
    if (showGuideArrow) showGuideArrow(show);
}

// --- timers and fades ----------------------------------------------------------------------------------------

void SequenceManager::RaiseLater(const std::function<void()>& event, float delay) {
    // An empty event starts no routine. The routine receives its own copy of the event, as the
    // step it came from may be gone when the delay ends.
    if (event) StartRoutine(EventHAndler(event, delay));
}

engine::Routine SequenceManager::EventHAndler(std::function<void()> Event, float Delay) {
    co_await engine::WaitForSeconds(Delay);
    if (Event) Event();
}

void SequenceManager::Fade(engine::CanvasGroup& group, float duration, bool show, float delay) {
    // One fade per panel: a newer one replaces the running one.
    std::erase_if(fades_, [&](const RunningFade& fade) {
        // Fades of other living panels are kept. Entries of this panel, or of one that no longer
        // exists, are stopped and removed.
        if (fade.group && fade.group.Get() != &group) return false;
        StopRoutine(fade.routine);
        return true;
    });
    // Set at once, before the first frame of the fade, so a panel on its way out takes no more
    // input.
    group.SetInteractable(show);
    fades_.push_back({&group, StartRoutine(LerpCanvasGroupAlpha(&group, duration, show, delay))});
}

engine::Routine SequenceManager::LerpCanvasGroupAlpha(engine::Ref<engine::CanvasGroup> canvasGroup, float duration,
                                                      bool show, float Delay) {
    co_await engine::WaitForSeconds(Delay);
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) co_return;
    group->SetInteractable(show);
    // From where the panel stands, so a panel caught half-way by a new chain does not jump.
    float alpha = group->Alpha();
    const float target = show ? 1.0f : 0.0f;
    float elapsed = 0;
    // A duration of 0 skips the loop, and with it the division, and goes straight to the target.
    while (elapsed < duration) {
        // Each frame closes a growing share of the gap still left, so the curve is not linear and
        // depends on the frame time. Showing from 0 over 0.2 s with 0.05 s frames gives 0, 0.25,
        // 0.625 and about 0.906.
        alpha = alpha + std::clamp(elapsed / duration, 0.0f, 1.0f) * (target - alpha);
        group->SetAlpha(alpha);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
        // The panel may be destroyed between frames, so it is looked up again after each wait.
        if (!(group = canvasGroup.Get())) co_return;
    }
    // The loop stops short of the target, 0.906 in that example, so the end value is set outright;
    // FullyShown relies on an alpha of 1.
    group->SetAlpha(target);
}

}  // namespace gameplay
