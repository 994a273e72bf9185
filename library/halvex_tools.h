#pragma once
// The entry point through which tweens are started. Each entry builds one action, reading its start from
// the target at the call (unless it takes a `startValue`), starts it on the routine host, which runs its
// first step inside the call, and returns the routine's handle for RoutineHost::StopOne. An entry that needs
// a particular component on its target and finds none logs an error, returns no handle and leaves the target
// untouched.
//
// Shared tail of the entries: `delay` (scaled seconds before the first step), then the ease function (linear
// when none), then the completion callback; position entries take an optional cubic path before the ease.
// Where a shorter form with a delay and an ease sits beside a longer form with one more real, the longer
// form takes its delay as a Delay, which `{}` cannot build: `{}` in the ease's place then always means
// "no ease" and picks the shorter form.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "library/bezier_curve.h"
#include "library/color_gradient.h"
#include "library/gradient_creator.h"
#include "library/gradient_ui.h"
#include "library/halvex_operation.h"
#include "library/i_halvex_operation.h"

namespace studio {

class HalvexTools {
public:
    using EaseMethod = HalvexOperation::EaseMethod;
    using Callback = std::function<void()>;
    using Curve = std::optional<BezierCurve>;

    // Scaled seconds, from any real; deliberately without a default constructor (see above).
    struct Delay {
        constexpr Delay(float seconds) : seconds(seconds) {}
        float seconds;
    };

    // The refusals: no layout rectangle; no image (nor sprite renderer nor text where those do); no mesh renderer.
    static constexpr std::string_view kNotAnInterfaceElement = "Le composant n'est pas un élément d'UI";
    static constexpr std::string_view kNotAnImage = "Le composant n'est pas une image";
    static constexpr std::string_view kNoMeshRenderer =
        "HalvexTools: the target has no mesh renderer; its material colour is not animated.";

