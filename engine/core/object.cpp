/*
 * Ties each object to one table slot, from construction through an optional early invalidation to
 * the destructor.
 */
#include "engine/core/object.h"

namespace engine {

Object::Object() : handle_(HandleTable::Instance().Acquire(this)) {}

Object::~Object() { HandleTable::Instance().Release(handle_); }

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    HandleTable::Instance().Invalidate(handle_);
}

}  // namespace engine
