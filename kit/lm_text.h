#pragma once
// A value as the kit's log lines write it (the stream's shortest form: 0.01, 3, 1e-05).
#include <sstream>
#include <string>

namespace kit {

template <typename T>
std::string LMText(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace kit
