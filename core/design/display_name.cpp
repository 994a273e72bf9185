/*
 * Splits enumeration names into words for DisplayName, comparing plain ASCII ranges so that the
 * locale has no influence.
 */
#include "core/design/display_name.h"

namespace gameplay {

namespace {

bool IsWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string SplitWords(std::string_view name) {
    std::string words;
    words.reserve(name.size() + 4);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Each capital in a run is split off: HPMax becomes "H P Max".
        if (i > 0 && c >= 'A' && c <= 'Z' && IsWordChar(name[i - 1])) words.push_back(' ');
        words.push_back(c);
    }
    return words;
}

}  // namespace gameplay
