#pragma once
// Opens an address in the device's browser; meant for a button's click.
#include <string_view>

#include "engine/core/component.h"

namespace gameplay {

class OpenLink : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "OpenLink";

    void OpenExternalLink(std::string_view url);
};

}  // namespace gameplay
