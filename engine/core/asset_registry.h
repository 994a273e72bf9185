#pragma once
// Design data assets by type and by resource path. Assets are loaded ahead (Add) or on demand through
// loaders registered for a resource path (the resources root), as LoadAll does.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class AssetRegistry {
public:
    template <typename T>
    void Add(const std::string& path, std::shared_ptr<T> asset) {
        Bucket& b = buckets_[typeid(T)];
        b.loaded[path] = std::move(asset);
        Touch(b, path);
    }
    template <typename T>
    void AddLoader(const std::string& path, std::function<std::shared_ptr<T>()> loader) {
        buckets_[typeid(T)].loaders[path] = [loader]() -> std::shared_ptr<void> { return loader(); };
    }
    // A loaded asset, else one loaded now through its loader; null when neither exists.
    template <typename T>
    std::shared_ptr<T> Get(const std::string& path) {
        Bucket& b = buckets_[typeid(T)];
        if (auto it = b.loaded.find(path); it != b.loaded.end()) return std::static_pointer_cast<T>(it->second);
        if (auto it = b.loaders.find(path); it != b.loaders.end()) {
            auto asset = it->second();
            if (!asset) return nullptr;
            b.loaded[path] = asset;
            Touch(b, path);
            return std::static_pointer_cast<T>(asset);
        }
        return nullptr;
    }
    // Loaded assets of a type, in the order they were loaded.
    template <typename T>
    std::vector<std::shared_ptr<T>> All() const {
        std::vector<std::shared_ptr<T>> out;
        auto it = buckets_.find(typeid(T));
        if (it == buckets_.end()) return out;
        for (const std::string& path : it->second.order)
            out.push_back(std::static_pointer_cast<T>(it->second.loaded.at(path)));
        return out;
    }
    // Loads every asset of a type whose path starts with `prefix` ("" is the whole resources root).
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadAll(const std::string& prefix = {}) {
        std::vector<std::shared_ptr<T>> out;
        auto it = buckets_.find(typeid(T));
        if (it == buckets_.end()) return out;
        std::vector<std::string> paths;
        for (auto& [path, loader] : it->second.loaders)
            if (path.compare(0, prefix.size(), prefix) == 0) paths.push_back(path);
        for (auto& [path, asset] : it->second.loaded)
            if (path.compare(0, prefix.size(), prefix) == 0 && !it->second.loaders.count(path)) paths.push_back(path);
        for (const std::string& path : paths)
            if (auto asset = Get<T>(path)) out.push_back(asset);
        return out;
    }
    void Clear() { buckets_.clear(); }

    void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }
    const std::filesystem::path& ContentRoot() const { return contentRoot_; }

private:
    struct Bucket {
        std::map<std::string, std::shared_ptr<void>> loaded;
        std::vector<std::string> order;
        std::map<std::string, std::function<std::shared_ptr<void>()>> loaders;
    };
    static void Touch(Bucket& b, const std::string& path) {
        for (const auto& p : b.order)
            if (p == path) return;
        b.order.push_back(path);
    }
    std::map<std::type_index, Bucket> buckets_;
    std::filesystem::path contentRoot_;
};

}  // namespace engine
