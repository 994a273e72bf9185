#pragma once
// One animated silk thread, drawn as a line from a start point (the spinneret) to an end point (a creature being
// caught, a hanging cocoon, a body at the base).
//
// The thread is a Bezier curve of degree 7 over eight control points: it leaves the start upward, swings over a
// high point 40 % of the way along, descends to a point above the end and drops onto it. Wobble offsets on the
// middle points rotate slowly about the path so that the thread circles around it. The drawn part grows out
// from the start toward `growTarget` (1 grows, 0 withdraws) at the rate `growSpeed`.
//
// Every frame: the progression moves toward the target; a withdrawn thread below kHiddenProgression draws
// nothing; otherwise the control points are rebuilt from the current start and end positions and the line
// gets the samples up to the progression.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/math/vector3.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace gameplay {

class Silk : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Silk";
    // The construction uses exactly this many control points.
    static constexpr int kControlPointCount = 8;
    static constexpr int kOffsetCount = 6;
    // A withdrawing thread below this progression is hidden.
    static constexpr float kHiddenProgression = 0.05f;

    // Design values, per thread template.
    int silkCount = kControlPointCount;
    float silkMinHeight = 0;
    float silkMaxHeight = 0;
    float silkOffsetMinRadius = 0;
    float silkOffsetMaxRadius = 0;
    float minRotSpeed = 0;  // degrees per second
    float maxRotSpeed = 0;
    float silkStartHeight = 0;  // lift of the second control point above the start
    bool enableAnimation = true;

    // State.
    engine::Ref<engine::SceneObject> silkSpawnPos;
    engine::Ref<engine::SceneObject> silkEndTransform;
    engine::Ref<engine::SceneObject> SilkEnd;  // follows the tip while the thread is withdrawn
    int silkResolution = 0;  // samples per unit of the curve parameter
    float growSpeed = 0;
    float growTarget = 1;
    float progression = 0;
    std::vector<engine::Vector3> silks;                     // control points P0..P7
    std::array<engine::Vector3, kOffsetCount> silkOffsets{};  // wobble offsets o0..o5
    float silkHeight = 0;
    float silkEndHeight = 0;  // lift of the seventh control point above the end
    float rotationSpeed = 0;
    float rotationSign = 1;
    engine::Ref<engine::LineRenderer> SilkLine;

    // Prepares a new or pooled thread from `silkSpawner` to `silkEndPos`: fresh random height, wobble and speed,
    // growing from nothing. The two flags are not used.
    void Initialize(int resolution, float speed, engine::Transform* silkSpawner, engine::Transform* silkEndPos,
                    bool isExtra = false, bool isCargo = false);
    // Moves the start to another spinneret.
    void SetSpawnPos(engine::Transform* spawner);

    // Rebuilds the control points from the current start and end, turning the wobble by this frame's share.
    void SetSilk();
    // Turns the wobble offsets o0..o4 by `degrees` about the path around each of them.
    void RotateSilkOffset(float degrees);
    // Points at s = 0, 1/n, 2/n ... (s accumulated in single precision) while s <= progress, then the point at
    // `progress` itself.
    std::vector<engine::Vector3> GetSamplePoints(int resolution, float progress) const;
    // The point at `t` (clamped to 0..1) by de Casteljau's construction over the control points.
    engine::Vector3 GetPointOnCurve(float t) const;
    static engine::Vector3 GetPointOnCurve(const std::vector<engine::Vector3>& controlPoints, float t);
    // GetPointOnCurve at each of `at`, all in one pass (the same values, at a fraction of the cost).
    static std::vector<engine::Vector3> GetPointsOnCurve(const std::vector<engine::Vector3>& controlPoints,
                                                         const std::vector<float>& at);

protected:
    void OnFrame() override;

private:
    engine::Vector3 StartPosition();
    engine::Vector3 EndPosition();
    // The control points of steps 1 and 2 (before the offsets), in `silks`.
    void SetBasePoints(const engine::Vector3& start, const engine::Vector3& end);

    // Last known ends, kept when a transform goes away so the thread stays where it was.
    engine::Vector3 lastStart_{0, 0, 0};
    engine::Vector3 lastEnd_{0, 0, 0};
};

}  // namespace gameplay
