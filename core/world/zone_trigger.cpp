/*
 * Turns trigger contacts into zone state and base services. The enter, stay and exit handlers sort
 * contacts by tag: the player works in every zone, a mini-bot only in the MainZone. isPlayerIn is
 * the shared state that OpenMenu checks, and timer, advanced each frame, paces the healing done in
 * OnTriggerStay. Deliveries for both visitors fetch their drop points through Base, which finds
 * the BaseBodys on demand and caches it.
 */
#include "core/world/zone_trigger.h"

#include <string>

#include "core/economy/data_manager.h"
#include "core/economy/resources_manager.h"
#include "core/world/base_bodys.h"
#include "core/player/catch_range.h"
#include "core/world/layers.h"
#include "core/bots/mini_bot_controller.h"
#include "core/bots/mini_bot_properties.h"
#include "core/bots/mini_bot_silk_controller.h"
#include "core/player/player_states.h"
#include "core/player/silk_controller.h"
#include "core/player/stock_manager.h"
#include "engine/core/scene_query.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "core/ads/ads_manager.h"
#include "core/flow/interface_feedback.h"

namespace gameplay {

void ZoneTrigger::OnStart() {
    if (PlayerStates* player = PlayerStates::Instance()) playerst = player;
    // The listeners stay for the life of the zone, also while it is disabled; OpenMenu checks that the
    // spider is in.
    if (engine::Button* button = ButonClick.Get()) button->OnClick().AddListener([this] { OpenMenu(zoneType); });
    // The second button opens the upgrade menu whatever the type of this zone.
    if (engine::Button* button = ButonClickTwo.Get())
        button->OnClick().AddListener([this] { OpenMenu(ZoneTriggerType::Upgrade); });
    // Puts panel and alert into the "spider away" state, whatever the scene was saved with.
    ShowUi(false);
    if (zoneType == ZoneTriggerType::Exchanger && !exchangerToActivate.empty()) {
        if (ResourcesManager* resources = ResourcesManager::Instance()) {
            // Only the first exchange of the list is pictured on the panel.
            const ExchangerResource& first = exchangerToActivate.front();
            if (engine::Image* icon = ResourceToExchangeIcon.Get())
                icon->SetSprite(resources->GetIcon(first.ressourceToExchange));
            if (engine::Image* icon = ResourceToReceiveIcon.Get())
                icon->SetSprite(resources->GetIcon(first.ressourceToRecieve));
        }
    }
}

// Runs on while the spider is away or at full health, so the first healing tick after such a pause
// comes without a wait.
void ZoneTrigger::OnFrame() { timer += engine::Time::DeltaTime(); }

void ZoneTrigger::OpenMenu(ZoneTriggerType zone) {
    if (!isPlayerIn) return;
    ZoneMenu menu = ZoneMenu::None;
    switch (zone) {
        // The base has no menu of its own; ZoneMenu::None is still passed on to OpenZoneMenu.
        case ZoneTriggerType::MainZone: break;
        case ZoneTriggerType::Farm: menu = ZoneMenu::Farm; break;
        case ZoneTriggerType::BlackMarket: menu = ZoneMenu::BlackMarket; break;
        case ZoneTriggerType::BotMarket: menu = ZoneMenu::BotMarket; break;
        case ZoneTriggerType::Exchanger: menu = ZoneMenu::Exchanger; break;
        case ZoneTriggerType::Quest: menu = ZoneMenu::Quest; break;
        case ZoneTriggerType::Upgrade: menu = ZoneMenu::Upgrade; break;
        case ZoneTriggerType::Portal: menu = ZoneMenu::Portal; break;
        default: {
            // A value without a name is logged as its number.
            const std::string_view name = EnumName(zone);
            engine::Log::Error("Unknown zone type: " +
                               (name.empty() ? std::to_string(static_cast<int32_t>(zone)) : std::string(name)));
            return;
        }
    }
    InterfaceFeedback::Current().OpenZoneMenu(menu, *this);
}

void ZoneTrigger::ShowUi(bool show) {
    // Only the alpha changes and the panel object stays active, so hiding it does not by itself
    // stop its buttons; the isPlayerIn check in OpenMenu does.
    if (engine::SceneObject* panel = CanvaGroup.Get())
        if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->SetAlpha(show ? 1.0f : 0.0f);
    if (engine::SceneObject* alert = Alert.Get()) alert->SetActive(!show);
}

void ZoneTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject* object = other.Owner();
    if (object->CompareTag(Tags::Player)) {
        PlayerEnters();
    } else if (object->CompareTag(Tags::MiniBot) && zoneType == ZoneTriggerType::MainZone) {
        MiniBotEnters(*object);
    }
}

