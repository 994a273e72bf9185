#pragma once
// A sequence chain: named steps in which the camera flies to a point and a caption (or a panel of the step's
// own) stays for a time or until its continue button is pressed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace gameplay {

// A colour of 8-bit channels.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct Sequence {
    engine::Ref<engine::SceneObject> focusTarget;
    bool OverrideChainCameraZoom = false;
    float CameraZoomOut = 10;
    bool UseCustomUI = false;
    engine::Ref<engine::CanvasGroup> CustomUIPanel;
    engine::Ref<engine::Button> continueButton;  // the custom panel's; may be absent
    Color32 TextColor;
    std::string UiText;
    bool ContinueWithButton = false;
    float sequenceDuration = 2;
    bool useEvents = false;
    float OnStartEventDelay = 0;
    std::function<void()> OnStartSequence;
    float OnFinishEventDelay = 0;
    std::function<void()> OnFinishSequence;  // raised by the single-step player only
};

// Copies of a chain share its steps: what a play writes into a step stays for later plays.
struct SequenceChain {
    std::string ChainName;
    float CameraZoomOut = 10;
    float CameraSmoothness = 2;
    std::shared_ptr<std::vector<Sequence>> Sequences = std::make_shared<std::vector<Sequence>>();
};

}  // namespace gameplay
