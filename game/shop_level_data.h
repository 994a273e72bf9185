#pragma once
// The shop and the spider's skins as level data (members "shop" and "skins" of a level file).
#include <cstdint>
#include <string>
#include <vector>

#include "core/economy/resource_type.h"
#include "engine/math/vector3.h"
#include "engine/storage/record_json.h"
#include "menus/ads/powerup_card.h"
#include "core/shop/iap_info.h"
#include "menus/shop/iap_panel_manager.h"

template <>
struct gameplay::EnumNames<gameplay::IAPPanelManager::IAPPanelType> {
    static constexpr std::array<std::string_view, 2> names = {"mainPanel", "fragmentPanel"};
};

namespace level {

// One offer: the kind, the card's title, the contents and, for a timed offer, its countdown.
struct ShopOffer {
    gameplay::IAP_Type type = static_cast<gameplay::IAP_Type>(-1);
    std::string title;
    std::vector<gameplay::IAP_RESSOURCES> contents;
    bool timed = false;
    bool remote = false;
    float initialTime = 0;
    bool timerActive = false;
    bool remoteActive = false;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("type", self.type);
        v("title", self.title);
        v("contents", self.contents);
        v("timed", self.timed);
        v("remote", self.remote);
        v("initialTime", self.initialTime);
        v("timerActive", self.timerActive);
        v("remoteActive", self.remoteActive);
    }
};

// An exchange card of the shop's `panel`; it also shows in the currency popup's section of what it gives.
struct ShopExchange {
    gameplay::ResourceType paid = gameplay::ResourceType::Gems;
    gameplay::ResourceType received = gameplay::ResourceType::Meat;
    int32_t price = 0;
    double amount = 0;  // kept for prices whose amount does not follow progress
    gameplay::IAPPanelManager::IAPPanelType panel = gameplay::IAPPanelManager::IAPPanelType::mainPanel;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("paid", self.paid);
        v("received", self.received);
        v("price", self.price);
        v("amount", self.amount);
        v("panel", self.panel);
    }
};

// A permanent power-up card of the shop's main panel: what it raises, its price per level, its last level and
// the percentage points each level adds.
struct ShopPowerUpCard {
    gameplay::PowerupCard::PowerUpType type = static_cast<gameplay::PowerupCard::PowerUpType>(-1);
    gameplay::ResourceType currency = gameplay::ResourceType::Gems;
    double price = 0;
    int32_t maxLevel = 10;
    int32_t valueMultiplier = 5;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("type", self.type);
        v("currency", self.currency);
        v("price", self.price);
        v("maxLevel", self.maxLevel);
        v("valueMultiplier", self.valueMultiplier);
    }
};

struct Shop {
    std::vector<ShopOffer> offers;
    std::vector<ShopExchange> exchanges;
    std::vector<ShopPowerUpCard> powerUpCards;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("offers", self.offers);
        v("exchanges", self.exchanges);
        v("powerUpCards", self.powerUpCards);
    }
};

// One body part of a skin, a child of the spider.
struct SkinPart {
    std::string name;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("name", self.name);
        v("position", self.position);
        v("scale", self.scale);
    }
};

struct Skin {
    std::string name;
    int32_t skinIndex = -1;
    std::string sprite;
    engine::Vector3 colliderSize{1, 1, 1};
    engine::Vector3 colliderCenter{0, 0, 0};
    engine::Vector3 spinneret{0, 0.6f, -0.4f};
    std::vector<SkinPart> parts;

    template <typename Visitor, typename Self>
    static void VisitFields(Visitor& v, Self& self) {
        v("name", self.name);
        v("skinIndex", self.skinIndex);
        v("sprite", self.sprite);
        v("colliderSize", self.colliderSize);
        v("colliderCenter", self.colliderCenter);
        v("spinneret", self.spinneret);
        v("parts", self.parts);
    }
};

// Every offer of a known kind and at most once, exchange prices above 0, power-up cards of a known kind, at
// most one each, with a price of 0 or more and a last level of 1 or more; skins with unique indexes of 0 or
// more and unique names.
void CheckShopAndSkins(const Shop& shop, const std::vector<Skin>& skins, engine::record_json::Problems& problems);

}  // namespace level
