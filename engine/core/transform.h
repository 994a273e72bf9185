#pragma once
// The node of a scene object: local position, rotation and scale under an optional parent, with ordered
// children. World values are composed from the parent chain when read.
//
// Change stamps: every write to the local pose or to the parent gives the node a fresh value of one process-wide
// counter that only grows. So a node's world pose can have changed since the counter read S only if the node or
// one of its ancestors has a stamp above S; systems that mirror poses (physics) re-read only those nodes, and
// find them through a TransformJournal that watches their nodes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class SceneObject;
class TransformJournal;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        MarkChanged();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        MarkChanged();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        MarkChanged();
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));

    Transform* Parent() const { return parent_; }
    // Re-parents; keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();
    // First direct child with exactly this name.
    Transform* Find(std::string_view name) const;

    // The counter value of this node's last pose or parent change (0: never changed since creation).
    std::uint64_t ChangeStamp() const { return changeStamp_; }
    // The counter value of this node's last parent change.
    std::uint64_t ParentStamp() const { return parentStamp_; }
    // The latest value handed out by the counter, across all nodes.
    static std::uint64_t LatestChangeStamp() { return changeCounter_; }
    // Whether the world pose may have changed since the counter read `stamp`: this node or an ancestor has a
    // later stamp.
    bool PoseChangedSince(std::uint64_t stamp) const;
    // Tells the journal watching this node or a node below it that something other than the pose changed
    // (the object was destroyed, its layer changed); nothing when none watches.
    void NoteWatchedChange() {
        if (watchesBelow_ > 0) NoteInJournal();
    }

private:
    friend class SceneObject;
    friend class World;
    friend class TransformJournal;
    static constexpr std::size_t kNotJournaled = static_cast<std::size_t>(-1);
    void DetachFromParent();
    void MarkChanged() {
        changeStamp_ = ++changeCounter_;
        NoteWatchedChange();
    }
    void MarkParentChanged() {
        parentStamp_ = changeStamp_ = ++changeCounter_;
        NoteWatchedChange();
    }
    void NoteInJournal();
    // Adds `delta` watches to this node's and its ancestors' counts below them.
    void AddWatchesBelow(long delta, TransformJournal* journal);

    inline static std::uint64_t changeCounter_ = 0;

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};
    std::uint64_t changeStamp_ = 0;
    std::uint64_t parentStamp_ = 0;
    // Watches (see TransformJournal): on this node, and on it and its descendants together.
    std::uint32_t watchRecord_ = static_cast<std::uint32_t>(-1);  // the journal's record of its own watches
    std::uint32_t watchesBelow_ = 0;
    bool visitMark_ = false;
    TransformJournal* journal_ = nullptr;  // set while watchesBelow_ > 0
    std::size_t journalSlot_ = kNotJournaled;
};

}  // namespace engine
