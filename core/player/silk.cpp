/*
 * Shapes, animates and draws one thread as a sampled Bezier curve. Initialize picks the random
 * shape values for a new use; OnFrame then moves progression toward growTarget, rebuilds the
 * control points through SetSilk and hands the samples to the line. Inside SetSilk the order
 * matters: SetBasePoints writes the plain path, RotateSilkOffset takes its axes from that path,
 * and the offsets are added afterwards. The control points are rebuilt on each pass, while
 * silkOffsets keeps its turn from frame to frame.
 */
#include "core/player/silk.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"

namespace gameplay {

namespace {

// The wobble turns by a little more than the frame's share, so that even a still thread keeps circling.
constexpr float kWobbleScale = 0.9998477f;
// Degrees added on each rebuild whatever the frame time: at a rotationSpeed of 60 and a frame of
// 0.02 seconds the turn is about 1.2 + 1 = 2.2 degrees.
constexpr float kWobbleBase = 1.0f;
constexpr float kHighPointShare = 0.4f;

engine::SceneObject* OwnerOf(engine::Transform* transform) { return transform ? &transform->Owner() : nullptr; }

}  // namespace

void Silk::Initialize(int resolution, float speed, engine::Transform* silkSpawner, engine::Transform* silkEndPos,
                      bool /*isExtra*/, bool /*isCargo*/) {
    silkResolution = resolution;
    growSpeed = speed;
    silkSpawnPos = OwnerOf(silkSpawner);
    silkEndHeight = 0;
    SilkLine = GetComponent<engine::LineRenderer>();
    if (silkCount != kControlPointCount) {
        engine::Log::Warning("Silk on " + Owner()->Path() + ": silkCount must be 8; the thread uses 8 points.");
        silkCount = kControlPointCount;
    }
    silks.assign(kControlPointCount, engine::Vector3::Zero());
    // A pooled thread may still refer to the tip object of its last use, which a later withdrawal
    // would then move.
    SilkEnd.Reset();

    engine::Random& random = engine::Random::Default();
    // Offset 0 stays zero, and turning a zero vector leaves it zero, so the second control point
    // remains straight above the start.
    silkOffsets.fill(engine::Vector3::Zero());
    for (int i = 1; i < kOffsetCount; ++i)
        silkOffsets[i] = random.OnUnitSphere() * random.Range(silkOffsetMinRadius, silkOffsetMaxRadius);
    silkEndTransform = OwnerOf(silkEndPos);
    if (silkSpawner) lastStart_ = silkSpawner->Position();
    if (silkEndPos) lastEnd_ = silkEndPos->Position();
    silkHeight = random.Range(silkMinHeight, silkMaxHeight);
    rotationSpeed = random.Range(minRotSpeed, maxRotSpeed);
    rotationSign = 1;
    growTarget = 1;
    progression = 0;
    SetSilk();
}

void Silk::SetSpawnPos(engine::Transform* spawner) {
    engine::Log::Info("SetspawnPos");
    silkSpawnPos = OwnerOf(spawner);
}

engine::Vector3 Silk::StartPosition() {
    // Remembers the position while the object exists; once the Ref is empty, the last known one is
    // returned.
    if (engine::SceneObject* start = silkSpawnPos.Get()) lastStart_ = start->GetTransform().Position();
    return lastStart_;
}

engine::Vector3 Silk::EndPosition() {
    if (engine::SceneObject* end = silkEndTransform.Get()) lastEnd_ = end->GetTransform().Position();
    return lastEnd_;
}

void Silk::SetBasePoints(const engine::Vector3& start, const engine::Vector3& end) {
    const engine::Vector3 up = engine::Vector3::Up();
    silks.resize(kControlPointCount);
    silks[0] = start;
    silks[1] = start + up * silkStartHeight;
    silks[6] = end + up * silkEndHeight;
    // The height counts from the start alone, while x and z run part of the way to the end. From a
    // start at the origin to an end at x = 10, with silkHeight 3, the high point lies at x = 4, y
    // = 3.
    const engine::Vector3 high(engine::mathf::LerpUnclamped(start.x, silks[6].x, kHighPointShare),
                               start.y + silkHeight,
                               engine::mathf::LerpUnclamped(start.z, silks[6].z, kHighPointShare));
    silks[2] = high;
    silks[3] = engine::Vector3::LerpUnclamped(high, silks[6], 0.25f);
    silks[4] = engine::Vector3::LerpUnclamped(high, silks[6], 0.5f);
    silks[5] = engine::Vector3::LerpUnclamped(high, silks[6], 0.75f);
}

void Silk::SetSilk() {
    const engine::Vector3 end = EndPosition();
    SetBasePoints(StartPosition(), end);
    if (enableAnimation) RotateSilkOffset(rotationSpeed * engine::Time::DeltaTime() * kWobbleScale + kWobbleBase);
    silks[1] += silkOffsets[0];
    silks[2] += silkOffsets[1];
    silks[3] += silkOffsets[2];
    // The wobble fades to a half and then a quarter, and the last two control points get none, so
    // the thread meets its end without swaying.
    silks[4] += silkOffsets[3] * 0.5f;
    silks[5] += silkOffsets[4] * 0.25f;
    silks[7] = end;
}

void Silk::RotateSilkOffset(float degrees) {
    if (silks.size() < static_cast<size_t>(kControlPointCount)) return;
    for (int i = 0; i <= 4; ++i) {
        // Offset i is added to control point i + 1, so the line between that point's two
        // neighbours serves as the path direction there. A negative rotationSign flips the axis
        // and with it the sense of the turn.
        const engine::Vector3 axis = (silks[i + 2] - silks[i]) * 0.5f * rotationSign;
        silkOffsets[i] = engine::Quaternion::AngleAxis(degrees, axis) * silkOffsets[i];
    }
}

engine::Vector3 Silk::GetPointOnCurve(const std::vector<engine::Vector3>& controlPoints, float t) {
    if (controlPoints.empty()) return engine::Vector3::Zero();
    t = engine::mathf::Clamp01(t);
    // De Casteljau on a scratch copy; threads have a handful of control points, so the copy stays on the stack.
    constexpr size_t kInline = 16;
    std::array<engine::Vector3, kInline> inlineBuffer;
    std::vector<engine::Vector3> heapBuffer;
    engine::Vector3* points = inlineBuffer.data();
    if (controlPoints.size() > kInline) {
        heapBuffer = controlPoints;
        points = heapBuffer.data();
    } else {
        std::copy(controlPoints.begin(), controlPoints.end(), points);
    }
    // Each level replaces neighbouring pairs by a point between them: 8 points become 7, then 6,
    // down to 1. Working in place is possible because points[i + 1] still holds the previous
    // level's value when points[i] is computed.
    for (size_t level = controlPoints.size() - 1; level > 0; --level)
        for (size_t i = 0; i < level; ++i) points[i] = engine::Vector3::LerpUnclamped(points[i], points[i + 1], t);
    return points[0];
}

engine::Vector3 Silk::GetPointOnCurve(float t) const { return GetPointOnCurve(silks, t); }

std::vector<engine::Vector3> Silk::GetSamplePoints(int resolution, float progress) const {
    std::vector<float> at;
    if (resolution > 0) {
        at.reserve(static_cast<size_t>(resolution) + 2);
        const float step = 1.0f / static_cast<float>(resolution);
        // With a resolution of 4 and a progress of 0.6 this gives 0, 0.25 and 0.5, and the push
        // after the loop adds 0.6. That push also keeps the result non-empty at resolution 0,
        // which samples.back() in OnFrame relies on.
        for (float s = 0; s <= progress; s += step) at.push_back(s);
    }
    at.push_back(progress);
    return GetPointsOnCurve(silks, at);
}

std::vector<engine::Vector3> Silk::GetPointsOnCurve(const std::vector<engine::Vector3>& controlPoints,
                                                    const std::vector<float>& at) {
    const size_t n = controlPoints.size();
    const size_t m = at.size();
    std::vector<engine::Vector3> out(m, engine::Vector3::Zero());
    if (n == 0 || m == 0) return out;
    constexpr size_t kMaxPoints = 16;
    if (n > kMaxPoints) {
        for (size_t k = 0; k < m; ++k) out[k] = GetPointOnCurve(controlPoints, at[k]);
        return out;
    }
    // The construction of GetPointOnCurve for a block of parameters at once, so that every step runs over the
    // samples side by side; each sample sees the same operations in the same order, hence the same values.
    constexpr size_t kLanes = 8;
    for (size_t first = 0; first < m; first += kLanes) {
        float t[kLanes];
        // Spare lanes of the last block get 0 so that the inner loops keep a fixed width; with 10
        // samples the second block computes 8 lanes and writes back 2.
        for (size_t l = 0; l < kLanes; ++l) t[l] = first + l < m ? engine::mathf::Clamp01(at[first + l]) : 0.0f;
        float xs[kMaxPoints][kLanes];
        float ys[kMaxPoints][kLanes];
        float zs[kMaxPoints][kLanes];
        for (size_t i = 0; i < n; ++i)
            for (size_t l = 0; l < kLanes; ++l) {
                xs[i][l] = controlPoints[i].x;
                ys[i][l] = controlPoints[i].y;
                zs[i][l] = controlPoints[i].z;
            }
        for (size_t level = n - 1; level > 0; --level)
            for (size_t i = 0; i < level; ++i)
                for (size_t l = 0; l < kLanes; ++l) {
                    xs[i][l] = xs[i][l] + (xs[i + 1][l] - xs[i][l]) * t[l];
                    ys[i][l] = ys[i][l] + (ys[i + 1][l] - ys[i][l]) * t[l];
                    zs[i][l] = zs[i][l] + (zs[i + 1][l] - zs[i][l]) * t[l];
                }
        for (size_t l = 0; l < kLanes && first + l < m; ++l) out[first + l] = {xs[0][l], ys[0][l], zs[0][l]};
    }
    return out;
}

void Silk::OnFrame() {
    // Covers a share of the remaining gap, so growth slows near the target: with growSpeed 2 and
    // frames of 0.1 seconds progression goes 0, 0.2, 0.36. Clamping the share to 1 keeps a long
    // frame from overshooting.
    progression += (growTarget - progression) * engine::mathf::Clamp01(growSpeed * engine::Time::DeltaTime());
    engine::LineRenderer* line = SilkLine.Get();
    // A withdrawal closes on 0 in ever smaller steps, so a threshold ends it; the tip is then put
    // down at height 0.
    if (growTarget == 0 && progression < kHiddenProgression) {
        if (line) line->SetPositionCount(0);
        if (engine::SceneObject* tip = SilkEnd.Get()) {
            const engine::Vector3 at = tip->GetTransform().Position();
            tip->GetTransform().SetPosition({at.x, 0, at.z});
        }
        return;
    }
    SetSilk();
    std::vector<engine::Vector3> samples = GetSamplePoints(silkResolution, progression);
    if (growTarget == 0)
        if (engine::SceneObject* tip = SilkEnd.Get()) tip->GetTransform().SetPosition(samples.back());
    if (line) line->SetPositions(std::move(samples));
}

}  // namespace gameplay
