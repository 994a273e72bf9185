#pragma once
// A hash map that mirrors itself into two parallel lists, keys and values, so that its contents can be stored
// and loaded by code that only knows lists (a scene file, a design data record). Game code uses it as an
// ordinary hash map; the lists are touched only by the two hooks:
//   OnBeforeSerialize  fills the lists from the map, in the map's iteration order;
//   OnAfterDeserialize rebuilds the map from the lists, a later key overwriting an earlier equal one.
// Between the hooks the map is authoritative and the lists are only a snapshot.
//
// A value list shorter than the key list pairs only the keys that have a value; the keys left over are
// reported and dropped. A null pointer key (a missing object reference) is reported and skipped.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/log/log.h"

namespace studio {

template <typename K, typename V, typename Hash = std::hash<K>>
class SerializedDictionary : public std::unordered_map<K, V, Hash> {
public:
    using Map = std::unordered_map<K, V, Hash>;
    using Map::Map;

    std::vector<K> keyData;
    std::vector<V> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        keyData.reserve(this->size());
        valueData.reserve(this->size());
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        const std::size_t paired = keyData.size() < valueData.size() ? keyData.size() : valueData.size();
        if (paired < keyData.size())
            engine::Log::Warning("SerializedDictionary: " + std::to_string(keyData.size() - paired) +
                                 " key(s) without a value were dropped");
        for (std::size_t i = 0; i < paired; ++i) {
            if constexpr (std::is_pointer_v<K>) {
                if (keyData[i] == nullptr) {
                    engine::Log::Warning("SerializedDictionary: an entry without a key was skipped");
                    continue;
                }
            }
            this->insert_or_assign(keyData[i], valueData[i]);
        }
    }
};

}  // namespace studio
