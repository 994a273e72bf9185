#pragma once
// The label of a progress display: the value as a percentage ("42%") or as itself with two decimals ("0.42").
#include <string>

namespace gameplay {

class ProgressText {
public:
    static std::string Of(float value, bool percentMode);
};

}  // namespace gameplay
