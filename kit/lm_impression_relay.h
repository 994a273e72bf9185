#pragma once
// Hands the mediation service's paid impressions to the kit: each one, on the main thread in this
// component's frame, becomes an LMAdInfo reported through LMMediationImpressions. A revenue the service did
// not know (below 0) counts as 0, so no value is made up.
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/services/ads_service.h"
#include "kit/lm_ad_info.h"
#include "kit/lm_ad_type.h"
#include "kit/lm_main_thread_queue.h"

namespace kit {

class LMImpressionRelay : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LMImpressionRelay";

    static LMAdType KindOf(engine::AdFormat format);
    static LMAdInfo InfoOf(const engine::AdImpression& impression);

protected:
    void OnWake() override;
    void OnFrame() override { queue_->Drain(); }
    void OnDestroy() override;

private:
    std::shared_ptr<LMMainThreadQueue> queue_ = std::make_shared<LMMainThreadQueue>();
};

}  // namespace kit
