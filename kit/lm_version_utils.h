#pragma once
// Dotted version numbers ("1.2.10"), compared part by part as integers over the shorter of the two: the first
// difference decides, extra parts of the longer one are ignored. A part that is not a number gives Equal with
// the warning "Error while comparing versions: " + what.
#include <string>
#include <string_view>
#include <vector>

namespace kit {

enum class CompareVersionResult { Equal = 0, FirstIsGreater = 1, SecondIsGreater = 2 };

class VersionUtils {
public:
    static CompareVersionResult CompareVersions(std::string_view first, std::string_view second);
    // The greatest of `versions`; empty for none.
    static std::string GetLatest(const std::vector<std::string>& versions);
};

}  // namespace kit
