/*
 * Turns a tween request into a short-lived action object and hands its routine to the shared
 * routine host. An entry first looks up the component it needs, then builds the action, then
 * overwrites `startValue` if the caller gave one, and calls Start last, because Start already runs
 * the first step. No tween state is kept here; bounces that need a rest scale ask
 * BounceRestScales, so overlapping bounces agree on where to return. A refused call ends before an
 * action exists, so its completion callback does not run.
 */
#include "library/halvex_tools.h"

#include <utility>

#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "library/bounce.h"
#include "library/bounce_rest_scales.h"
#include "library/color_image_ui.h"
#include "library/color_material.h"
#include "library/fill_image_ui.h"
#include "library/interpolation.h"
#include "library/local_position.h"
#include "library/local_rotation.h"
#include "library/position.h"
#include "library/position_ui.h"
#include "library/rotation.h"
#include "library/rotation_ui.h"
#include "library/routine_host.h"
#include "library/scale.h"
#include "library/shaking.h"
#include "library/shaking_ui.h"

namespace studio {

using engine::Color;
using engine::Quaternion;
using engine::RoutineHandle;
using engine::Transform;
using engine::Vector3;

namespace {
// One thousandth of unit scale rather than zero, so that the node keeps an invertible scale.
constexpr Vector3 kScaleTo0End{0.001f, 0.001f, 0.001f};

// Logs and returns normally, so the caller itself must turn the refusal into an empty handle or an
// empty optional.
void Refuse(std::string_view message) { engine::Log::Error(std::string(message)); }

// The layout rectangle the interface entries need, or null after logging the refusal.
engine::RectTransform* InterfaceElementOf(Transform& target) {
    // The EulerUI entries use this lookup as a test alone and drop the pointer, since RotationUI
    // is built on the Transform.
    auto* rect = target.Owner().GetComponent<engine::RectTransform>();
    if (!rect) Refuse(HalvexTools::kNotAnInterfaceElement);
    return rect;
}

// Stricter than ColorTweenOf: a sprite renderer or a text is refused here, because the fill action
// is built on an image.
engine::Image* ImageOf(Transform& target) {
    auto* image = target.Owner().GetComponent<engine::Image>();
    if (!image) Refuse(HalvexTools::kNotAnImage);
    return image;
}

// A colour tween of the first of an image, a sprite renderer or a text on the node; `end` maps the element's
// colour to the end colour. None (after logging the refusal) when the node has none of them.
template <typename EndOf>
std::optional<ColorImageUI> ColorTweenOf(Transform& target, EndOf end, float duration, float delay,
                                         HalvexOperation::EaseMethod ease, std::function<void()> onComplete) {
    // The order of the lookups decides which element is animated: on a node with both an image and
    // a text, the text keeps its colour. A branch that matches returns at once, so `ease` and
    // `onComplete` are moved from at most once.
    engine::SceneObject& object = target.Owner();
    // `end` receives the colour as it is at this moment, even in the middle of another tween. For
    // an opacity of 0.5, an image at (1, 0, 0, 1) gets the end colour (1, 0, 0, 0.5).
    if (auto* image = object.GetComponent<engine::Image>())
        return ColorImageUI(*image, end(image->GetColor()), duration, delay, std::move(ease), std::move(onComplete));
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
        return ColorImageUI(*sprite, end(sprite->GetColor()), duration, delay, std::move(ease),
                            std::move(onComplete));
    if (auto* text = object.GetComponent<engine::Text>())
        return ColorImageUI(*text, end(text->GetColor()), duration, delay, std::move(ease), std::move(onComplete));
    // Reached when the three lookups found nothing; the ease and the completion callback are then
    // discarded uncalled.
    Refuse(HalvexTools::kNotAnImage);
    return std::nullopt;
}

// The main colour of the node's mesh-renderer material, or none (after logging the refusal).
std::optional<Color> MaterialColorOf(Transform& target) {
    auto* renderer = target.Owner().GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        Refuse(HalvexTools::kNoMeshRenderer);
        return std::nullopt;
    }
    // A renderer that is found must also have a material, since the result is dereferenced
    // directly.
    return renderer->GetMaterial()->GetColor();
}
}  // namespace

// `action` is a local of the calling entry and is destroyed when that entry returns, while the
// routine may run for many frames. What Execute returns must therefore carry its own copy of the
// values it needs and not refer back to the action.
RoutineHandle HalvexTools::Start(IHalvexOperation& action) {
    return RoutineHost::Instance()->StartRoutine(action.Execute());
}

