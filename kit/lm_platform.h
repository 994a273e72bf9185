#pragma once
// The platform the kit runs on. This build answers as the Android build does (no tracking prompt, the
// data-protection form is the only consent the player may see); a device whose model names the maker's
// tablets counts as FireOS.
#include <string_view>

namespace kit {

enum class Platform { Android = 0, IOS = 1, FireOS = 2, Editor = 3 };

class CurrentPlatform {
public:
    static constexpr Platform kBuildPlatform = Platform::Android;
    static bool Is(Platform platform) { return platform == kBuildPlatform; }
    static bool IsFireOS(std::string_view deviceModel) {
        return deviceModel.find("Amazon") != std::string_view::npos || deviceModel.find("Fire") != std::string_view::npos;
    }
};

}  // namespace kit
