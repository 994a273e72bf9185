#pragma once
// The enabled components of one type in the current run, in the order they were enabled. A component adds
// itself when it is enabled and removes itself when it is disabled (which deactivation and destruction also
// bring), so that a system or a lookup that runs every frame walks these instead of searching the scenes.
// The list lives in the engine's services: a new engine starts with none; without an engine it is empty.
#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

template <typename T>
class EnabledRegistry {
public:
    static void Add(T& component) {
        if (std::vector<Ref<T>>* list = List()) list->emplace_back(&component);
    }
    static void Remove(T& component) {
        if (std::vector<Ref<T>>* list = List())
            std::erase_if(*list, [&](const Ref<T>& r) { return !r || r.Get() == &component; });
    }
    // The live entries (destroyed ones are dropped first).
    static const std::vector<Ref<T>>& Live() {
        static const std::vector<Ref<T>> kNone;
        std::vector<Ref<T>>* list = List();
        if (!list) return kNone;
        std::erase_if(*list, [](const Ref<T>& r) { return !r; });
        return *list;
    }

private:
    struct Record {
        std::vector<Ref<T>> list;
    };
    static std::vector<Ref<T>>* List() {
        Engine* engine = Engine::CurrentOrNull();
        return engine ? &engine->Services().Get<Record>().list : nullptr;
    }
};

}  // namespace engine
