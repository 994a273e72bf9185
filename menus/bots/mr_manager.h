#pragma once
// The mini-bot building's companion of the menu: it holds the two mini-bot upgrade assets and shows nothing.
#include <memory>
#include <string_view>

#include "core/design/mini_bot_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace gameplay {

class MRManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MRManager";

    // The building's progress displays; nothing writes them.
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> progressFillText;
    engine::Ref<engine::Slider> progressFill;
    engine::Ref<engine::Text> progressText2;
    engine::Ref<engine::Text> progressFillText2;
    engine::Ref<engine::Slider> progressFill2;

    std::shared_ptr<MiniBotData> miniBotCatcherData;
    std::shared_ptr<MiniBotData> miniBotDeliverData;

    // The building shows nothing of its own.
    void SetUpData() {}

protected:
    void OnStart() override;
};

}  // namespace gameplay
