/*
 * Compares dotted versions as numbers and picks the greatest of a list. CompareVersions splits
 * both texts at the dots and walks the parts in pairs until one pair differs or cannot be read.
 * Equal therefore does not mean that the texts match: "1.2" and "1.2.5" are Equal.
 */
#include "kit/lm_version_utils.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/log/log.h"

namespace kit {

namespace {
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto dot = text.find('.');
        // An empty text still gives one empty part, and "1." gives "1" and an empty part.
        parts.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

std::optional<std::int64_t> Number(std::string_view part) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part has to be consumed: "10" passes, while "10b", an empty part or a value beyond
    // 64 bits gives nothing.
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    return value;
}
}  // namespace

CompareVersionResult VersionUtils::CompareVersions(std::string_view first, std::string_view second) {
    if (first == second) return CompareVersionResult::Equal;
    const auto a = Split(first), b = Split(second);
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const auto x = Number(a[i]), y = Number(b[i]);
        if (!x || !y) {
            engine::Log::Warning("Error while comparing versions: \"" + std::string(x ? b[i] : a[i]) + "\" is not a number");
            return CompareVersionResult::Equal;
        }
        if (*x != *y) return *x > *y ? CompareVersionResult::FirstIsGreater : CompareVersionResult::SecondIsGreater;
    }
    return CompareVersionResult::Equal;
}

std::string VersionUtils::GetLatest(const std::vector<std::string>& versions) {
    std::string latest;
    // Only a strictly greater version replaces the current pick, so the earliest of Equal ones
    // stays: "1.9", "1.10", "1.10.3" gives "1.10".
    for (const std::string& v : versions)
        if (latest.empty() || CompareVersions(v, latest) == CompareVersionResult::FirstIsGreater) latest = v;
    return latest;
}

}  // namespace kit
