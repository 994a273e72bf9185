#pragma once
// Names of the game's enumerations, as written in design data files and in preference keys.
// Each enumeration header specialises gameplay::EnumNames<E> with the names of the values 0, 1, 2 ... in order;
// those names are the engine's names of the enumeration (engine/storage/enum_names.h), so the record reader and
// writer use them too.
#include "engine/storage/enum_names.h"

namespace gameplay {

template <typename E>
struct EnumNames;

}  // namespace gameplay

template <typename E>
    requires std::is_enum_v<E> && requires { gameplay::EnumNames<E>::names.size(); }
struct engine::EnumNames<E> : gameplay::EnumNames<E> {};

namespace gameplay {

template <typename E>
concept NamedEnum = engine::NamedEnum<E>;

using engine::EnumCount;
using engine::EnumFromIndex;
using engine::EnumFromName;
using engine::EnumName;

}  // namespace gameplay