// ---- Node position ----

RoutineHandle HalvexTools::LocalPosition(Transform& target, Vector3 endValue, float duration, float delay,
                                         Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    // The `studio::` is required: inside this member the bare name LocalPosition finds the entry,
    // not the action class. The same holds for the other actions that share a name with an entry;
    // LocalRotation, for one, shares none and goes without.
    studio::LocalPosition action(target, endValue, duration, delay, _bezierCurve, std::move(_easeMethod),
                           std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::LocalPosition(Transform& target, Vector3 startValue, Vector3 endValue, float duration,
                                         float delay, Curve _bezierCurve, EaseMethod _easeMethod,
                                         Callback onComplete) {
    studio::LocalPosition action(target, endValue, duration, delay, _bezierCurve, std::move(_easeMethod),
                           std::move(onComplete));
    // Replaces the start that the action took from the target. It has to come before Start: by the
    // time Start returns, the first step has already run from whatever start was set.
    action.startValue = startValue;
    return Start(action);
}

RoutineHandle HalvexTools::LocalPositionAdd(Transform& target, Vector3 endValue, float duration, float delay,
                                            Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    // The trailing true makes `endValue` an offset: from a start of (1, 0, 0), an `endValue` of
    // (0, 2, 0) ends at (1, 2, 0).
    studio::LocalPosition action(target, endValue, duration, delay, _bezierCurve, std::move(_easeMethod),
                           std::move(onComplete), true);
    return Start(action);
}

RoutineHandle HalvexTools::Position(Transform& target, Vector3 endValue, float duration, float delay,
                                    Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    studio::Position action(target, endValue, duration, delay, _bezierCurve, std::move(_easeMethod), std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::Position(Transform& target, Vector3 startValue, Vector3 endValue, float duration,
                                    float delay, Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    studio::Position action(target, endValue, duration, delay, _bezierCurve, std::move(_easeMethod), std::move(onComplete));
    action.startValue = startValue;
    return Start(action);
}

RoutineHandle HalvexTools::PositionAdd(Transform& target, Vector3 endValue, float duration, float delay,
                                       Curve _bezierCurve, EaseMethod _easeMethod, Callback onComplete) {
    // Here too the flag alone tells a shift from a destination; without it the node would travel
    // to the coordinates in `endValue`.
    studio::Position action(target, endValue, duration, delay, _bezierCurve, std::move(_easeMethod), std::move(onComplete),
                      true);
    return Start(action);
}

// ---- Node rotation ----

RoutineHandle HalvexTools::LocalEuler(Transform& target, Vector3 endValue, float duration, float delay,
                                      EaseMethod _easeMethod, Callback onComplete) {
    // The degrees become a quaternion, which holds an orientation and no count of turns: 450
    // degrees about one axis ends in the same pose as 90. A full spin cannot be asked for through
    // the end value.
    LocalRotation action(target, Quaternion::Euler(endValue), duration, delay, std::move(_easeMethod),
                         std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::LocalEuler(Transform& target, Vector3 startValue, Vector3 endValue, float duration,
                                      float delay, EaseMethod _easeMethod, Callback onComplete) {
    LocalRotation action(target, Quaternion::Euler(endValue), duration, delay, std::move(_easeMethod),
                         std::move(onComplete));
    // The action works on quaternions, so the start needs the same conversion from degrees as the
    // end.
    action.startValue = Quaternion::Euler(startValue);
    return Start(action);
}

RoutineHandle HalvexTools::LocalEulerAdd(Transform& target, Vector3 endValue, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    // With the flag set the end is found by composing rotations, not by adding angles. About a
    // single axis the two agree, 60 degrees plus 30 giving 90; with several axes involved the
    // order of the rotations matters.
    LocalRotation action(target, Quaternion::Euler(endValue), duration, delay, std::move(_easeMethod),
                         std::move(onComplete), true);
    return Start(action);
}

RoutineHandle HalvexTools::Euler(Transform& target, Vector3 endValue, float duration, float delay,
                                 EaseMethod _easeMethod, Callback onComplete) {
    Rotation action(target, Quaternion::Euler(endValue), duration, delay, std::move(_easeMethod),
                    std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::Euler(Transform& target, Vector3 startValue, Vector3 endValue, float duration,
                                 float delay, EaseMethod _easeMethod, Callback onComplete) {
    Rotation action(target, Quaternion::Euler(endValue), duration, delay, std::move(_easeMethod),
                    std::move(onComplete));
    action.startValue = Quaternion::Euler(startValue);
    return Start(action);
}

RoutineHandle HalvexTools::EulerAdd(Transform& target, Vector3 endValue, float duration, float delay,
                                    EaseMethod _easeMethod, Callback onComplete) {
    // The offset is already a quaternion when the action combines it with the start, so an
    // `endValue` of 360 degrees about one axis ends in the starting pose.
    Rotation action(target, Quaternion::Euler(endValue), duration, delay, std::move(_easeMethod),
                    std::move(onComplete), true);
    return Start(action);
}

// ---- Node scale ----

RoutineHandle HalvexTools::Scale(Transform& target, Vector3 endValue, float duration, float delay,
                                 EaseMethod _easeMethod, Callback onComplete) {
    studio::Scale action(target, endValue, duration, delay, std::move(_easeMethod), std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::Scale(Transform& target, Vector3 startValue, Vector3 endValue, float duration,
                                 float delay, EaseMethod _easeMethod, Callback onComplete) {
    studio::Scale action(target, endValue, duration, delay, std::move(_easeMethod), std::move(onComplete));
    action.startValue = startValue;
    return Start(action);
}

RoutineHandle HalvexTools::ScaleMultiply(Transform& target, float multiplier, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    // Multiplies the scale of this moment, not RestScale. Called while another tween has the node
    // at 1.2 on its way to 1, a multiplier of 2 ends at 2.4 instead of 2.
    studio::Scale action(target, target.LocalScale() * multiplier, duration, delay, std::move(_easeMethod),
                   std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::ScaleTo0(Transform& target, float duration, float delay, bool disableObject,
                                    EaseMethod _easeMethod, Callback onComplete) {
    // Nothing here restores the scale afterwards. A node switched on again is still at 0.001, and
    // RestScale would then report that value: a BounceMultiply by 1.2 would peak at 0.0012. Give
    // such a node an explicit scale first.
    studio::Scale action(target, kScaleTo0End, duration, delay, std::move(_easeMethod), std::move(onComplete));
    if (disableObject) {
        // Held as a Ref and not as a plain reference, because the callback runs at the end of the
        // tween and the object may have been destroyed by then.
        engine::Ref<engine::SceneObject> object = &target.Owner();
        // Appended after construction, so it follows the caller's `onComplete`, which still finds
        // the object active. It must be in the list before Start hands the routine over.
        action.OnComplete.push_back([object] {
            if (engine::SceneObject* o = object.Get()) o->SetActive(false);
        });
    }
    return Start(action);
}

// ---- Bounces ----

Vector3 HalvexTools::RestScale(const Transform& target) {
    // Keeps overlapping bounces from drifting. If a node resting at 1 is at 1.3 in mid-bounce when
    // a second bounce starts, the recorded 1 is used; taking the local scale would leave the node
    // at 1.3 for good.
    return BounceRestScales::Find(target.Owner()).value_or(target.LocalScale());
}

RoutineHandle HalvexTools::Bounce(Transform& target, Vector3 value1, float duration1, float duration2, float delay,
                                  EaseMethod _easeMethod, Callback onComplete) {
    // The rest scale becomes an explicit `value2`, which selects the overload below. It is read
    // before the new action exists, so that action cannot influence it.
    return Bounce(target, value1, RestScale(target), duration1, duration2, delay, std::move(_easeMethod),
                  std::move(onComplete));
}

RoutineHandle HalvexTools::Bounce(Transform& target, Vector3 value1, Vector3 value2, float duration1,
                                  float duration2, float delay, EaseMethod _easeMethod, Callback onComplete) {
    studio::Bounce action(target, value1, value2, duration1, duration2, delay, std::move(_easeMethod),
                    std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::BounceFrom0(Transform& target, Vector3 value1, float duration1, float duration2,
                                       float delay, EaseMethod _easeMethod, Callback onComplete) {
    // The rest scale has to be read before the bounce starts: once the node has been set to zero
    // scale, its local scale no longer tells where to return.
    return BounceFrom0(target, value1, RestScale(target), duration1, duration2, delay, std::move(_easeMethod),
                       std::move(onComplete));
}

RoutineHandle HalvexTools::BounceFrom0(Transform& target, Vector3 value1, Vector3 value2, float duration1,
                                       float duration2, float delay, EaseMethod _easeMethod, Callback onComplete) {
    // The trailing true makes the bounce begin at zero scale instead of the node's present one.
    studio::Bounce action(target, value1, value2, duration1, duration2, delay, std::move(_easeMethod),
                    std::move(onComplete), true);
    // Activation happens before Start, so the object is already active when the first step runs.
    // An object that is already active is left alone.
    if (!target.Owner().ActiveSelf()) target.Owner().SetActive(true);
    return Start(action);
}

RoutineHandle HalvexTools::BounceMultiply(Transform& target, float multiplier1, float duration1, float duration2) {
    // The typed EaseMethod{} settles the overload: it cannot turn into a Delay, so the 0 is read
    // as the delay and not as a second duration.
    return BounceMultiply(target, multiplier1, duration1, duration2, 0, EaseMethod{});
}

RoutineHandle HalvexTools::BounceMultiply(Transform& target, float multiplier1, float duration1, float duration2,
                                          float delay, EaseMethod _easeMethod, Callback onComplete) {
    // Read once, so that peak and end come from the same base. With a rest of 2 and a multiplier
    // of 1.5 the node goes to 3 and back to 2.
    const Vector3 rest = RestScale(target);
    studio::Bounce action(target, rest * multiplier1, rest, duration1, duration2, delay, std::move(_easeMethod),
                    std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::BounceMultiply(Transform& target, float multiplier1, float multiplier2, float duration1,
                                          float duration2, Delay delay, EaseMethod _easeMethod,
                                          Callback onComplete) {
    // Both multipliers apply to the rest scale, not to each other: a rest of 2 with 1.5 and 0.5
    // goes to 3, then to 1. The node stays at 1, which becomes the base of the next bounce, so
    // repeated calls with a `multiplier2` other than 1 compound.
    const Vector3 rest = RestScale(target);
    studio::Bounce action(target, rest * multiplier1, rest * multiplier2, duration1, duration2, delay.seconds,
                    std::move(_easeMethod), std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::BounceMultiplyFrom0(Transform& target, float multiplier1, float duration1,
                                               float duration2) {
    // As in the short BounceMultiply, the typed empty ease keeps the 0 in the delay's place.
    return BounceMultiplyFrom0(target, multiplier1, duration1, duration2, 0, EaseMethod{});
}

RoutineHandle HalvexTools::BounceMultiplyFrom0(Transform& target, float multiplier1, float duration1,
                                               float duration2, float delay, EaseMethod _easeMethod,
                                               Callback onComplete) {
    // Taken while the node still has its own scale; `rest` is both the base of the peak and the
    // final scale.
    const Vector3 rest = RestScale(target);
    studio::Bounce action(target, rest * multiplier1, rest, duration1, duration2, delay, std::move(_easeMethod),
                    std::move(onComplete), true);
    // Unlike BounceFrom0 there is no SetActive here, so a caller that wants a hidden object to
    // appear has to activate it.
    return Start(action);
}

RoutineHandle HalvexTools::BounceMultiplyFrom0(Transform& target, float multiplier1, float multiplier2,
                                               float duration1, float duration2, Delay delay,
                                               EaseMethod _easeMethod, Callback onComplete) {
    // The zero start does not enter the products: a rest of 2 with multipliers 1.5 and 1 goes from
    // 0 to 3, then to 2.
    const Vector3 rest = RestScale(target);
    studio::Bounce action(target, rest * multiplier1, rest * multiplier2, duration1, duration2, delay.seconds,
                    std::move(_easeMethod), std::move(onComplete), true);
    return Start(action);
}

// ---- Shakes ----

RoutineHandle HalvexTools::Shaking(Transform& target, Vector3 axes, float intensity, int nbrOfShake,
                                   float totalDuration, float delay, EaseMethod _easeMethod, Callback onComplete) {
    // Passing a Vector3 selects the per-axis overload, so the call does not come back here. An
    // intensity of 5 becomes (5, 5, 5), and `axes` is handed on unchanged.
    return Shaking(target, axes, Vector3(intensity, intensity, intensity), nbrOfShake, totalDuration, delay,
                   std::move(_easeMethod), std::move(onComplete));
}

RoutineHandle HalvexTools::Shaking(Transform& target, Vector3 axes, Vector3 intensity, int nbrOfShake,
                                   float totalDuration, float delay, EaseMethod _easeMethod, Callback onComplete) {
    studio::Shaking action(target, axes, intensity, nbrOfShake, totalDuration, delay, std::move(_easeMethod),
                     std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::ShakingUI(Transform& target, float intensity, int nbrOfShake, float totalDuration,
                                     float delay, EaseMethod _easeMethod, Callback onComplete) {
    // Built on the Transform itself, so there is no test for a layout rectangle and this entry
    // does not refuse a node without one.
    studio::ShakingUI action(target, intensity, nbrOfShake, totalDuration, delay, std::move(_easeMethod),
                       std::move(onComplete));
    return Start(action);
}

// ---- Interface elements ----

RoutineHandle HalvexTools::PositionUI(Transform& target, engine::Vector2 endValue, float duration, float delay,
                                      EaseMethod _easeMethod, Callback onComplete) {
    engine::RectTransform* rect = InterfaceElementOf(target);
    // The empty handle is the caller's only sign of a refusal besides the log; code that waits for
    // `onComplete` must check for it.
    if (!rect) return {};
    studio::PositionUI action(*rect, endValue, duration, delay, std::move(_easeMethod), std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::PositionUI(Transform& target, engine::Vector2 startValue, engine::Vector2 endValue,
                                      float duration, float delay, EaseMethod _easeMethod, Callback onComplete) {
    engine::RectTransform* rect = InterfaceElementOf(target);
    if (!rect) return {};
    studio::PositionUI action(*rect, endValue, duration, delay, std::move(_easeMethod), std::move(onComplete));
    // Given in the same anchored coordinates as `endValue`, and set before the first step runs.
    action.startValue = startValue;
    return Start(action);
}

RoutineHandle HalvexTools::PositionAddUI(Transform& target, Vector3 endValue, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    engine::RectTransform* rect = InterfaceElementOf(target);
    if (!rect) return {};
    // The z of the offset is dropped: (10, 5, 3) moves the element by (10, 5).
    studio::PositionUI action(*rect, engine::Vector2(endValue.x, endValue.y), duration, delay, std::move(_easeMethod),
                        std::move(onComplete), true);
    return Start(action);
}

RoutineHandle HalvexTools::EulerUI(Transform& target, float endValue, float duration) {
    // The typed empty ease rules out the explicit-start overload, whose fifth parameter is a
    // Delay; a bare duration after two angles would select it instead.
    return EulerUI(target, endValue, duration, 0, EaseMethod{});
}

RoutineHandle HalvexTools::EulerUI(Transform& target, float endValue, float duration, float delay,
                                   EaseMethod _easeMethod, Callback onComplete) {
    if (!InterfaceElementOf(target)) return {};
    RotationUI action(target, endValue, duration, delay, std::move(_easeMethod), std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::EulerUI(Transform& target, float startValue, float endValue, float duration, Delay delay,
                                   EaseMethod _easeMethod, Callback onComplete) {
    if (!InterfaceElementOf(target)) return {};
    RotationUI action(target, endValue, duration, delay.seconds, std::move(_easeMethod), std::move(onComplete));
    // The action takes its end as plain degrees but stores its start as a quaternion, so the start
    // is converted here as a turn about z, the axis perpendicular to the interface plane.
    action.startValue = Quaternion::Euler(0, 0, startValue);
    return Start(action);
}

RoutineHandle HalvexTools::EulerAddUI(Transform& target, float endValue, float duration, float delay,
                                      EaseMethod _easeMethod, Callback onComplete) {
    if (!InterfaceElementOf(target)) return {};
    // With the flag `endValue` is a turn relative to the start, so 90 on an element standing at 45
    // ends at 135.
    RotationUI action(target, endValue, duration, delay, std::move(_easeMethod), std::move(onComplete), true);
    return Start(action);
}

RoutineHandle HalvexTools::FillImageUI(Transform& target, float duration, float delay, EaseMethod _easeMethod,
                                       Callback onComplete) {
    // This many arguments fit only the overload with an explicit range, so the call does not
    // recurse. For callers, (target, 2, 0.5f) means duration 2 and delay 0.5; a third real makes
    // the first two the range.
    return FillImageUI(target, 0, 1, duration, delay, std::move(_easeMethod), std::move(onComplete));
}

RoutineHandle HalvexTools::FillImageUI(Transform& target, float startValue, float endValue, float duration,
                                       float delay, EaseMethod _easeMethod, Callback onComplete) {
    engine::Image* image = ImageOf(target);
    if (!image) return {};
    studio::FillImageUI action(*image, startValue, endValue, duration, delay, std::move(_easeMethod),
                         std::move(onComplete));
    return Start(action);
}

// ---- Colours ----

RoutineHandle HalvexTools::OpacityMaterial(Transform& target, float opacity, float duration, float delay,
                                           EaseMethod _easeMethod, Callback onComplete) {
    // The colour is read once, at the call. If another tween is changing it at that moment, the
    // red, green and blue of that instant become part of the end colour.
    const std::optional<Color> color = MaterialColorOf(target);
    if (!color) return {};
    studio::ColorMaterial action(target, color->WithAlpha(opacity), duration, delay, std::move(_easeMethod),
                           std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::ColorMaterial(Transform& target, Color endValue, float duration, float delay,
                                         EaseMethod _easeMethod, Callback onComplete) {
    // Only the presence of a colour counts, not its value, so black or full transparency passes.
    // The call also logs the refusal, which is why its result may be dropped.
    if (!MaterialColorOf(target)) return {};
    studio::ColorMaterial action(target, endValue, duration, delay, std::move(_easeMethod), std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::ColorMaterial(Transform& target, Color startValue, Color endValue, float totalDuration,
                                         float delay, EaseMethod _easeMethod, Callback onComplete) {
    if (!MaterialColorOf(target)) return {};
    studio::ColorMaterial action(target, endValue, totalDuration, delay, std::move(_easeMethod), std::move(onComplete));
    // Overrides the material's present colour as the start, so the material jumps to `startValue`
    // when the tween begins.
    action.startValue = startValue;
    return Start(action);
}

RoutineHandle HalvexTools::OpacityImageUI(Transform& target, float opacity, float duration, float delay,
                                          EaseMethod _easeMethod, Callback onComplete) {
    // The end colour depends on which element is found, so it is passed as a function that
    // ColorTweenOf applies to that element's own colour; only the alpha is replaced.
    auto action = ColorTweenOf(
        target, [opacity](Color own) { return own.WithAlpha(opacity); }, duration, delay, std::move(_easeMethod),
        std::move(onComplete));
    return action ? Start(*action) : RoutineHandle{};
}

RoutineHandle HalvexTools::ColorImageUI(Transform& target, Color endValue, float duration, float delay,
                                        EaseMethod _easeMethod, Callback onComplete) {
    // The element's own colour is ignored for the end, but it remains the start, since no
    // `startValue` is set here.
    auto action = ColorTweenOf(
        target, [endValue](Color) { return endValue; }, duration, delay, std::move(_easeMethod),
        std::move(onComplete));
    return action ? Start(*action) : RoutineHandle{};
}

RoutineHandle HalvexTools::ColorImageUI(Transform& target, Color startValue, Color endValue, float duration,
                                        float delay, EaseMethod _easeMethod, Callback onComplete) {
    auto action = ColorTweenOf(
        target, [endValue](Color) { return endValue; }, duration, delay, std::move(_easeMethod),
        std::move(onComplete));
    // The optional must be tested before `startValue` is written through it, as it is empty when
    // the node has no colour to animate.
    if (!action) return {};
    action->startValue = startValue;
    return Start(*action);
}

// ---- Gradient materials ----

RoutineHandle HalvexTools::GradientImageUI(engine::Image& target, ColorGradient gradient, float delay,
                                           Callback onComplete, GradientUI::GradientType gradientType) {
    // The target is already the component, so there is no lookup and no refusal. The action takes
    // the gradient type before the delay, the reverse of this entry's order.
    GradientUI action(target, std::move(gradient), gradientType, delay, std::move(onComplete));
    return Start(action);
}

RoutineHandle HalvexTools::GradientImageUI(engine::SpriteRenderer& target, ColorGradient gradient, float delay,
                                           Callback onComplete, GradientUI::GradientType gradientType) {
    GradientUI action(target, std::move(gradient), gradientType, delay, std::move(onComplete));
    return Start(action);
}

std::shared_ptr<engine::Material> HalvexTools::GradientMaterialCreator(ColorGradient gradient,
                                                                       GradientCreator::GradientType gradientType) {
    // The creator is a temporary that is gone after this statement; the caller receives the shared
    // pointer and has to put the material on a renderer itself.
    return GradientCreator(std::move(gradient), gradientType).ExecuteReturn();
}

// ---- Numbers ----

RoutineHandle HalvexTools::Interp(std::function<void(float)> callBack, float startValue, float endValue,
                                  float duration, float delay, EaseMethod _easeMethod, Callback onComplete) {
    // `callBack` moves from first place to after the delay. Whatever it refers to must stay alive
    // until the routine ends or is stopped, because this call returns after the first step, not
    // after the last.
    Interpolation action(startValue, endValue, duration, delay, std::move(callBack), std::move(_easeMethod),
                         std::move(onComplete));
    return Start(action);
}

}  // namespace studio