void ZoneTrigger::PlayerEnters() {
    // Saves the state from before the delivery; what the delivery pays is covered by the
    // preferences save at the end.
    if (DataManager* data = DataManager::Instance()) data->SaveAllDataToJson();
    isPlayerIn = true;
    PlayerStates* player = playerst.Get();
    if (!player) player = PlayerStates::Instance();
    if (player) player->isInSafeZone = true;
    ShowUi(true);
    // Everything below is the home base's own service; the other zones only save, mark the spider
    // as safe and show their panel.
    if (zoneType != ZoneTriggerType::MainZone) return;

    if (player) player->ShowIAPPack(false);
    DeliverToBase();
    InterfaceFeedback::Current().ResetToast();
    if (CatchRange* range = CatchRange::Instance()) {
        range->isChanging = false;
        range->ShowHideRange(false);
    }
    engine::Preferences& prefs = engine::Preferences::Current();
    // The key's presence is what counts, not its value: the base buttons are revealed on the first
    // visit, and later visits skip this.
    if (!prefs.HasKey(kFirstVisitKey)) {
        prefs.SetInt(kFirstVisitKey, 1);
        InterfaceFeedback::Current().ShowBaseButtons();
    }
    // What the delivery paid is durable at once, not only at the next save (the wallet manager logs what is now
    // on disk).
    prefs.Save();
}

void ZoneTrigger::DeliverToBase() {
    BaseBodys* base = Base();
    // Stays empty when there is no base; the cargo is then removed with no drop points and a null
    // base.
    std::vector<engine::Transform*> dropPoints;
    if (base) dropPoints = base->Addbody();
    if (SilkController* silk = SilkController::Instance()) {
        // The stock payout must stay in the else branch, because RemoveAllCargo already includes
        // it and a second call here would request it twice.
        silk->RemoveAllCargo(dropPoints, base);  // also pays out the carried stock
    } else if (StockManager* stock = StockManager::InstanceOrNull()) {
        // Without silk there are no cocoons, but the carried stock is still paid out.
        if (PlayerStates* player = playerst.Get()) player->DropCargo();
        stock->GainAllStock();
    }
}

// Runs on entry and again from OnTriggerStay when a bot already inside asks to unload. Components
// are searched upwards from the object that owns the collider, so the collider may sit on a child
// of the bot.
void ZoneTrigger::MiniBotEnters(engine::SceneObject& bot) {
    if (auto* controller = bot.GetComponentInParent<MiniBotController>()) controller->SetInBase(true);
    BaseBodys* base = Base();
    std::vector<engine::Transform*> dropPoints;
    if (base) dropPoints = base->Addbody();
    if (auto* silk = bot.GetComponentInParent<MiniBotSilkController>()) silk->RemoveAllCargo(dropPoints, base);
    if (auto* properties = bot.GetComponentInParent<MiniBotProperties>()) {
        properties->DropCargo();
        // The payout runs kBotStockDelay later, and the bot may be destroyed by then; the Ref
        // yields null in that case and the call does nothing.
        engine::Ref<MiniBotProperties> botRef = properties;
        Invoke(
            [botRef] {
                if (MiniBotProperties* target = botRef.Get()) target->GainAllStock();
            },
            kBotStockDelay, std::string(kBotStockCall));
    }
}

void ZoneTrigger::OnTriggerStay(engine::Collider& other) {
    if (other.Owner()->CompareTag(Tags::MiniBot) && zoneType == ZoneTriggerType::MainZone) {
        // A deliver bot that took cargo while standing in the base unloads here, once per load.
        if (auto* controller = other.Owner()->GetComponentInParent<MiniBotController>();
            controller && controller->TakeUnloadRequest())
            MiniBotEnters(*other.Owner());
        return;
    }
    if (!other.Owner()->CompareTag(Tags::Player)) return;
    // Set again on every stay, so the menus remain available if the flag was cleared while the
    // spider is still inside.
    isPlayerIn = true;
    if (zoneType != ZoneTriggerType::MainZone) return;
    PlayerStates* player = playerst.Get();
    // With the defaults this restores 0.5 health every 0.5 s, about 1 per second. At full health
    // the timer is left running, so later damage starts to heal at the next stay call.
    if (player && timer >= healRate && !player->IsMaxHealth()) {
        player->Heal(amountHeal);
        // Reset to zero rather than reduced by healRate, so overshoot is dropped: with 0.3 s
        // frames the ticks come at 0.6 s intervals.
        timer = 0;
    }
}

// Undoes the flags set on entry. A bot leaving the base only loses its in-base mark; panel, alert
// and gift react to the player alone.
void ZoneTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.Owner()->CompareTag(Tags::MiniBot) && zoneType == ZoneTriggerType::MainZone) {
        if (auto* controller = other.Owner()->GetComponentInParent<MiniBotController>()) controller->SetInBase(false);
        return;
    }
    if (!other.Owner()->CompareTag(Tags::Player)) return;
    isPlayerIn = false;
    PlayerStates* player = playerst.Get();
    if (!player) player = PlayerStates::Instance();
    if (player) player->isInSafeZone = false;
    ShowUi(false);
    // Requested on leaving any type of zone, not just the base.
    if (AdsManager* ads = AdsManager::InstanceOrNull()) ads->ShowGift();
}

// Looks from the cheapest source to the widest: the cached reference, this object and its parents,
// then the whole scene. A failed search caches null, so the next call searches again, and callers
// must handle a null result.
BaseBodys* ZoneTrigger::Base() {
    if (BaseBodys* base = baseBodys.Get()) return base;
    BaseBodys* found = Owner()->GetComponentInParent<BaseBodys>();
    if (!found) found = engine::FindObjectOfType<BaseBodys>();
    baseBodys = found;
    return found;
}

}  // namespace gameplay
