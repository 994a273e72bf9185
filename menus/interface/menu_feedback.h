#pragma once
// The interface's side of what the rules ask of it: each request goes to the menu, popup, toast, sound or
// vibration manager that draws it. Installed once per run by Install.
#include "core/flow/interface_feedback.h"

namespace engine {
class Engine;
}

namespace gameplay {

class MenuFeedback final : public InterfaceFeedback {
public:
    // Makes the menus the interface of `engine`'s run.
    static void Install(engine::Engine& engine);

    void Vibrate(engine::HapticPreset preset) override;
    void PlaySound(eSounds sound) override;

    void ShowToast(Toast toast) override;
    void ShowToastIfFree(Toast toast) override;
    void ResetToast() override;
    bool IsToastLayerShown() const override;
    void ShowQuestCompletedToast() override;

    bool CanShowReward() const override;
    void ShowReward(ResourceType type, double amount, std::function<void()> onCollect) override;
    void ShowPackOffer(IAP_Type pack) override;
    void ClosePackOffer() override;
    void ShowAdOffer(AdsType type, std::function<void(bool)> onCompleted) override;
    void CloseAdOffer() override;
    void ShowGiftChest(ResourceType type, int64_t amount) override;
    void CloseQuestMenu() override;
    void OpenZoneMenu(ZoneMenu menu, const ZoneTrigger& zone) override;
    void ShowBaseButtons() override;
    engine::Button* ShowCancelRollingButton(bool show) override;
    void AimDeliveryIcons(engine::Ref<engine::RectTransform>& stock,
                          engine::Ref<engine::RectTransform>& fragments) override;

    bool HasQuestPanel(QuestManager& quests) override;
    void OpenQuestPanel(QuestManager& quests, bool open) override;
    void OpenQuestChat(QuestManager& quests, bool open) override;
    void ShowQuest(QuestManager& quests, const QuestRef& quest) override;
    void ShowObjective(QuestManager& quests, const ObjectiveRef& objective) override;
    void RemoveQuest(QuestManager& quests) override;
    void OpenMiniQuests(QuestManager& quests, bool open) override;
    void HideMiniQuestButton(QuestManager& quests) override;
    void CloseGivenMiniQuests(QuestManager& quests) override;
};

}  // namespace gameplay
