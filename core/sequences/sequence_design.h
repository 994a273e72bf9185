#pragma once
// The design data of the camera rig, the sequence chains and the tutorial steps (content/data/sequences.json),
// as written in the file. Scene objects are named: a focus or a tutorial target is the scene object of that
// name or path when the scene has one, else a point of its own at `focusPosition` / `targetPosition`. A
// chain's first step may name neither: its callers pass the focus.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "core/sequences/camera_data.h"
#include "core/sequences/tutorial_step.h"

namespace gameplay {

inline constexpr engine::Vector3 kNoPoint{std::numeric_limits<float>::quiet_NaN(),
                                          std::numeric_limits<float>::quiet_NaN(),
                                          std::numeric_limits<float>::quiet_NaN()};

struct CameraRigDesign {
    float smoothness = 5;
    float zoomOut = 10;
    bool followRotation = false;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("smoothness", self.smoothness);
        v("zoomOut", self.zoomOut);
        v("followRotation", self.followRotation);
    }
};

struct SequenceStepDesign {
    std::string focus;
    engine::Vector3 focusPosition = kNoPoint;
    bool OverrideChainCameraZoom = false;
    float CameraZoomOut = 10;
    engine::Color TextColor{1, 1, 1, 1};
    std::string UiText;
    bool ContinueWithButton = false;
    float sequenceDuration = 2;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("focus", self.focus);
        v("focusPosition", self.focusPosition);
        v("OverrideChainCameraZoom", self.OverrideChainCameraZoom);
        v("CameraZoomOut", self.CameraZoomOut);
        v("TextColor", self.TextColor);
        v("UiText", self.UiText);
        v("ContinueWithButton", self.ContinueWithButton);
        v("sequenceDuration", self.sequenceDuration);
    }
};

struct SequenceChainDesign {
    std::string ChainName;
    float CameraZoomOut = 10;
    float CameraSmoothness = 2;
    std::vector<SequenceStepDesign> Sequences;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("ChainName", self.ChainName);
        v("CameraZoomOut", self.CameraZoomOut);
        v("CameraSmoothness", self.CameraSmoothness);
        v("Sequences", self.Sequences);
    }
};

struct TutorialStepDesign {
    Tutorial step;
    std::string target;
    engine::Vector3 targetPosition = kNoPoint;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("step", self.step);
        v("target", self.target);
        v("targetPosition", self.targetPosition);
    }
};

struct SequenceDesign {
    static constexpr std::string_view kPath = "data/sequences.json";

    CameraRigDesign camera;
    std::vector<CameraData> cameraPresets;
    std::vector<SequenceChainDesign> chains;
    std::string tutorialChain = "Tutorial";
    std::vector<TutorialStepDesign> tutorialSteps;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("camera", self.camera);
        v("cameraPresets", self.cameraPresets);
        v("chains", self.chains);
        v("tutorialChain", self.tutorialChain);
        v("tutorialSteps", self.tutorialSteps);
    }
};

}  // namespace gameplay
