#pragma once
// Base of everything a handle can point at: scene objects, components and design data assets.
#include <string>
#include <type_traits>

#include "engine/core/handle.h"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HandleId Handle() const { return handle_; }
    // True from the moment destruction was asked for; the memory stays valid until the end-of-frame flush.
    bool IsDestroyed() const { return destroyed_; }

protected:
    // Marks the object destroyed: handles read none from now on.
    void MarkDestroyed();

private:
    HandleId handle_;
    bool destroyed_ = false;
};

// A weak reference. Reads as none once the target is destroyed; never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Handle() : HandleId{}) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(HandleTable::Instance().Resolve(id_)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { id_ = {}; }
    HandleId Id() const { return id_; }

    // Builds a handle of a derived type from a base pointer; none when the dynamic type differs.
    template <typename U>
    static Ref FromBase(U* base) { return Ref(dynamic_cast<T*>(base)); }

private:
    HandleId id_;
};

}  // namespace engine
