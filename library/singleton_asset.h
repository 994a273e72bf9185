#pragma once
// A design data asset of which one copy is expected: the first lookup searches the loaded assets, then the
// resources root, and registers the first one found.
#include <memory>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "library/type_name.h"

namespace studio {

template <typename T>
class SingletonAsset {
public:
    static std::shared_ptr<T> Instance() {
        if (auto registered = s_Instance.lock()) return registered;
        engine::AssetRegistry& assets = engine::Engine::Current().Assets();
        auto all = assets.All<T>();
        if (all.empty()) all = assets.LoadAll<T>("");
        if (all.empty()) {
            engine::Log::Error("[SingletonAsset] Something is wrong. Can't find the object - " + TypeNameOf<T>() +
                               ". Make sure it's on the Resources folder.");
            return nullptr;
        }
        s_Instance = all.front();
        if (all.size() > 1)
            engine::Log::Error("[SingletonAsset] You have more than 1 object of type - " + TypeNameOf<T>() +
                               ". Choosing first.");
        return s_Instance.lock();
    }

private:
    static inline std::weak_ptr<T> s_Instance;
};

}  // namespace studio
