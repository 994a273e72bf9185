#pragma once
// Records to and from JSON, field by field, through each record's VisitFields(visitor, self), which names its
// fields in declaration order: one member per field, named as the field; nested records as objects, lists as
// arrays, 3D vectors as {x, y, z} and colours as {r, g, b, a}.
//
// Reading is strict and collects every problem as "path: problem": a member of the wrong type, a number out
// of the field's range, an enumeration name (or index) that does not exist, a member the record does not
// have. A member left out keeps the field's value. Enumerations are read from their names (enum_names.h) or
// their indexes.
//
// Writing spells enumerations and absent shared records as its WriteForm says: by default enumerations by
// name and an absent record as null; in the save form enumerations by index and an absent record as a
// default one.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/storage/enum_names.h"
#include "engine/storage/json.h"

namespace engine {

namespace record_json {

struct Problems {
    std::vector<std::string> list;
    void Add(const std::string& path, std::string_view problem) { list.push_back(path + ": " + std::string(problem)); }
};

struct WriteForm {
    bool enumsAsIndexes = false;
    bool absentAsDefault = false;
};
inline constexpr WriteForm kSaveForm{.enumsAsIndexes = true, .absentAsDefault = true};

void Read(const Json& json, const std::string& path, bool& out, Problems& problems);
void Read(const Json& json, const std::string& path, int32_t& out, Problems& problems);
void Read(const Json& json, const std::string& path, int64_t& out, Problems& problems);
void Read(const Json& json, const std::string& path, float& out, Problems& problems);
void Read(const Json& json, const std::string& path, double& out, Problems& problems);
void Read(const Json& json, const std::string& path, std::string& out, Problems& problems);
void Read(const Json& json, const std::string& path, Vector3& out, Problems& problems);
void Read(const Json& json, const std::string& path, Color& out, Problems& problems);
template <NamedEnum E>
void Read(const Json& json, const std::string& path, E& out, Problems& problems);
template <typename T>
void Read(const Json& json, const std::string& path, std::vector<T>& out, Problems& problems);
template <typename T>
void Read(const Json& json, const std::string& path, std::shared_ptr<T>& out, Problems& problems);
template <typename T>
    requires(!std::is_enum_v<T>)
void ReadRecord(const Json& json, const std::string& path, T& out, Problems& problems);

Json Write(bool value);
Json Write(int32_t value);
Json Write(int64_t value);
// A float is written from its own shortest decimal form (0.1f as 0.1, not 0.10000000149011612).
Json Write(float value);
Json Write(double value);
Json Write(const std::string& value);
Json Write(const Vector3& value);
Json Write(const Color& value);
template <typename E>
    requires std::is_enum_v<E>
Json Write(E value, const WriteForm& form = {});
template <typename T>
Json Write(const std::vector<T>& values, const WriteForm& form = {});
template <typename T>
Json Write(const std::shared_ptr<T>& value, const WriteForm& form = {});
template <typename T>
    requires(!std::is_enum_v<T>)
Json WriteRecord(const T& value, const WriteForm& form = {});

// --- templates ---

inline std::string Member(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

template <typename T>
inline constexpr bool kIsPlainValue = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                                      std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

template <typename T>
void ReadField(const Json& json, const std::string& path, T& out, Problems& problems) {
    if constexpr (NamedEnum<T> || kIsPlainValue<T>) {
        Read(json, path, out, problems);
    } else if constexpr (requires { typename T::value_type; typename T::allocator_type; }) {
        Read(json, path, out, problems);
    } else if constexpr (requires { typename T::element_type; }) {
        Read(json, path, out, problems);
    } else {
        ReadRecord(json, path, out, problems);
    }
}

template <typename T>
Json WriteField(const T& value, const WriteForm& form = {}) {
    if constexpr (kIsPlainValue<T>) {
        return Write(value);
    } else if constexpr (std::is_enum_v<T> ||
                         requires { typename T::value_type; typename T::allocator_type; } ||
                         requires { typename T::element_type; }) {
        return Write(value, form);
    } else {
        return WriteRecord(value, form);
    }
}

template <NamedEnum E>
void Read(const Json& json, const std::string& path, E& out, Problems& problems) {
    if (json.is_string()) {
        if (auto value = EnumFromName<E>(json.get<std::string>())) {
            out = *value;
            return;
        }
        problems.Add(path, "unknown name \"" + json.get<std::string>() + "\"");
        return;
    }
    if (json.is_number_integer()) {
        if (auto value = EnumFromIndex<E>(json.get<int64_t>())) {
            out = *value;
            return;
        }
        problems.Add(path, "no value " + json.dump());
        return;
    }
    problems.Add(path, "expected a name");
}

template <typename T>
void Read(const Json& json, const std::string& path, std::vector<T>& out, Problems& problems) {
    if (!json.is_array()) {
        problems.Add(path, "expected an array");
        return;
    }
    std::vector<T> values(json.size());
    for (std::size_t i = 0; i < json.size(); ++i)
        ReadField(json[i], path + "[" + std::to_string(i) + "]", values[i], problems);
    out = std::move(values);
}

template <typename T>
void Read(const Json& json, const std::string& path, std::shared_ptr<T>& out, Problems& problems) {
    if (!out) out = std::make_shared<T>();
    ReadField(json, path, *out, problems);
}

template <typename T>
    requires(!std::is_enum_v<T>)
void ReadRecord(const Json& json, const std::string& path, T& out, Problems& problems) {
    if (!json.is_object()) {
        problems.Add(path, "expected an object");
        return;
    }
    std::set<std::string, std::less<>> known;
    auto visitor = [&](std::string_view name, auto& field) {
        known.emplace(name);
        auto it = json.find(std::string(name));
        if (it != json.end()) ReadField(*it, Member(path, name), field, problems);
    };
    T::VisitFields(visitor, out);
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!known.count(it.key())) problems.Add(Member(path, it.key()), "unknown member");
}

template <typename E>
    requires std::is_enum_v<E>
Json Write(E value, const WriteForm& form) {
    if constexpr (NamedEnum<E>) {
        const std::string_view name = EnumName(value);
        if (!form.enumsAsIndexes && !name.empty()) return std::string(name);
    }
    return static_cast<int64_t>(value);
}

template <typename T>
Json Write(const std::vector<T>& values, const WriteForm& form) {
    Json array = Json::array();
    for (const T& value : values) array.push_back(WriteField(value, form));
    return array;
}

template <typename T>
Json Write(const std::shared_ptr<T>& value, const WriteForm& form) {
    if (value) return WriteField(*value, form);
    return form.absentAsDefault ? WriteField(T{}, form) : Json();
}

template <typename T>
    requires(!std::is_enum_v<T>)
Json WriteRecord(const T& value, const WriteForm& form) {
    Json object = Json::object();
    auto visitor = [&](std::string_view name, const auto& field) {
        object[std::string(name)] = WriteField(field, form);
    };
    T::VisitFields(visitor, value);
    return object;
}

}  // namespace record_json

}  // namespace engine
