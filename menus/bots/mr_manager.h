#pragma once
// The mini-bot building's companion of the menu: it holds the two mini-bot upgrade assets and shows nothing.
#include <memory>
#include <string_view>

#include "core/design/mini_bot_data.h"
#include "engine/core/component.h"

namespace gameplay {

class MRManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MRManager";

    std::shared_ptr<MiniBotData> miniBotCatcherData;
    std::shared_ptr<MiniBotData> miniBotDeliverData;

    // The building shows nothing of its own.
    void SetUpData() {}

protected:
    void OnStart() override;
};

}  // namespace gameplay
