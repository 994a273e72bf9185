#pragma once
// The one door to the twelve currencies: adds, spends, sets and tests them on the live currency asset and
// raises OnCurrencyChange after every change, so that the HUD counters and the menus refresh.
//
// Amounts are doubles end to end. An amount outside CurrencyAmount's range (NaN, infinite, beyond 2^53, or
// negative where a price is asked) is never available and never changes the wallet: such an add or set is
// refused with a warning, raises nothing and feeds no experience. A removal that is not covered does nothing
// at all (no event, no message).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/resource_type.h"
#include "core/design/resources_data.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class ResourcesManager : public studio::BehaviourSingleton<ResourcesManager> {
public:
    static constexpr std::string_view kTypeName = "ResourcesManager";
    static constexpr std::string_view kUnlockedKeyPrefix = "resourceUnlocked";
    static constexpr std::string_view kNeededKeyPrefix = "resourceNeeded";
    // The counter bounce: to 1.2 times unit scale at once, back over 0.05 s.
    static constexpr float kBounceScale = 1.2f;
    static constexpr float kBounceBackSeconds = 0.05f;

    using CurrencyChangeEventHandler = engine::Event<ResourceType>;

    // The HUD counter text of one currency.
    struct ResourcesText {
        ResourceType type = ResourceType::Gems;
        engine::Ref<engine::Text> associatedText;
    };

    // The live currency asset. Left unset, it is the data manager's current one (when a data manager is in
    // the loaded scenes), else the registry's.
    std::shared_ptr<ResourcesData> resourcesData;
    std::vector<ResourcesText> resources;
    // Set at start to the object of the first counter text.
    engine::Ref<engine::SceneObject> initTransform;
    CurrencyChangeEventHandler OnCurrencyChange;

    // Xp also raises experience by the amount truncated toward zero; the first gain of a currency writes
    // "resourceUnlocked" + name = 1 (even for 0); a negative amount lowers the wallet.
    void AddResources(ResourceType type, double amount);
    void RemoveResources(ResourceType type, double amount);
    bool AreRessourcesAvailable(ResourceType type, double amount);
    bool CheckMultipleRessourcesAvailable(const std::map<ResourceType, double>& amounts);
    double AvailableAmount(ResourceType type);
    // "NAME=AMOUNT" of the currency as its preference key holds it (the form of the "Wallet saved: " line);
    // empty when the key is missing.
    std::string WalletEntry(ResourceType type);
    double MissingRessources(ResourceType type, double amount);
    std::string GetIcon(ResourceType type);
    void SetAmount(ResourceType type, double amount);
    // Raises OnCurrencyChange, then bounces the first counter text of the currency (never for Xp).
    void UpdateText(ResourceType type);
    // Raises OnCurrencyChange and nothing else.
    void CurrencyChange(ResourceType type);
    // The layout rectangle of the first counter text of the currency; null when there is none.
    engine::RectTransform* GetAssociatedTextObject(ResourceType type) const;

    ResourcesData& Data();

    static std::string UnlockedKey(ResourceType type) { return std::string(kUnlockedKeyPrefix) + std::string(EnumName(type)); }
    static std::string NeededKey(ResourceType type) { return std::string(kNeededKeyPrefix) + std::string(EnumName(type)); }

protected:
    void OnStart() override;

private:
    void LogSavedWallet();
    engine::Subscription walletSaved_;
    engine::Text* FirstText(ResourceType type) const;
};

}  // namespace gameplay
