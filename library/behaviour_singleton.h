#pragma once
// Scene-component singleton that registers itself when it wakes, then runs Init. It never creates anything
// and never checks for duplicates: the last one to wake wins. A registered instance whose object was
// destroyed counts as absent.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "library/type_name.h"

namespace studio {

// Logs "<type> is NULL": a lookup found no registered instance.
void LogAbsentInstance(std::string_view typeName);

template <typename T>
class BehaviourSingleton : public engine::Component {
public:
    // The registered instance; logs "<type> is NULL" and returns null when absent.
    static T* Instance() {
        T* instance = instance_.Get();
        if (!instance) LogAbsentInstance(T::kTypeName);
        return instance;
    }
    // The registered instance without the error log, for callers that tolerate its absence.
    static T* InstanceOrNull() { return instance_.Get(); }

protected:
    void OnWake() override {
        instance_ = static_cast<T*>(this);
        Init();
    }
    virtual void Init() {}

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace studio
