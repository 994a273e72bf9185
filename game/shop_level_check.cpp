/*
 * Validates a level's shop and skin lists and reports each broken rule as a path such as
 * "shop.offers[2].type" with a message. Nothing is corrected and no check stops the walk, so one
 * call gathers the problems of all the lists. Sets that live for the one call remember the kinds,
 * indexes and names already seen and so find duplicates.
 */
#include <set>
#include <string>

#include "game/shop_level_data.h"

namespace level {

namespace {

std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

}  // namespace

void CheckShopAndSkins(const Shop& shop, const std::vector<Skin>& skins, engine::record_json::Problems& problems) {
    std::set<gameplay::IAP_Type> kinds;
    for (std::size_t i = 0; i < shop.offers.size(); ++i) {
        const ShopOffer& offer = shop.offers[i];
        const std::string at = Index("shop.offers", i);
        // A kind without a name, such as the default of -1, counts as missing. It stays out of the
        // set, so two offers without a type are both reported as missing and not as duplicates.
        if (gameplay::EnumName(offer.type).empty()) problems.Add(at + ".type", "is missing");
        else if (!kinds.insert(offer.type).second) problems.Add(at + ".type", "is offered twice");
        // Written as a negated comparison so that NaN, which fails every comparison, is reported
        // as well.
        if (offer.timed && !(offer.initialTime > 0)) problems.Add(at + ".initialTime", "must be above 0 for a timed offer");
        for (std::size_t k = 0; k < offer.contents.size(); ++k)
            if (!(offer.contents[k].amount >= 0)) problems.Add(Index(at + ".contents", k) + ".amount", "must not be negative");
    }
    for (std::size_t i = 0; i < shop.exchanges.size(); ++i)
        if (shop.exchanges[i].price <= 0) problems.Add(Index("shop.exchanges", i) + ".price", "must be above 0");
    std::set<gameplay::PowerupCard::PowerUpType> cards;
    for (std::size_t i = 0; i < shop.powerUpCards.size(); ++i) {
        const ShopPowerUpCard& card = shop.powerUpCards[i];
        const std::string at = Index("shop.powerUpCards", i);
        if (gameplay::EnumName(card.type).empty()) problems.Add(at + ".type", "is missing");
        else if (!cards.insert(card.type).second) problems.Add(at + ".type", "is used twice");
        if (!(card.price >= 0)) problems.Add(at + ".price", "must not be negative");
        if (card.maxLevel < 1) problems.Add(at + ".maxLevel", "must be 1 or more");
    }
    std::set<int32_t> indexes;
    std::set<std::string> names;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const std::string at = Index("skins", i);
        // The default of -1 lands here when no index was given, while 0 is a valid index.
        if (skins[i].skinIndex < 0) problems.Add(at + ".skinIndex", "is missing");
        else if (!indexes.insert(skins[i].skinIndex).second) problems.Add(at + ".skinIndex", "is used twice");
        if (skins[i].name.empty()) problems.Add(at + ".name", "is missing");
        else if (!names.insert(skins[i].name).second) problems.Add(at + ".name", "is used twice");
    }
}

}  // namespace level
