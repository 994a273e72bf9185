#pragma once
// What one run of the engine keeps besides its scenes: one object per type. It holds the outside-service
// ports the app or a test installs (analytics: the app installs the offline one, a test a failing stand-in)
// and the per-run records behind static fronts of the engine and the game (the screen, the render settings,
// the audio listener, the haptics record, the game's events and session values).
//
// A new engine starts with an empty locator, so a new engine is fresh state and no test resets anything.
// Install replaces what a type held; Get finds the object or, for a type that can be built from nothing,
// builds it on first use. The objects are destroyed with the engine, in the reverse order of their types'
// first installation; one being destroyed can no longer be found.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class ServiceLocator {
public:
    ServiceLocator() = default;
    ~ServiceLocator();
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // Installs `object` as the one `T`, destroying the one it replaces. `T` is usually an interface:
    // Install<AnalyticsService>(std::make_unique<OfflineAnalyticsService>(...)).
    template <typename T>
    T& Install(std::unique_ptr<T> object) {
        T& ref = *object;
        Store(typeid(T), std::shared_ptr<void>(std::move(object)));
        return ref;
    }
    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        return Install<T>(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // The installed `T`, or null.
    template <typename T>
    T* Find() const {
        return static_cast<T*>(Lookup(typeid(T)));
    }
    // The installed `T`, built from nothing on first use.
    template <typename T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        return Emplace<T>();
    }
    template <typename T>
    void Remove() {
        Store(typeid(T), nullptr);
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    void* Lookup(std::type_index type) const;
    void Store(std::type_index type, std::shared_ptr<void> object);

    std::vector<Entry> entries_;  // in installation order
};

}  // namespace engine
