#include "engine/physics/physics_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"

namespace engine {
namespace {

// A collider's user data in the world is its component's handle, so that trigger events name their components
// without a look-up.
std::uint64_t Pack(HandleId id) { return (static_cast<std::uint64_t>(id.slot) << 32) | id.generation; }
HandleId Unpack(std::uint64_t data) {
    return {static_cast<std::uint32_t>(data >> 32), static_cast<std::uint32_t>(data & 0xFFFFFFFFu)};
}

// Only components of type T are stored under these handles.
template <typename T>
T* Resolve(HandleId id) {
    return static_cast<T*>(HandleTable::Instance().Resolve(id));
}

// Whether the node or one of its ancestors below `stopAt` was written after `stamp`, and whether one of them was
// re-parented. A write of the node itself that left it with the stamp `ownWrite` does not count.
struct ChainChange {
    bool moved = false;
    bool reparented = false;
};

ChainChange ChangedSince(const Transform& node, std::uint64_t stamp, const Transform* stopAt = nullptr,
                         std::uint64_t ownWrite = 0) {
    ChainChange change;
    for (const Transform* t = &node; t && t != stopAt; t = t->Parent()) {
        if (t->ParentStamp() > stamp) {
            change.moved = change.reparented = true;
            break;
        }
        if (t->ChangeStamp() > stamp && !(t == &node && t->ChangeStamp() == ownWrite)) change.moved = true;
    }
    return change;
}

// Entries sorted by id; end() when absent.
template <typename Entries, typename Id>
auto FindById(Entries& entries, Id id) {
    auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                  [](const auto& entry, Id value) { return entry.id < value; });
    return found != entries.end() && found->id == id ? found : entries.end();
}

// Calls `f` on the entries (sorted by id) whose ids are in `ids`, in the order of the ids; sorts `ids`. A few ids
// are searched for, many are merged with the entries in one pass.
template <typename Entries, typename Id, typename F>
void ForEachListed(Entries& entries, std::vector<Id>& ids, F&& f) {
    if (!std::is_sorted(ids.begin(), ids.end())) std::sort(ids.begin(), ids.end());
    auto entry = entries.begin();
    const bool merge = ids.size() * 8 >= entries.size();
    for (Id id : ids) {
        if (merge) {
            while (entry != entries.end() && entry->id < id) ++entry;
        } else {
            entry = std::lower_bound(entry, entries.end(), id,
                                     [](const auto& e, Id value) { return e.id < value; });
        }
        if (entry == entries.end()) return;
        if (entry->id == id) f(*entry);
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem() : syncedStamp_(Transform::LatestChangeStamp()) {}

PhysicsSystem::~PhysicsSystem() {
    for (TrackedCollider& tracked : colliders_) watched_.Unwatch(*tracked.node, KeyOf(tracked.id));
    for (TrackedBody& tracked : bodies_) watched_.Unwatch(*tracked.node, KeyOf(tracked.id));
}

PhysicsSystem* PhysicsSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

QueryTriggers PhysicsSystem::TriggerRule(QueryTriggerInteraction interaction) const {
    switch (interaction) {
        case QueryTriggerInteraction::Ignore: return QueryTriggers::Ignore;
        case QueryTriggerInteraction::Collide: return QueryTriggers::Collide;
        case QueryTriggerInteraction::UseGlobal: break;
    }
    return queriesHitTriggers_ ? QueryTriggers::Collide : QueryTriggers::Ignore;
}

// --- Steps ---

void PhysicsSystem::OnPhysicsStep(float dt) {
    SyncAll();
    if (jointsChanged_) RebuildJoints();
    events_ = world_.Step(dt);
    WriteBack();
}

void PhysicsSystem::OnAfterPhysicsStep() {
    std::vector<TriggerEvent> events;
    events.swap(events_);
    for (const TriggerEvent& event : events) {
        Deliver(event.phase, event.first, event.firstUserData, event.second, event.secondUserData);
        Deliver(event.phase, event.second, event.secondUserData, event.first, event.firstUserData);
    }
    events.clear();
    if (events_.empty()) events_.swap(events);  // keeps the buffer for the next step
}

void PhysicsSystem::Deliver(TriggerPhase phase, ColliderId selfId, std::uint64_t selfData, ColliderId otherId,
                            std::uint64_t otherData) {
    Collider* self = ColliderOf(selfId, selfData);
    if (!self || !ColliderOf(otherId, otherData)) return;
    // The receivers go on the end of one shared buffer and are taken off again, so that the buffer keeps its
    // memory from call to call (and a nested call would only stack its own above).
    const std::size_t first = receivers_.size();
    SceneObject* object = self->Owner();
    for (const auto& component : object->Components()) receivers_.push_back(component->Handle());
    const TrackedCollider* tracked = Tracked(selfId);
    if (Rigidbody* body = tracked ? FindRigidbody(tracked->body) : nullptr; body && body->Owner() != object) {
        for (const auto& component : body->Owner()->Components()) receivers_.push_back(component->Handle());
    }
    const std::size_t end = receivers_.size();
    for (std::size_t i = first; i < end; ++i) {
        Component* receiver = Resolve<Component>(receivers_[i]);
        if (!receiver || !receiver->IsActiveAndEnabled()) continue;
        if (!ColliderOf(selfId, selfData)) break;
        Collider* other = ColliderOf(otherId, otherData);
        if (!other) break;
        switch (phase) {
            case TriggerPhase::Enter: ComponentEvents::TriggerEnter(*receiver, *other); break;
            case TriggerPhase::Stay: ComponentEvents::TriggerStay(*receiver, *other); break;
            case TriggerPhase::Exit: ComponentEvents::TriggerExit(*receiver, *other); break;
        }
    }
    receivers_.resize(first);
}

Collider* PhysicsSystem::ColliderOf(ColliderId id, std::uint64_t userData) const {
    Collider* collider = Resolve<Collider>(Unpack(userData));
    return collider && collider->id_ == id ? collider : nullptr;
}

// The next sync knows these writes for the world's own by their stamps; what they move along (a body below a
// dynamic body's node, say) is synced as usual.
void PhysicsSystem::WriteBack() {
    for (TrackedBody& tracked : bodies_) {
        Rigidbody* body = Resolve<Rigidbody>(tracked.rigidbody);
        if (!body || body->isKinematic_) continue;
        const BodyPose pose = world_.GetBodyPose(tracked.id);
        Transform& node = body->GetTransform();
        node.SetPositionAndRotation(pose.position, pose.rotation);
        tracked.writtenStamp = node.ChangeStamp();
    }
}

// --- Sync ---

void PhysicsSystem::Sync() {
    if (!watched_.Empty()) SyncAll();
}

void PhysicsSystem::SyncAll() {
    const std::uint64_t since = syncedStamp_;
    deadColliders_.clear();
    deadBodies_.clear();
    for (BodyId id : movedBodies_)
        if (auto body = FindById(bodies_, id); body != bodies_.end()) body->moved = false;
    movedBodies_.clear();
    // The watched nodes at or below a written node name what to re-read; in the order of the ids, as a walk
    // over everything would.
    dirtyColliders_.clear();
    dirtyBodies_.clear();
    watched_.Drain([this](Transform&, const std::vector<TransformJournal::Key>& keys) {
        for (TransformJournal::Key key : keys) {
            if (key & kBodyKey)
                dirtyBodies_.push_back(static_cast<BodyId>(key & ~kBodyKey));
            else
                dirtyColliders_.push_back(static_cast<ColliderId>(key));
        }
    });
    // Bodies first: a collider of a body is placed relative to the body's pose.
    ForEachListed(bodies_, dirtyBodies_, [&](TrackedBody& body) { SyncBody(body, since); });
    ForEachListed(colliders_, dirtyColliders_, [&](TrackedCollider& collider) { SyncCollider(collider, since); });
    if (!deadColliders_.empty() || !deadBodies_.empty()) RemoveDead(deadColliders_, deadBodies_);
    syncedStamp_ = Transform::LatestChangeStamp();
}

void PhysicsSystem::SyncBody(TrackedBody& tracked, std::uint64_t since) {
    Rigidbody* body = Resolve<Rigidbody>(tracked.rigidbody);
    if (!body) {
        deadBodies_.push_back(tracked.id);
        return;
    }
    const Transform& node = body->GetTransform();
    tracked.moved = ChangedSince(node, since, nullptr, tracked.writtenStamp).moved;
    if (!tracked.moved) return;
    movedBodies_.push_back(tracked.id);
    world_.SetBodyPose(tracked.id, node.Position(), node.Rotation());
}

void PhysicsSystem::SyncCollider(TrackedCollider& tracked, std::uint64_t since) {
    Collider* collider = Resolve<Collider>(tracked.collider);
    if (!collider) {
        deadColliders_.push_back(tracked.id);
        return;
    }
    SceneObject& object = *collider->Owner();
    const Transform& node = object.GetTransform();
    // A collider of a body moves with it, so that only the nodes between the two can move it relative to the
    // body; unless the body was written too, which may have changed its scale.
    const Transform* bodyNode = nullptr;
    if (tracked.body != BodyId::None) {
        const auto body = FindById(bodies_, tracked.body);
        const Rigidbody* rigidbody = Resolve<Rigidbody>(tracked.rigidbody);
        if (body != bodies_.end() && !body->moved && rigidbody) bodyNode = &rigidbody->GetTransform();
    }
    const ChainChange change = ChangedSince(node, since, bodyNode);
    if (change.reparented) {
        Rigidbody* nearest = NearestBody(object);
        if ((nearest ? nearest->id_ : BodyId::None) != tracked.body) Attach(tracked, nearest);
    }
    if (change.moved) world_.SetColliderPose(tracked.entry, node.Position(), node.Rotation(), node.LossyScale());
    if (object.Layer() != tracked.layer) {
        tracked.layer = object.Layer();
        world_.SetColliderLayer(tracked.id, tracked.layer);
    }
}

// Components destroyed since the last sync leave the world at once, though their disable hooks run only at the
// end of the frame (which then finds nothing left to do).
void PhysicsSystem::RemoveDead(const std::vector<ColliderId>& colliders, const std::vector<BodyId>& bodies) {
    for (ColliderId id : colliders) {
        if (auto found = FindById(colliders_, id); found != colliders_.end()) {
            watched_.Unwatch(*found->node, KeyOf(id));
            world_.RemoveCollider(id);
            colliders_.erase(found);
        }
    }
    for (BodyId id : bodies) {
        auto found = FindById(bodies_, id);
        if (found == bodies_.end()) continue;
        watched_.Unwatch(*found->node, KeyOf(id));
        bodies_.erase(found);
        for (TrackedCollider& tracked : colliders_) {
            if (tracked.body != id) continue;
            Collider* collider = Resolve<Collider>(tracked.collider);
            Attach(tracked, collider ? NearestBody(*collider->Owner()) : nullptr);
        }
        world_.RemoveBody(id);
        jointsChanged_ = true;
    }
}

// --- Membership ---

Rigidbody* PhysicsSystem::NearestBody(SceneObject& object) {
    for (SceneObject* o = &object; o; o = o->Parent()) {
        if (Rigidbody* body = o->GetComponent<Rigidbody>(); body && body->id_ != BodyId::None) return body;
    }
    return nullptr;
}

void PhysicsSystem::Attach(TrackedCollider& tracked, Rigidbody* body) {
    tracked.body = body ? body->id_ : BodyId::None;
    tracked.rigidbody = body ? body->Handle() : HandleId{};
    world_.SetColliderBody(tracked.id, tracked.body);
}

PhysicsSystem::TrackedCollider* PhysicsSystem::Tracked(ColliderId id) {
    auto found = FindById(colliders_, id);
    return found == colliders_.end() ? nullptr : &*found;
}

const PhysicsSystem::TrackedCollider* PhysicsSystem::Tracked(ColliderId id) const {
    auto found = FindById(colliders_, id);
    return found == colliders_.end() ? nullptr : &*found;
}

Collider* PhysicsSystem::FindCollider(ColliderId id) const {
    const TrackedCollider* tracked = Tracked(id);
    if (!tracked) return nullptr;
    Collider* collider = Resolve<Collider>(tracked->collider);
    return collider && collider->id_ == id ? collider : nullptr;
}

Rigidbody* PhysicsSystem::FindRigidbody(BodyId id) const {
    if (id == BodyId::None) return nullptr;
    auto found = FindById(bodies_, id);
    if (found == bodies_.end()) return nullptr;
    Rigidbody* body = Resolve<Rigidbody>(found->rigidbody);
    return body && body->id_ == id ? body : nullptr;
}

void PhysicsSystem::Join(Collider& collider) {
    if (collider.id_ != ColliderId::None) return;
    SceneObject& object = *collider.Owner();
    Transform& node = object.GetTransform();
    Rigidbody* body = NearestBody(object);
    ColliderSettings settings;
    settings.shape = collider.MakeShape();
    settings.center = collider.center_;
    settings.isTrigger = collider.isTrigger_;
    settings.layer = object.Layer();
    settings.userData = Pack(collider.Handle());
    settings.body = body ? body->id_ : BodyId::None;
    settings.position = node.Position();
    settings.rotation = node.Rotation();
    settings.scale = node.LossyScale();
    const ColliderId id = world_.AddCollider(settings);
    if (id == ColliderId::None) return;  // the world has logged why
    collider.id_ = id;
    colliders_.push_back({id, world_.HandleOf(id), collider.Handle(), settings.body,
                          body ? body->Handle() : HandleId{}, settings.layer, &node});
    watched_.Watch(node, KeyOf(id));
}

void PhysicsSystem::Leave(Collider& collider) {
    const ColliderId id = std::exchange(collider.id_, ColliderId::None);
    if (auto found = FindById(colliders_, id); found != colliders_.end()) {
        watched_.Unwatch(*found->node, KeyOf(id));
        world_.RemoveCollider(id);
        colliders_.erase(found);
    }
}

void PhysicsSystem::Join(Rigidbody& body) {
    if (body.id_ != BodyId::None) return;
    const BodyId id = world_.AddBody(body.Settings());
    if (id == BodyId::None) return;
    body.id_ = id;
    bodies_.push_back({id, body.Handle(), 0, false, &body.GetTransform()});
    watched_.Watch(body.GetTransform(), KeyOf(id));
    world_.SetLinearVelocity(id, body.velocity_);
    world_.SetAngularVelocity(id, body.angularVelocity_);
    body.RefreshConstantForce();
    // Colliders below this node that have no nearer body now move with this one.
    for (Collider* collider : body.Owner()->GetComponentsInChildren<Collider>()) {
        TrackedCollider* tracked = Tracked(collider->id_);
        if (tracked && NearestBody(*collider->Owner()) == &body) Attach(*tracked, &body);
    }
    jointsChanged_ = true;
}

void PhysicsSystem::Leave(Rigidbody& body) {
    const BodyId id = std::exchange(body.id_, BodyId::None);
    auto found = FindById(bodies_, id);
    if (found == bodies_.end()) return;
    watched_.Unwatch(*found->node, KeyOf(id));
    bodies_.erase(found);
    // Its colliders move on to the next body up their chain, or stay where they are without one.
    for (TrackedCollider& tracked : colliders_) {
        if (tracked.body != id) continue;
        Collider* collider = Resolve<Collider>(tracked.collider);
        Attach(tracked, collider ? NearestBody(*collider->Owner()) : nullptr);
    }
    world_.RemoveBody(id);
    jointsChanged_ = true;
}

// --- Spring joints ---

void PhysicsSystem::Join(SpringJoint& joint) {
    if (std::find(joints_.begin(), joints_.end(), joint.Handle()) == joints_.end()) joints_.push_back(joint.Handle());
    joint.stale_ = true;
    jointsChanged_ = true;
}

void PhysicsSystem::Leave(SpringJoint& joint) {
    std::erase(joints_, joint.Handle());
    const SpringJointId id = std::exchange(joint.id_, SpringJointId::None);
    if (id != SpringJointId::None && world_.HasSpringJoint(id)) world_.RemoveSpringJoint(id);
}

void PhysicsSystem::RebuildJoints() {
    jointsChanged_ = false;
    std::erase_if(joints_, [](HandleId id) { return Resolve<SpringJoint>(id) == nullptr; });
    for (HandleId id : joints_) RebuildJoint(*Resolve<SpringJoint>(id));
}

void PhysicsSystem::RebuildJoint(SpringJoint& joint) {
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    const BodyId body = own ? own->id_ : BodyId::None;
    Rigidbody* connected = joint.connectedBody_.Get();
    const BodyId connectedId = connected ? connected->id_ : BodyId::None;
    // A connected body that was set but is gone or out of the world leaves the joint without effect.
    const bool connectedMissing = static_cast<bool>(joint.connectedBody_.Id()) && connectedId == BodyId::None;
    const bool built = joint.id_ != SpringJointId::None && world_.HasSpringJoint(joint.id_);
    if (built && !joint.stale_ && joint.builtBody_ == body && joint.builtConnected_ == connectedId) return;
    if (built) world_.RemoveSpringJoint(joint.id_);
    joint.id_ = SpringJointId::None;
    joint.stale_ = false;
    if (body == BodyId::None || connectedMissing) return;
    SpringJointSettings settings;
    settings.body = body;
    settings.connectedBody = connectedId;
    settings.anchor = joint.anchor_;
    settings.autoConfigureConnectedAnchor = joint.autoConfigure_;
    settings.connectedAnchor = joint.connectedAnchor_;
    settings.spring = joint.spring_;
    settings.damper = joint.damper_;
    settings.minDistance = joint.minDistance_;
    settings.maxDistance = joint.maxDistance_;
    joint.id_ = world_.AddSpringJoint(settings);
    joint.builtBody_ = body;
    joint.builtConnected_ = connectedId;
}

}  // namespace engine
