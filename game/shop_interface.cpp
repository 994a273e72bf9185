/*
 * Builds the shop menu, the currency and pack popups' cards, the HUD offer entries, the spider's
 * skins and the skin picker from the level data. Build creates the IAPManager first, because the
 * HUD entries are later stored in that manager's records. Finished screens are handed over through
 * fields of the UIManager, which the click handlers capture by reference, so it must outlive the
 * buttons. The path functions near the end repeat the object names used by the builders, and the
 * two have to change together.
 */
#include "game/shop_interface.h"

#include <map>
#include <vector>

#include "core/player/player_skin.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level_builder.h"
#include "game/level_data.h"
#include "game/menu_widgets.h"
#include "game/scene_building.h"
#include "menus/ads/powerup_card.h"
#include "core/design/pop_up_iap_type.h"
#include "menus/interface/ui_manager.h"
#include "menus/shop/exchange_card.h"
#include "menus/shop/iap_card.h"
#include "core/shop/iap_manager.h"
#include "menus/shop/iap_panel_manager.h"
#include "menus/shop/pop_up_iap.h"
#include "menus/skins/profile_selection.h"
#include "menus/skins/profile_selection_panel.h"

namespace game {
namespace {

using engine::SceneObject;
using gameplay::IAP_Type;

// Entry i names sections[i], and values of PopUpIAPType index that same array, so the order here
// has to follow the enum.
constexpr std::string_view kSectionNames[gameplay::PopUpIAP::kSectionCount] = {
    "MeatExchange", "ClawsExchange", "SkipIt", "Crystals", "GemsExchange", "purpleFragmentExchange",
    "greenFragmentExchange", "blueFragmentExchange", "redFragmentExchange"};

gameplay::IAPManager& BuildShopManager(const level::Shop& shop, SceneObject& managers) {
    auto* manager = CreateWith<gameplay::IAPManager>("IAPManager", &managers);
    for (const level::ShopOffer& offer : shop.offers) {
        // A reference, so the assignments write into the manager's own record. BuildHudEntries
        // fetches the record of the same type later to add its PackOffer.
        gameplay::IAP_INFO& record = manager->GetIAPInfo(offer.type);
        record.Title = offer.title;
        record.ressourcesToReceive = offer.contents;
        record.isTimerPack = offer.timed;
        record.isRemotePack = offer.remote;
        record.packInitialTime = offer.initialTime;
        record.PackTimerActive = offer.timerActive;
        record.RemotePackActive = offer.remoteActive;
    }
    return *manager;
}

// Used for the shop menu, the currency popup and the pack popups. The caller picks the object's
// name, which is what path lookups depend on. The texts and icons get no content here.
gameplay::IAPCard* BuildOfferCard(const level::ShopOffer& offer, SceneObject* parent, std::string_view name) {
    SceneObject* object = Panel(name, parent);
    auto* card = object->AddComponent<gameplay::IAPCard>();
    card->type = offer.type;
    card->Title = CreateWidget<engine::Text>("Title", object);
    card->cardButton = AddButton("Button", object);
    // Offers without a time limit leave the card's timer unset.
    if (offer.timed) card->timer = CreateWidget<engine::Text>("Timer", object);
    SceneObject* rewards = Panel("Rewards", object);
    // One line for each resource in the pack, named after it; rewardInfos ties the resource to the
    // text and icon that belong to it.
    for (const gameplay::IAP_RESSOURCES& entry : offer.contents) {
        SceneObject* line = Panel(gameplay::EnumName(entry.ressourceToReceive), rewards);
        card->rewardInfos.push_back({entry.ressourceToReceive, CreateWidget<engine::Text>("Amount", line),
                                     CreateWidget<engine::Image>("Icon", line)});
    }
    return card;
}

gameplay::ExchangeCard* BuildExchangeCard(const level::ShopExchange& exchange, SceneObject* parent, std::size_t n) {
    // `n` becomes the object's name, so the caller must number the cards under one parent without
    // repeats.
    SceneObject* object = Panel(std::to_string(n), parent);
    auto* card = object->AddComponent<gameplay::ExchangeCard>();
    // What the player pays goes into the "ToExchange" fields and what the player gets into the
    // "Recieve" ones. The names that start with an underscore hold the amounts.
    card->ressourceToExchange = exchange.paid;
    card->ressourceToRecieve = exchange.received;
    card->_ressourceToExchange = exchange.price;
    card->_ressourceToReceive = exchange.amount;
    card->ressourceToExchangeText = CreateWidget<engine::Text>("Paid", object);
    card->ressourceToRecieveText = CreateWidget<engine::Text>("Received", object);
    card->ressourceToExchangeImage = CreateWidget<engine::Image>("Icon", object);
    card->exchangeButton = AddButton("Button", object);
    return card;
}

// A power-up card: its bonus line, its level, the icon of its price currency and the button that buys a level,
// with the price printed on it; the button's parent (the card) bounces at the press.
void BuildPowerUpCard(const level::ShopPowerUpCard& data, SceneObject* parent) {
    // Named after the power-up type, which is how PowerUpCardPath finds the card.
    SceneObject* object = Panel(gameplay::EnumName(data.type), parent);
    auto* card = object->AddComponent<gameplay::PowerupCard>();
    card->type = data.type;
    // The card keeps the price as it stands in the data; only the printed one below is rounded.
    card->ressourcesRequiere = {data.currency, data.price};
    card->maxLevel = data.maxLevel;
    card->valueMultiplier = data.valueMultiplier;
    card->Title = CreateWidget<engine::Text>("Title", object);
    card->LevelText = CreateWidget<engine::Text>("Level", object);
    card->currencyIcon = CreateWidget<engine::Image>("Icon", object);
    engine::Button* button = AddButton("Button", object);
    card->upgradeButton = button;
    // Halves round to the even neighbour, so a price of 2.5 is printed from 2 and one of 3.5 from
    // 4.
    CreateWidget<engine::Text>("Price", button->Owner())
        ->SetText(gameplay::UIManager::ConvertValue(engine::mathf::RoundHalfToEven(data.price), "F2", "F0"));
}

void BuildShopMenu(const level::Shop& shop, gameplay::UIManager& ui) {
    using PanelType = gameplay::IAPPanelManager::IAPPanelType;
    SceneObject* menu = Panel("IAPMenu", MenuCanvas("ShopCanvas"));
    // Switched off before the panel manager and the cards are added, so the whole menu is put
    // together while inactive.
    menu->SetActive(false);
    auto* panels = menu->AddComponent<gameplay::IAPPanelManager>();
    AddButton("CloseButton", menu)->OnClick().AddListener([&ui] { ui.ActivateIAPMenu(false); });

    SceneObject* tabs = Panel("Tabs", menu);
    panels->MainPanelButton = AddButton("MainButton", tabs);
    engine::Button* fragmentTab = AddButton("FragmentButton", tabs);
    // Neither of these two children is stored in a field, so their names under the tab are the way
    // to reach them.
    Panel("Locked", fragmentTab->Owner());
    Panel("Unlocked", fragmentTab->Owner());
    panels->FragmentPanelButton = fragmentTab;

    SceneObject* stock = Panel("Stock", menu);
    panels->stockMeat = CreateWidget<engine::Text>("Meat", stock);
    panels->stockCrystal = CreateWidget<engine::Text>("Crystal", stock);
    panels->stockClaws = CreateWidget<engine::Text>("Claws", stock);
    panels->stockGems = CreateWidget<engine::Text>("Gems", stock);

    SceneObject* main = Panel("Main", menu);
    SceneObject* fragment = Panel("Fragment", menu);
    panels->MainPanel = main;
    panels->FragmentPanel = fragment;
    SceneObject* offers = Panel("Offers", main);
    for (const level::ShopOffer& offer : shop.offers)
        panels->offerCards.push_back(BuildOfferCard(offer, offers, gameplay::EnumName(offer.type)));
    SceneObject* powerUps = Panel("PowerUps", main);
    for (const level::ShopPowerUpCard& card : shop.powerUpCards) BuildPowerUpCard(card, powerUps);
    SceneObject* mainExchanges = Panel("Exchanges", main);
    SceneObject* fragmentExchanges = Panel("Exchanges", fragment);
    for (const level::ShopExchange& exchange : shop.exchanges) {
        // The panel decides both the list that holds the card and the parent it hangs under; the
        // two choices have to agree.
        const bool onFragments = exchange.panel == PanelType::fragmentPanel;
        auto& cards = onFragments ? panels->exchangeFragmentsCards : panels->exchangeCards;
        // The size is read before the card is added, so each list numbers its own cards from "0".
        // Two main exchanges and one fragment exchange become "0" and "1" under Main, and "0"
        // under Fragment.
        cards.push_back(BuildExchangeCard(exchange, onFragments ? fragmentExchanges : mainExchanges, cards.size()));
    }
    // Main stays active, so the menu first opens on that panel.
    fragment->SetActive(false);
    ui.IAPMenu = menu;
}

// The currency popup's sections: each exchange card under the section of what it gives, the gem packs under
// Crystals and the ticket packs under SkipIt.
void BuildCurrencyPopup(const level::Shop& shop, gameplay::UIManager& ui) {
    SceneObject* popup = ui.PopUpIAP.Get();
    // Without a currency popup there is nothing to fill, and the shop menu built before still
    // works on its own.
    if (!popup) return;
    auto* sections = popup->AddComponent<gameplay::PopUpIAP>();
    SceneObject* holder = Panel("Sections", popup);
    for (std::size_t i = 0; i < gameplay::PopUpIAP::kSectionCount; ++i) {
        SceneObject* section = Panel(kSectionNames[i], holder);
        // The sections start hidden, so a card put under one shows only once its section is
        // switched on.
        section->SetActive(false);
        sections->sections[i] = section;
    }
    // The next card number for each section. A missing key starts at 0, so two exchanges that give
    // the same resource become "0" and "1" in its section, while another section starts again at
    // "0".
    std::map<std::size_t, std::size_t> counts;
    for (const level::ShopExchange& exchange : shop.exchanges) {
        const auto section = gameplay::PopUpSectionFor(exchange.received);
        // An exchange whose resource has no section is left out of the popup but keeps its card in
        // the shop menu.
        if (!section) continue;
        const auto index = static_cast<std::size_t>(*section);
        sections->exchangeCards.push_back(BuildExchangeCard(exchange, sections->sections[index].Get(), counts[index]++));
    }
    for (const level::ShopOffer& offer : shop.offers) {
        const auto kind = static_cast<int32_t>(offer.type);
        // Packs are recognised by the numeric range of their enum values, both ends included. A
        // pack type added to the enum between the two ends is picked up by itself; one added
        // outside them is not.
        const bool gems = kind >= static_cast<int32_t>(IAP_Type::gemsPack100) && kind <= static_cast<int32_t>(IAP_Type::gemsPack10000);
        const bool tickets = kind >= static_cast<int32_t>(IAP_Type::skipit10) && kind <= static_cast<int32_t>(IAP_Type::skipit1500);
        if (!gems && !tickets) continue;
        const auto index = static_cast<std::size_t>(gems ? gameplay::PopUpIAPType::crystals : gameplay::PopUpIAPType::skipIt);
        // Unlike the exchange cards, the offer card is not added to a list of the popup; it is
        // reachable only as a child of its section.
        BuildOfferCard(offer, sections->sections[index].Get(), gameplay::EnumName(offer.type));
    }
    // Without a CloseButton under the popup, NoThanks is left unset.
    if (engine::Transform* close = popup->GetTransform().Find("CloseButton"))
        sections->NoThanks = close->Owner().GetComponent<engine::Button>();
}

// The pack popup's panels take their pack.
void BuildPackTakeButtons(const level::Shop& shop, gameplay::UIManager& ui) {
    const std::pair<IAP_Type, SceneObject*> panels[] = {{IAP_Type::premiumOffer, ui.IAP_PremiumOffer.Get()},
                                                       {IAP_Type::starterPack, ui.IAP_StartingPack.Get()},
                                                       {IAP_Type::limitedPack, ui.IAP_LimitedPack.Get()}};
    for (const auto& [type, panel] : panels) {
        // A popup panel that the UIManager does not have is skipped, and the other packs still get
        // their cards.
        if (!panel) continue;
        for (const level::ShopOffer& offer : shop.offers) {
            // The search goes on after a match, so every offer of this type in the data gets a
            // card, each named "Offer".
            if (offer.type != type) continue;
            BuildOfferCard(offer, panel, "Offer");
        }
    }
}

void BuildHudEntries(const level::Shop& shop, gameplay::IAPManager& manager, SceneObject& hud, gameplay::UIManager& ui) {
    SceneObject* entries = Panel("Offers", &hud);
    for (const level::ShopOffer& offer : shop.offers) {
        // The one-time offer gets an entry whether or not it is timed; other offers get one only
        // when they are. An untimed gem pack therefore adds nothing to the HUD.
        const bool daily = offer.type == IAP_Type::oneTimeOffer;
        if (!daily && !offer.timed) continue;
        SceneObject* entry = Panel(gameplay::EnumName(offer.type), entries);
        engine::Button* button = AddButton("Button", entry);
        auto* timer = CreateWidget<engine::Text>("Timer", entry);
        // Entries start hidden, and the manager receives each of them below.
        entry->SetActive(false);
        if (daily) {
            manager.OneTimeOffer = entry;
            manager.OneTimeOfferTimer = timer;
            // The one-time offer opens the whole shop, while a timed pack opens the popup for its
            // own type.
            button->OnClick().AddListener([&ui] { ui.ActivateIAPMenu(true); });
            // Ends the daily case here: its entry is held in the manager's OneTimeOffer fields and
            // gets neither a PackOffer nor an IAPCard.
            continue;
        }
        manager.GetIAPInfo(offer.type).PackOffer = entry;
        // This card has only a type and a timer; its title, button and rewards stay unset, unlike
        // those from BuildOfferCard.
        entry->AddComponent<gameplay::IAPCard>()->type = offer.type;
        entry->GetComponent<gameplay::IAPCard>()->timer = timer;
        // Copied into a local so that the handler can hold it by value; the handler outlives this
        // loop and must not refer back to `offer`.
        const IAP_Type type = offer.type;
        button->OnClick().AddListener([&ui, type] { ui.ShowPopUpIAP_Pack(type, [] {}); });
    }
}

void BuildSkins(const std::vector<level::Skin>& skins, SceneObject& spider) {
    // Without skins the spider gets no PlayerSkin component at all.
    if (skins.empty()) return;
    auto* wearer = spider.AddComponent<gameplay::PlayerSkin>();
    SceneObject& holder = EnsureChild(spider, "Skins");
    for (const level::Skin& skin : skins) {
        SceneObject* body = CreateChild(skin.name, &holder);
        gameplay::PlayerSkins record;
        record.skinIndex = skin.skinIndex;
        record.ColliderSize = skin.colliderSize;
        record.ColliderCenter = skin.colliderCenter;
        record.skinSprite = skin.sprite;
        // The spinneret sits under the skin's body, placed by the skin's own data, so each skin
        // has its own point for silk.
        record.silkSpawner = CreateChild("Spinneret", body, skin.spinneret);
        for (const level::SkinPart& part : skin.parts) {
            SceneObject* object = CreateChild(part.name, body, part.position);
            object->GetTransform().SetLocalScale(part.scale);
            // Every part starts hidden and is kept in the record, so no skin shows until something
            // switches its parts on.
            object->SetActive(false);
            record.skinObjects.push_back(object);
        }
        // Moved only after all parts are listed, as the record is empty afterwards.
        wearer->skins.push_back(std::move(record));
    }
}

void BuildSkinPicker(std::size_t skinCount, SceneObject& hud, gameplay::UIManager& ui) {
    // Without skins there is no screen and no SkinsButton in the HUD either.
    if (skinCount == 0) return;
    SceneObject* screen = Panel("SpiderScreen", MenuCanvas("SpiderCanvas"));
    screen->SetActive(false);
    auto* group = screen->AddComponent<engine::CanvasGroup>();
    auto* panel = screen->AddComponent<gameplay::ProfileSelectionPanel>();
    panel->m_MainCanvasGroup = group;
    panel->m_MainProfileIcon = CreateWidget<engine::Image>("MainIcon", screen);
    panel->m_CloseButton = AddButton("CloseButton", screen);
    SceneObject* profiles = Panel("Profiles", screen);
    // One profile for each skin, named by its position: three skins give "0", "1" and "2".
    // ProfileButtonPath builds its path from the same number.
    for (std::size_t k = 0; k < skinCount; ++k) {
        SceneObject* object = Panel(std::to_string(k), profiles);
        object->AddComponent<engine::CanvasGroup>();
        auto* profile = object->AddComponent<gameplay::ProfileSelection>();
        engine::Button* button = AddButton("Button", object);
        profile->m_IconButton = button;
        // The background is the button's own object, so changing the one affects the other.
        profile->m_ProfileBg = button->Owner();
        profile->m_ProfileIcon = CreateWidget<engine::Image>("Icon", object);
        profile->m_TickMark = Panel("Tick", object);
        profile->m_Lock = Panel("Lock", object);
        panel->m_AllProfiles.push_back(profile);
    }
    ui.SpiderScreen = screen;
    AddButton("SkinsButton", &hud)->OnClick().AddListener([&ui] { ui.ActivateSpiderScreen(true); });
}

}  // namespace

// Mirrors the nesting made by BuildShopMenu and BuildOfferCard: a panel named after the type, with
// a child named "Button".
std::string ShopInterface::OfferButtonPath(IAP_Type type) {
    return std::string(kOffersPath) + "/" + std::string(gameplay::EnumName(type)) + "/Button";
}

// Leads to the card itself, not to its button, so a caller can append "/Button", "/Price" under
// that, or "/Level".
std::string ShopInterface::PowerUpCardPath(gameplay::PowerupCard::PowerUpType type) {
    return std::string(kPowerUpsPath) + "/" + std::string(gameplay::EnumName(type));
}

// `index` is the position in the picker, counted from 0, and is not checked: 2 gives kProfilesPath
// followed by "/2/Button".
std::string ShopInterface::ProfileButtonPath(int index) {
    return std::string(kProfilesPath) + "/" + std::to_string(index) + "/Button";
}

void ShopInterface::Build(const level::LevelData& data, const level::BuiltLevel& built, SceneObject& managers,
                          SceneObject& hud, gameplay::UIManager& ui) {
    gameplay::IAPManager& manager = BuildShopManager(data.shop, managers);
    BuildShopMenu(data.shop, ui);
    // This step and the next read popup objects from `ui`, so those must be set before Build is
    // called; where they are null, nothing is added.
    BuildCurrencyPopup(data.shop, ui);
    BuildPackTakeButtons(data.shop, ui);
    BuildHudEntries(data.shop, manager, hud, ui);
    // The spider may be missing, in which case no skins are attached to it; the picker below
    // depends only on the number of skins and is still built.
    if (SceneObject* spider = built.spider.Get()) BuildSkins(data.skins, *spider);
    BuildSkinPicker(data.skins.size(), hud, ui);
}

}  // namespace game
