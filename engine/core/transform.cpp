/*
 * Composes world poses on demand by walking the parent chain, and converts world-space writes back
 * into local values, the only pose a node stores. The pose setters stamp the node, which lets
 * PoseChangedSince compare stamps instead of poses and lets a watching journal note the change.
 * SetParent keeps the child lists, the scenes' root lists and the watch counts of both ancestor
 * chains in step.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform_journal.h"

namespace engine {
namespace {
Vector3 Mul(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// An axis with divisor 0 gives 0 rather than infinity or NaN: (6, 4, 5) by (2, 0, 5) is (3, 0, 1).
Vector3 Div(const Vector3& a, const Vector3& b) {
    auto safe = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

Vector3 Transform::LocalEulerAngles() const { return localRotation_.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& d) {
    localRotation_ = Quaternion::Euler(d.x, d.y, d.z);
    MarkChanged();
}

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

// Multiplies axis by axis without regard to rotation, so under a rotated parent with uneven scale
// the result is only approximate.
Vector3 Transform::LossyScale() const { return parent_ ? Mul(parent_->LossyScale(), localScale_) : localScale_; }

void Transform::SetPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    MarkChanged();
}

void Transform::SetRotation(const Quaternion& world) {
    // World is parent times local, so the parent's inverse must stand on the left.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * world : world;
    MarkChanged();
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Quaternion::Euler(d.x, d.y, d.z)); }

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, rotate, then move, repeated up to the root: with scale 2, position (1, 0, 0) and no
    // rotation, (3, 0, 0) becomes (7, 0, 0).
    Vector3 p = localRotation_ * Mul(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The ancestors are undone first, then this node's own steps in reverse order. An axis scaled
    // to 0 comes back as 0.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Div(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

bool Transform::PoseChangedSince(std::uint64_t stamp) const {
    // Moving a parent stamps only the parent, so the ancestors must be checked too.
    for (const Transform* node = this; node; node = node->parent_)
        if (node->changeStamp_ > stamp) return true;
    return false;
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return Rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(Rotation()) * world;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned by the rotation but not scaled.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion r = Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
    // Multiplying on the left turns about world axes, on the right about the node's own.
    if (worldSpace)
        SetRotation(r * Rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 dir = target - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (parent_) {
        list = &parent_->children_;
    } else {
        // A node without a parent is ranked among its scene's roots.
        for (SceneObject* r : owner_->GetScene()->Roots()) roots.push_back(&r->GetTransform());
        list = &roots;
    }
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? -1 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    // Removed first, so the index counts the other siblings: in A, B, C, moving A to 2 gives B, C,
    // A.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// A node counts as its own child, which also makes SetParent refuse to parent a node to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->owner_->Name() == name) return c;
    return nullptr;
}

Transform::~Transform() {
    if (journalSlot_ != kNotJournaled && journal_) journal_->Forget(*this);
}

void Transform::NoteInJournal() {
    // A node that already holds a slot is not noted again, however often it is written.
    if (journalSlot_ == kNotJournaled && journal_) journal_->Note(*this);
}

// Counts include the whole subtree, so the same delta applies at each level up to the root. Taking
// 2 from a count of 3 leaves 1 and the journal stays; at 0 it is dropped.
void Transform::AddWatchesBelow(long delta, TransformJournal* journal) {
    for (Transform* t = this; t; t = t->parent_) {
        t->watchesBelow_ = static_cast<std::uint32_t>(static_cast<long>(t->watchesBelow_) + delta);
        if (t->watchesBelow_ > 0) {
            t->journal_ = journal;
        } else {
            // Needs the journal pointer, so it comes before the pointer is cleared.
            if (t->journalSlot_ != kNotJournaled && t->journal_) t->journal_->Forget(*t);
            t->journal_ = nullptr;
        }
    }
}

void Transform::DetachFromParent() {
    MarkParentChanged();
    if (parent_) {
        // Only the old ancestors lose these watches; the node keeps its own count and journal,
        // which SetParent then adds to the new chain.
        if (watchesBelow_ > 0) parent_->AddWatchesBelow(-static_cast<long>(watchesBelow_), journal_);
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    } else if (Scene* scene = owner_->GetScene()) {
        scene->RemoveRoot(owner_);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before detaching, while the old parent chain still defines them.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    Scene* oldScene = owner_->GetScene();
    DetachFromParent();
    parent_ = parent;
    Scene* newScene = parent ? parent->owner_->GetScene() : oldScene;
    if (newScene != oldScene && oldScene && newScene) {
        // The subtree is listed in full before any object changes scene.
        std::vector<SceneObject*> subtree;
        detail::VisitDepthFirst(owner_, [&](SceneObject* o) { subtree.push_back(o); });
        for (SceneObject* o : subtree) newScene->Adopt(oldScene->Release(o));
    }
    if (parent) {
        parent->children_.push_back(this);
        if (watchesBelow_ > 0) parent->AddWatchesBelow(static_cast<long>(watchesBelow_), journal_);
    } else if (newScene)
        newScene->AddRoot(owner_);
    if (worldPositionStays) {
        // The setters convert through the new parent, already in place; the scale is written
        // directly and stamped by the call below.
        SetPosition(worldPos);
        SetRotation(worldRot);
        localScale_ = parent ? Div(worldScale, parent->LossyScale()) : worldScale;
    }
    MarkParentChanged();
    // Active state depends on the ancestors, which have just changed.
    owner_->RefreshActiveInHierarchy();
}

}  // namespace engine
