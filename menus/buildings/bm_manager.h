#pragma once
// The black market's progress display at the building: how many of the upgrades needed for the next market
// level were bought.
#include <memory>
#include <string_view>

#include "core/design/bm_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace gameplay {

class BMManager : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "BMManager";

    engine::Ref<engine::Text> progressText;      // "bought/needed"
    engine::Ref<engine::Text> progressFillText;  // "60%"
    engine::Ref<engine::Slider> progressFill;
    std::shared_ptr<BMData> bmData;

    void SetUpData();

protected:
    void OnStart() override;
};

}  // namespace gameplay
