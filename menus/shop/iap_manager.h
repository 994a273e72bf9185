#pragma once
// The shop's offers as far as they go: it names the offers and notes the last countdown request of the timed
// pack offers (and how many came); no offer is granted and no countdown runs.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/design/enum_names.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "library/behaviour_singleton.h"
#include "library/request_record.h"

namespace gameplay {

class IAPManager : public studio::BehaviourSingleton<IAPManager> {
public:
    static constexpr std::string_view kTypeName = "IAPManager";

    enum class IAP_Type : int32_t {
        smallBundle = 0,
        mediumBunlde = 1,
        largeBunlde = 2,
        gemsPack100 = 3,
        gemsPack300 = 4,
        gemsPack700 = 5,
        gemsPack2000 = 6,
        gemsPack4500 = 7,
        gemsPack10000 = 8,
        oneTimeOffer = 9,
        skipit10 = 10,
        skipit300 = 11,
        skipit1500 = 12,
        premiumOffer = 13,
        starterPack = 14,
        limitedPack = 15,
    };

    struct PackOfferRequest {
        IAP_Type packType = IAP_Type::smallBundle;
        float timeLeft = 0;
    };

    // Raised after each shop grant and after each exchange (nothing raises them while no offer is sold); kept for
    // the run.
    static engine::Event<>& OnProductBought() { return Events().productBought; }
    static engine::Event<>& OnProductExchange() { return Events().productExchange; }

    // Notes that the countdown of a timed offer was asked to (re)start with `timeLeft` seconds.
    void SetupPackOffer(IAP_Type packType, float timeLeft);
    const studio::RequestRecord<PackOfferRequest>& PackOfferRequests() const { return packOfferRequests_; }

private:
    struct ShopEvents {
        engine::Event<> productBought;
        engine::Event<> productExchange;
    };
    static ShopEvents& Events() { return engine::Engine::Current().Services().Get<ShopEvents>(); }
    studio::RequestRecord<PackOfferRequest> packOfferRequests_;
};

template <>
struct EnumNames<IAPManager::IAP_Type> {
    static constexpr std::array<std::string_view, 16> names = {
        "smallBundle",   "mediumBunlde",  "largeBunlde",  "gemsPack100", "gemsPack300",  "gemsPack700",
        "gemsPack2000",  "gemsPack4500",  "gemsPack10000", "oneTimeOffer", "skipit10",    "skipit300",
        "skipit1500",    "premiumOffer",  "starterPack",  "limitedPack"};
};

}  // namespace gameplay
