#pragma once
// The economy managers with the interface manager's reward and exchange popups and the shop manager, for the
// tests of the shop's offers and panels. The meat farm yields `farmIncome` a minute; the player and black
// market data hold no upgrades, so they add nothing to the shop's progress measures.
#include <memory>

#include "core/design/farm_data.h"
#include "core/design/player_data.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_dispatcher.h"
#include "engine/ui/text.h"
#include "menus/interface/ui_manager.h"
#include "core/shop/iap_manager.h"
#include "tests/support/economy_scene.h"

namespace shoptest {

class ShopScene : public economytest::EconomyScene {
protected:
    // Offers of the test: a three-entry small bundle, a gem pack, the one-time offer and a timed starter pack.
    static void FillOffers(gameplay::IAPManager& shop) {
        using gameplay::IAP_Type;
        using gameplay::ResourceType;
        shop.GetIAPInfo(IAP_Type::smallBundle).ressourcesToReceive = {
            {ResourceType::Meat, 0}, {ResourceType::Teeth, 0}, {ResourceType::Gems, 5}};
        shop.GetIAPInfo(IAP_Type::gemsPack100).ressourcesToReceive = {{ResourceType::Gems, 100}};
        shop.GetIAPInfo(IAP_Type::oneTimeOffer).ressourcesToReceive = {{ResourceType::Meat, 0}};
        gameplay::IAP_INFO& starter = shop.GetIAPInfo(IAP_Type::starterPack);
        starter.ressourcesToReceive = {{ResourceType::Gems, 200}, {ResourceType::Meat, 2000}};
        starter.isTimerPack = true;
        starter.PackTimerActive = true;
        starter.packInitialTime = 3600;
    }

    std::shared_ptr<gameplay::FarmData> MeatFarm(double incomePerMinute) {
        auto farm = std::make_shared<gameplay::FarmData>();
        farm->FarmName = "ShopTestFarm";
        farm->farmLevelData.Title = "ShopTestFarm";
        farm->farmLevelData.currentlvl = 1;
        farm->farmUpgradeData.income.values = {{{incomePerMinute}}};
        return farm;
    }

    static std::shared_ptr<gameplay::PlayerData> NoUpgrades() {
        auto data = std::make_shared<gameplay::PlayerData>();
        gameplay::PlayerUpgradeData& upgrades = data->playerData;
        for (auto* property : {&upgrades.catchingSpeed, &upgrades.cargoCapacity, &upgrades.catchingTentacles,
                               &upgrades.groupAttack, &upgrades.moveSpeed, &upgrades.catchingRadius, &upgrades.maxHealth})
            property->reset();
        return data;
    }

    // Builds the managers, the popups and the shop (`extra` adds more before the scene wakes), then gives the
    // game manager the test's farm and empty upgrade data and recomputes the shop's progress.
    void BuildShop(double farmIncome = 10, std::function<void()> extra = {}) {
        managers = BuildManagers([&] {
            using engine::SceneObject;
            ui = SceneObject::Create("UIManager")->AddComponent<gameplay::UIManager>();
            SceneObject* reward = SceneObject::Create("PopUpReward", SceneObject::Create("RewardCanvas"));
            ui->PopUpReward = reward;
            reward->SetActive(false);
            ui->PR_Card = SceneObject::Create("Card", reward);
            ui->PR_CollectButton = SceneObject::Create("Collect", ui->PR_Card.Get())->AddComponent<engine::Button>();
            ui->PR_RewardAmount = SceneObject::Create("Amount", ui->PR_Card.Get())->AddComponent<engine::Text>();
            exchange = SceneObject::Create("PopUpIAP", SceneObject::Create("ExchangeCanvas"));
            exchange->SetActive(false);
            ui->PopUpIAP = exchange;
            shop = SceneObject::Create("Shop")->AddComponent<gameplay::IAPManager>();
            FillOffers(*shop);
            if (extra) extra();
        });
        managers.game->farmData = MeatFarm(farmIncome);
        managers.game->playerData = NoUpgrades();
        managers.game->bmData = std::make_shared<gameplay::BMData>();
        shop->CheckMeatFloor();
    }

    // Plays `seconds` of game time in frames of a quarter second.
    void Play(int seconds) { Frames(seconds * 4, 0.25); }
    bool RewardShown() const { return ui->PopUpReward.Get()->ActiveInHierarchy(); }
    std::string RewardText() const { return ui->PR_RewardAmount.Get()->GetText(); }
    bool Collect() { return engine::ClickDispatcher::Click(*ui->PR_CollectButton.Get()); }
    double Wallet(gameplay::ResourceType type) { return managers.resources->AvailableAmount(type); }

    Managers managers;
    gameplay::UIManager* ui = nullptr;
    gameplay::IAPManager* shop = nullptr;
    engine::SceneObject* exchange = nullptr;
};

}  // namespace shoptest
