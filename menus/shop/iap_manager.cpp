/*
 * Records each pack offer request without starting any countdown itself.
 */
#include "menus/shop/iap_manager.h"

namespace gameplay {

void IAPManager::SetupPackOffer(IAP_Type packType, float timeLeft) {
    packOfferRequests_.Add({packType, timeLeft});
}

}  // namespace gameplay
