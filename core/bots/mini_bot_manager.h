#pragma once
// The mini-bots' manager as far as the shop needs it: the packs' bot grant. It notes each grant asked of it
// (the last and how many) and creates no bot.
#include <string_view>

#include "library/behaviour_singleton.h"
#include "library/request_record.h"
#include "menus/shop/iap_type.h"

namespace gameplay {

class MiniBotManager : public studio::BehaviourSingleton<MiniBotManager> {
public:
    static constexpr std::string_view kTypeName = "MiniBotManager";

    // The bots of a pack offer.
    void InstanciatePack(IAP_Type type) { packGrants_.Add(type); }
    const studio::RequestRecord<IAP_Type>& PackGrants() const { return packGrants_; }

private:
    studio::RequestRecord<IAP_Type> packGrants_;
};

}  // namespace gameplay
