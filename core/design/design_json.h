/*
 * Converts design records to and from JSON by recursion over their fields. ReadRecord and
 * WriteRecord pass a visitor to the record's VisitFields; the visitor calls ReadField or
 * WriteField for each field, and these choose by type between the plain overloads, the
 * enumeration, vector and pointer templates, and a nested record. While reading, the path grows
 * with each member and index, and one Problems list is passed down through all levels. A problem
 * does not stop the read, so a target may be partly filled, and callers have to look at the list
 * before they use the record.
 */
#pragma once
// Design records to and from JSON, field by field, through each record's VisitFields(visitor, self), which
// names its fields in declaration order.
//
// Reading is strict and collects every problem as "path: problem": a member of the wrong type, a number out
// of the field's range, an enumeration name (or index) that does not exist, a member the record does not
// have. A member left out keeps the field's value. Enumerations are read from their names or their indexes
// and written as names; 3D vectors are {x, y, z} and colours {r, g, b, a}.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/design/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/storage/json.h"

namespace gameplay {

namespace design_json {

struct Problems {
    std::vector<std::string> list;
    // Joins both parts into one line, such as "cost[2]: expected an object".
    void Add(const std::string& path, std::string_view problem) { list.push_back(path + ": " + std::string(problem)); }
};

void Read(const engine::Json& json, const std::string& path, bool& out, Problems& problems);
void Read(const engine::Json& json, const std::string& path, int32_t& out, Problems& problems);
void Read(const engine::Json& json, const std::string& path, int64_t& out, Problems& problems);
void Read(const engine::Json& json, const std::string& path, float& out, Problems& problems);
void Read(const engine::Json& json, const std::string& path, double& out, Problems& problems);
void Read(const engine::Json& json, const std::string& path, std::string& out, Problems& problems);
void Read(const engine::Json& json, const std::string& path, engine::Vector3& out, Problems& problems);
void Read(const engine::Json& json, const std::string& path, engine::Color& out, Problems& problems);
template <NamedEnum E>
void Read(const engine::Json& json, const std::string& path, E& out, Problems& problems);
// The templates call each other in a circle, so they are declared before the first body. The Write
// family depends on it: an argument such as std::vector<double> does not bring this namespace into
// argument-dependent lookup, so a Write template declared after WriteField would not be found for
// it.
template <typename T>
void Read(const engine::Json& json, const std::string& path, std::vector<T>& out, Problems& problems);
template <typename T>
void Read(const engine::Json& json, const std::string& path, std::shared_ptr<T>& out, Problems& problems);
template <typename T>
    requires(!NamedEnum<T>)
void ReadRecord(const engine::Json& json, const std::string& path, T& out, Problems& problems);

engine::Json Write(bool value);
engine::Json Write(int32_t value);
engine::Json Write(int64_t value);
// A float is written from its own shortest decimal form (0.1f as 0.1, not 0.10000000149011612).
engine::Json Write(float value);
engine::Json Write(double value);
engine::Json Write(const std::string& value);
engine::Json Write(const engine::Vector3& value);
engine::Json Write(const engine::Color& value);
template <NamedEnum E>
engine::Json Write(E value);
template <typename T>
engine::Json Write(const std::vector<T>& values);
template <typename T>
engine::Json Write(const std::shared_ptr<T>& value);
template <typename T>
    requires(!NamedEnum<T>)
engine::Json WriteRecord(const T& value);

// --- templates ---

inline std::string Member(const std::string& path, std::string_view name) {
    // The root has an empty path, so its members read "cost" and not ".cost"; deeper ones are
    // joined, as in "farmLevelData.maxlvl".
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

template <typename T>
void ReadField(const engine::Json& json, const std::string& path, T& out, Problems& problems) {
    // The order of the branches matters. std::string also has a value_type and an allocator_type,
    // so it must be caught here before the test that recognises vectors. Smart pointers are
    // recognised by element_type, and whatever is left must offer VisitFields. WriteField repeats
    // the same tests, so a new kind of field has to be added to both.
    if constexpr (NamedEnum<T> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color>) {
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
engine::Json WriteField(const T& value) {
    if constexpr (NamedEnum<T> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color>) {
        return Write(value);
    } else if constexpr (requires { typename T::value_type; typename T::allocator_type; }) {
        return Write(value);
    } else if constexpr (requires { typename T::element_type; }) {
        return Write(value);
    } else {
        return WriteRecord(value);
    }
}

template <NamedEnum E>
void Read(const engine::Json& json, const std::string& path, E& out, Problems& problems) {
    if (json.is_string()) {
        if (auto value = EnumFromName<E>(json.get<std::string>())) {
            out = *value;
            return;
        }
        problems.Add(path, "unknown name \"" + json.get<std::string>() + "\"");
        return;
    }
    // An index is accepted only if EnumFromIndex finds a value for it; otherwise out keeps what it
    // held.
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
void Read(const engine::Json& json, const std::string& path, std::vector<T>& out, Problems& problems) {
    if (!json.is_array()) {
        problems.Add(path, "expected an array");
        return;
    }
    // Elements are read into new default values and replace the whole vector at the end. A member
    // left out of an element therefore gets the default of T, not the content of the old element
    // at that index. The replacement also happens when single elements had problems, whereas a
    // value that is no array leaves out untouched. std::vector<bool> cannot pass through here,
    // because its elements are proxies and not bool&.
    std::vector<T> values(json.size());
    for (std::size_t i = 0; i < json.size(); ++i)
        ReadField(json[i], path + "[" + std::to_string(i) + "]", values[i], problems);
    out = std::move(values);
}

template <typename T>
void Read(const engine::Json& json, const std::string& path, std::shared_ptr<T>& out, Problems& problems) {
    // An existing object is filled in place, so other owners of the same pointer see the new
    // values; a null pointer first gets a default object, which stays even if the read reports
    // problems.
    if (!out) out = std::make_shared<T>();
    ReadField(json, path, *out, problems);
}

template <typename T>
    requires(!NamedEnum<T>)
void ReadRecord(const engine::Json& json, const std::string& path, T& out, Problems& problems) {
    if (!json.is_object()) {
        problems.Add(path, "expected an object");
        return;
    }
    std::set<std::string, std::less<>> known;
    // Each visited name is recorded even when the JSON lacks it, so known ends up holding the full
    // member list of T.
    auto visitor = [&](std::string_view name, auto& field) {
        known.emplace(name);
        auto it = json.find(std::string(name));
        if (it != json.end()) ReadField(*it, Member(path, name), field, problems);
    };
    T::VisitFields(visitor, out);
    // This has to run after VisitFields, which fills known. A misspelt "maxlv" is reported here,
    // while maxlvl keeps its value.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!known.count(it.key())) problems.Add(Member(path, it.key()), "unknown member");
}

template <NamedEnum E>
engine::Json Write(E value) {
    const std::string_view name = EnumName(value);
    // A value without a name is written as its number, so it stays visible in the file instead of
    // becoming an empty string.
    if (name.empty()) return static_cast<int64_t>(value);
    return std::string(name);
}

template <typename T>
engine::Json Write(const std::vector<T>& values) {
    engine::Json array = engine::Json::array();
    for (const T& value : values) array.push_back(WriteField(value));
    return array;
}

template <typename T>
engine::Json Write(const std::shared_ptr<T>& value) {
    return value ? WriteField(*value) : engine::Json();
}

template <typename T>
    requires(!NamedEnum<T>)
engine::Json WriteRecord(const T& value) {
    engine::Json object = engine::Json::object();
    // The visitor is a named variable because VisitFields takes it by non-const reference. The
    // record is const here, so its fields arrive as const and one VisitFields serves both
    // directions.
    auto visitor = [&](std::string_view name, const auto& field) { object[std::string(name)] = WriteField(field); };
    T::VisitFields(visitor, value);
    return object;
}

}  // namespace design_json

}  // namespace gameplay
