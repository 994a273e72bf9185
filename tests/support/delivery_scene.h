/*
 * Gives delivery tests a scene in which the carried stock and the wallet can be followed frame by
 * frame. Construction registers the icon template, BuildDelivery builds and starts the scene, and
 * the measuring helpers then read the resources and quest managers. The wallet helpers work
 * through pointers that BuildDelivery fills, so it has to run first.
 */
#pragma once
// The economy managers with the spider's carried stock and its delivery effect: three HUD slots, a stock area,
// a Meat counter, a fragment button and the icon template, plus the interface and toast managers.
#include <memory>
#include <string>
#include <vector>

#include "core/player/stock_manager.h"
#include "core/world/ui_collect_effect.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/interface/notification_manager.h"
#include "core/quests/quest_manager.h"
#include "menus/interface/ui_manager.h"
#include "tests/support/economy_scene.h"

namespace deliverytest {

inline constexpr const char* kIconTemplate = "StockIcon";

class DeliveryScene : public economytest::EconomyScene {
protected:
    // The template is registered before this fixture builds a scene, under the same name that
    // BuildDelivery gives the effect as its image prefab; the two must stay equal for the effect's
    // name to match a registered template.
    DeliveryScene() {
        Eng().Templates().Register(kIconTemplate, {kIconTemplate, {1, 1, 1}}, [] {
            engine::SceneObject* icon = engine::SceneObject::Create(kIconTemplate);
            icon->AddComponent<engine::RectTransform>();
            icon->AddComponent<engine::Image>();
            return icon;
        });
    }

    // Builds the scene; `extra` adds further objects inside the builder.
    void BuildDelivery(std::function<void()> extra = {}) {
        // The builder runs inside BuildManagers, and `m` is assigned only when that returns. Code
        // in `extra` can therefore use `ui`, `stock`, `effect` and the other pointers set before
        // it, but not the managers in `m`.
        m = BuildManagers([this, extra] {
            using engine::SceneObject;
            SceneObject* hud = SceneObject::Create("HUD");
            auto* area = SceneObject::Create("StockArea", hud)->AddComponent<engine::RectTransform>();
            area->GetTransform().SetPosition({100, 100, 0});
            auto* fragments = SceneObject::Create("FragmentButton", hud)->AddComponent<engine::RectTransform>();
            fragments->GetTransform().SetPosition({-300, 500, 0});
            SceneObject* counter = SceneObject::Create("MeatCounter", hud);
            counter->GetTransform().SetPosition({400, 900, 0});
            counter->AddComponent<engine::RectTransform>();
            meatCounter = counter->AddComponent<engine::Text>();

            ui = SceneObject::Create("UIManager")->AddComponent<gameplay::UIManager>();
            ui->stockContainer = area;
            ui->fragmentButton = fragments;
            notifications = SceneObject::Create("NotificationManager")->AddComponent<gameplay::NotificationManager>();
            notifications->NotifText = SceneObject::Create("Toast")->AddComponent<engine::Text>();

            SceneObject* stockObject = SceneObject::Create("Stock", hud);
            stock = stockObject->AddComponent<gameplay::StockManager>();
            effect = stockObject->AddComponent<gameplay::UICollectEffect>();
            effect->imagePrefab = kIconTemplate;
            for (int i = 0; i < 3; ++i) {
                SceneObject* slot = SceneObject::Create("Slot" + std::to_string(i), stockObject);
                gameplay::StockManager::StockResourceUI record;
                record.stockObject = slot;
                record.resourceIcon = SceneObject::Create("Icon", slot)->AddComponent<engine::Image>();
                record.stockText = SceneObject::Create("Amount", slot)->AddComponent<engine::Text>();
                // Slots are switched off while the scene is still being built, so they are already
                // hidden when the wakes run.
                slot->SetActive(false);
                stock->stockResourceUI.push_back(record);
            }
            if (extra) extra();
        });
        // Needs the resources manager that BuildManagers returns, so the counter joins its list
        // after the wakes, the starts and the first frame.
        m.resources->resources.push_back({gameplay::ResourceType::Meat, meatCounter});
    }

    double Wallet(gameplay::ResourceType type) { return m.resources->AvailableAmount(type); }
    // The wallet's increments of `type`, frame by frame, over `seconds`.
    std::vector<double> Arrivals(gameplay::ResourceType type, double seconds) {
        // The wallet is compared once a frame, so two deposits in one frame merge into one entry
        // and a net withdrawal gives a negative one: readings of 10, 10, 13, 15 give {3, 2}. A
        // fractional frame count rounds up, so 0.51 seconds runs 31 frames.
        std::vector<double> arrivals;
        double last = Wallet(type);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames(1);
            const double now = Wallet(type);
            if (now != last) arrivals.push_back(now - last);
            last = now;
        }
        return arrivals;
    }
    // How many collected-resources reports the quests were sent.
    int64_t CollectReports() const {
        return gameplay::QuestManager::Instance()->ReportCountOfKind(gameplay::QuestsTypes::CollectResources);
    }

    // Non-owning pointers into the scene built last; another BuildDelivery replaces them all.
    Managers m;
    gameplay::UIManager* ui = nullptr;
    gameplay::NotificationManager* notifications = nullptr;
    gameplay::StockManager* stock = nullptr;
    gameplay::UICollectEffect* effect = nullptr;
    engine::Text* meatCounter = nullptr;
};

}  // namespace deliverytest
