#pragma once

namespace studio {

// The home of dictionary helpers; it holds none yet.
class DictionaryHelper {};

}  // namespace studio
