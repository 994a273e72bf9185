#pragma once
// The kit's stored dates: read in the invariant format ("MM/dd/yyyy HH:mm:ss"); a text that does not read so
// is tried in the device's own format ("dd/MM/yyyy HH:mm:ss" here) with the warning "Current date is not
// stored with InvariantCulture format!", and a text that reads in neither gives the current local time with
// an error logged. Times are local seconds since 1970-01-01.
#include <cstdint>
#include <string_view>

namespace kit {

class DateUtils {
public:
    static std::int64_t ConvertInvariant(std::string_view text);
    static std::int64_t ConvertSimple(std::string_view text);
};

}  // namespace kit
