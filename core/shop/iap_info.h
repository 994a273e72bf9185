#pragma once
// One shop offer: its kind, the title of its card and its contents, granted in order; timed offers also carry
// their countdown. The contents of the scaled offers are rewritten by the shop manager as the player
// progresses.
#include <string>
#include <vector>

#include "core/economy/resource_type.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "core/shop/iap_type.h"

namespace gameplay {

struct IAP_RESSOURCES {
    ResourceType ressourceToReceive = ResourceType::Gems;
    double amount = 0;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("currency", self.ressourceToReceive);
        v("amount", self.amount);
    }
};

struct IAP_INFO {
    // The time left that marks a countdown that ran out during play.
    static constexpr float kExpired = -10.0f;

    IAP_Type iAP_Type = IAP_Type::smallBundle;
    std::string Title;
    std::vector<IAP_RESSOURCES> ressourcesToReceive;
    bool isTimerPack = false;
    bool isRemotePack = false;
    float packInitialTime = 0;
    engine::Ref<engine::SceneObject> PackOffer;  // the offer's HUD entry, shown while its countdown runs
    bool PackTimerActive = false;
    bool RemotePackActive = false;
    float packTimeLeft = 0;

    // The amount of the first entry of `category`; 0 when there is none.
    double GetAmountByCategory(ResourceType category) const;
    // Sets the amount of the first entry of `category`; nothing when there is none.
    void SetAmountByCategory(ResourceType category, double amount);
    // The first entry of `initResource` becomes `amount` of `changedResource`.
    void ReplaceResource(ResourceType initResource, ResourceType changedResource, double amount);
};

}  // namespace gameplay
