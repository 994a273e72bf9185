#pragma once
// A copy of a design record whose shared members (the upgrade properties, which copies of the record
// otherwise share) are copies too, so that the result refers to nothing of the original.
#include <memory>
#include <string_view>
#include <type_traits>

namespace gameplay {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename Record>
Record SharedCopy(const Record& original) {
    Record copy = original;
    auto visitor = [](std::string_view, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (IsSharedPtr<Field>::value) {
            if (field) field = std::make_shared<typename Field::element_type>(*field);
        }
    };
    Record::VisitFields(visitor, copy);
    return copy;
}

}  // namespace gameplay