    // ---- Node position, rotation (Euler degrees) and scale ----
    static engine::RoutineHandle LocalPosition(engine::Transform& target, engine::Vector3 endValue, float duration,
                                               float delay = 0, Curve _bezierCurve = std::nullopt,
                                               EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle LocalPosition(engine::Transform& target, engine::Vector3 startValue,
                                               engine::Vector3 endValue, float duration, float delay = 0,
                                               Curve _bezierCurve = std::nullopt, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    // Ends at the start plus `endValue`.
    static engine::RoutineHandle LocalPositionAdd(engine::Transform& target, engine::Vector3 endValue,
                                                  float duration, float delay = 0, Curve _bezierCurve = std::nullopt,
                                                  EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle Position(engine::Transform& target, engine::Vector3 endValue, float duration,
                                          float delay = 0, Curve _bezierCurve = std::nullopt,
                                          EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle Position(engine::Transform& target, engine::Vector3 startValue,
                                          engine::Vector3 endValue, float duration, float delay = 0,
                                          Curve _bezierCurve = std::nullopt, EaseMethod _easeMethod = {},
                                          Callback onComplete = {});
    static engine::RoutineHandle PositionAdd(engine::Transform& target, engine::Vector3 endValue, float duration,
                                             float delay = 0, Curve _bezierCurve = std::nullopt,
                                             EaseMethod _easeMethod = {}, Callback onComplete = {});

    static engine::RoutineHandle LocalEuler(engine::Transform& target, engine::Vector3 endValue, float duration,
                                            float delay = 0, EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle LocalEuler(engine::Transform& target, engine::Vector3 startValue,
                                            engine::Vector3 endValue, float duration, float delay = 0,
                                            EaseMethod _easeMethod = {}, Callback onComplete = {});
    // Ends at the rotation of `endValue` applied after the start.
    static engine::RoutineHandle LocalEulerAdd(engine::Transform& target, engine::Vector3 endValue, float duration,
                                               float delay = 0, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    static engine::RoutineHandle Euler(engine::Transform& target, engine::Vector3 endValue, float duration,
                                       float delay = 0, EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle Euler(engine::Transform& target, engine::Vector3 startValue,
                                       engine::Vector3 endValue, float duration, float delay = 0,
                                       EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle EulerAdd(engine::Transform& target, engine::Vector3 endValue, float duration,
                                          float delay = 0, EaseMethod _easeMethod = {}, Callback onComplete = {});

    static engine::RoutineHandle Scale(engine::Transform& target, engine::Vector3 endValue, float duration,
                                       float delay = 0, EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle Scale(engine::Transform& target, engine::Vector3 startValue,
                                       engine::Vector3 endValue, float duration, float delay = 0,
                                       EaseMethod _easeMethod = {}, Callback onComplete = {});
    // Ends at the current local scale times `multiplier`.
    static engine::RoutineHandle ScaleMultiply(engine::Transform& target, float multiplier, float duration,
                                               float delay = 0, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    // Shrinks to 0.001 of unit scale; with `disableObject` the object is deactivated after `onComplete` ran.
    static engine::RoutineHandle ScaleTo0(engine::Transform& target, float duration, float delay = 0,
                                          bool disableObject = true, EaseMethod _easeMethod = {},
                                          Callback onComplete = {});

    // ---- Bounces: to `value1`, then to `value2` ----
    // Where `value2` (or the scale that multipliers apply to) is not given it is the node's rest scale: its
    // local scale, or, while another bounce still runs on it, the scale that bounce returns it to.
    static engine::RoutineHandle Bounce(engine::Transform& target, engine::Vector3 value1, float duration1,
                                        float duration2, float delay = 0, EaseMethod _easeMethod = {},
                                        Callback onComplete = {});
    static engine::RoutineHandle Bounce(engine::Transform& target, engine::Vector3 value1, engine::Vector3 value2,
                                        float duration1, float duration2, float delay = 0,
                                        EaseMethod _easeMethod = {}, Callback onComplete = {});
    // From zero scale; activates an inactive object first.
    static engine::RoutineHandle BounceFrom0(engine::Transform& target, engine::Vector3 value1, float duration1,
                                             float duration2, float delay = 0, EaseMethod _easeMethod = {},
                                             Callback onComplete = {});
    static engine::RoutineHandle BounceFrom0(engine::Transform& target, engine::Vector3 value1,
                                             engine::Vector3 value2, float duration1, float duration2,
                                             float delay = 0, EaseMethod _easeMethod = {}, Callback onComplete = {});
    // With four reals the two-multiplier form is meant: (multiplier1, multiplier2, duration1, duration2). A
    // delay with one multiplier needs the ease function (or {}) after it.
    static engine::RoutineHandle BounceMultiply(engine::Transform& target, float multiplier1, float duration1,
                                                float duration2);
    static engine::RoutineHandle BounceMultiply(engine::Transform& target, float multiplier1, float duration1,
                                                float duration2, float delay, EaseMethod _easeMethod,
                                                Callback onComplete = {});
    static engine::RoutineHandle BounceMultiply(engine::Transform& target, float multiplier1, float multiplier2,
                                                float duration1, float duration2, Delay delay = 0,
                                                EaseMethod _easeMethod = {}, Callback onComplete = {});
    // From zero scale; an inactive object stays inactive. Overloads as for BounceMultiply.
    static engine::RoutineHandle BounceMultiplyFrom0(engine::Transform& target, float multiplier1, float duration1,
                                                     float duration2);
    static engine::RoutineHandle BounceMultiplyFrom0(engine::Transform& target, float multiplier1, float duration1,
                                                     float duration2, float delay, EaseMethod _easeMethod,
                                                     Callback onComplete = {});
    static engine::RoutineHandle BounceMultiplyFrom0(engine::Transform& target, float multiplier1,
                                                     float multiplier2, float duration1, float duration2,
                                                     Delay delay = 0, EaseMethod _easeMethod = {},
                                                     Callback onComplete = {});
    // The scale the bounce entries return a node to (see above).
    static engine::Vector3 RestScale(const engine::Transform& target);

    // ---- Shakes of the local rotation ----
    static engine::RoutineHandle Shaking(engine::Transform& target, engine::Vector3 axes, float intensity,
                                         int nbrOfShake, float totalDuration, float delay = 0,
                                         EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle Shaking(engine::Transform& target, engine::Vector3 axes, engine::Vector3 intensity,
                                         int nbrOfShake, float totalDuration, float delay = 0,
                                         EaseMethod _easeMethod = {}, Callback onComplete = {});
    // Swings of `intensity` degrees in the interface plane.
    static engine::RoutineHandle ShakingUI(engine::Transform& target, float intensity, int nbrOfShake,
                                           float totalDuration, float delay = 0, EaseMethod _easeMethod = {},
                                           Callback onComplete = {});

    // ---- Interface elements: anchored position, rotation in the interface plane (degrees), fill ----
    static engine::RoutineHandle PositionUI(engine::Transform& target, engine::Vector2 endValue, float duration,
                                            float delay = 0, EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle PositionUI(engine::Transform& target, engine::Vector2 startValue,
                                            engine::Vector2 endValue, float duration, float delay = 0,
                                            EaseMethod _easeMethod = {}, Callback onComplete = {});
    // Moves by the x and y of `endValue`.
    static engine::RoutineHandle PositionAddUI(engine::Transform& target, engine::Vector3 endValue, float duration,
                                               float delay = 0, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    // With three reals the explicit-start form is meant: (startValue, endValue, duration). A delay without a
    // start needs the ease function (or {}) after it.
    static engine::RoutineHandle EulerUI(engine::Transform& target, float endValue, float duration);
    static engine::RoutineHandle EulerUI(engine::Transform& target, float endValue, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete = {});
    static engine::RoutineHandle EulerUI(engine::Transform& target, float startValue, float endValue, float duration,
                                         Delay delay = 0, EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle EulerAddUI(engine::Transform& target, float endValue, float duration,
                                            float delay = 0, EaseMethod _easeMethod = {}, Callback onComplete = {});
    // Fill from 0 to 1, or from `startValue` to `endValue`.
    static engine::RoutineHandle FillImageUI(engine::Transform& target, float duration, float delay = 0,
                                             EaseMethod _easeMethod = {}, Callback onComplete = {});
    static engine::RoutineHandle FillImageUI(engine::Transform& target, float startValue, float endValue,
                                             float duration, float delay = 0, EaseMethod _easeMethod = {},
                                             Callback onComplete = {});

    // ---- Colours ----
    // The main colour of the node's mesh-renderer material (the renderer's own copy).
    static engine::RoutineHandle OpacityMaterial(engine::Transform& target, float opacity, float duration,
                                                 float delay = 0, EaseMethod _easeMethod = {},
                                                 Callback onComplete = {});
    static engine::RoutineHandle ColorMaterial(engine::Transform& target, engine::Color endValue, float duration,
                                               float delay = 0, EaseMethod _easeMethod = {},
                                               Callback onComplete = {});
    static engine::RoutineHandle ColorMaterial(engine::Transform& target, engine::Color startValue,
                                               engine::Color endValue, float totalDuration, float delay = 0,
                                               EaseMethod _easeMethod = {}, Callback onComplete = {});
    // The colour of the first of an interface image, a sprite renderer or an interface text on the node.
    static engine::RoutineHandle OpacityImageUI(engine::Transform& target, float opacity, float duration,
                                                float delay = 0, EaseMethod _easeMethod = {},
                                                Callback onComplete = {});
    static engine::RoutineHandle ColorImageUI(engine::Transform& target, engine::Color endValue, float duration,
                                              float delay = 0, EaseMethod _easeMethod = {},
                                              Callback onComplete = {});
    static engine::RoutineHandle ColorImageUI(engine::Transform& target, engine::Color startValue,
                                              engine::Color endValue, float duration, float delay = 0,
                                              EaseMethod _easeMethod = {}, Callback onComplete = {});

    // ---- Gradient materials ----
    // Builds the material over the gradient's keys, one per frame, then puts it on the target.
    static engine::RoutineHandle GradientImageUI(engine::Image& target, ColorGradient gradient, float delay = 0,
                                                 Callback onComplete = {},
                                                 GradientUI::GradientType gradientType =
                                                     GradientUI::GradientType::LinearAlpha);
    static engine::RoutineHandle GradientImageUI(engine::SpriteRenderer& target, ColorGradient gradient,
                                                 float delay = 0, Callback onComplete = {},
                                                 GradientUI::GradientType gradientType =
                                                     GradientUI::GradientType::LinearAlpha);
    // Builds the material at once; starts nothing.
    static std::shared_ptr<engine::Material> GradientMaterialCreator(
        ColorGradient gradient,
        GradientCreator::GradientType gradientType = GradientCreator::GradientType::LinearAlpha);

    // ---- A bare number reported through `callBack` ----
    static engine::RoutineHandle Interp(std::function<void(float)> callBack, float startValue, float endValue,
                                        float duration, float delay = 0, EaseMethod _easeMethod = {},
                                        Callback onComplete = {});

private:
    // Starts the action's routine on the routine host.
    static engine::RoutineHandle Start(IHalvexOperation& action);
};

}  // namespace studio
