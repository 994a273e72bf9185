#pragma once
// Records of the save file to JSON, field by field through each record's VisitFields: one member per field in
// field order, named as the field; nested records as objects, lists as arrays, enumerations as their integer
// values, 3D vectors as {x, y, z} and colours as {r, g, b, a}. An absent shared record is written as a
// default one. Reading back is design_json::ReadRecord, which takes enumerations by index as well as by name.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/design/design_json.h"
#include "core/design/enum_names.h"
#include "engine/storage/json.h"

namespace gameplay {

namespace save_json {

template <typename T>
engine::Json WriteField(const T& value);

template <typename T>
engine::Json WriteRecord(const T& value) {
    engine::Json object = engine::Json::object();
    auto visitor = [&](std::string_view name, const auto& field) { object[std::string(name)] = WriteField(field); };
    T::VisitFields(visitor, value);
    return object;
}

template <typename T>
engine::Json WriteField(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Color>) {
        return design_json::Write(value);
    } else if constexpr (requires { typename T::value_type; typename T::allocator_type; }) {
        engine::Json array = engine::Json::array();
        for (const auto& element : value) array.push_back(WriteField(element));
        return array;
    } else if constexpr (requires { typename T::element_type; }) {
        return value ? WriteField(*value) : WriteField(typename T::element_type{});
    } else {
        return WriteRecord(value);
    }
}

}  // namespace save_json

}  // namespace gameplay
