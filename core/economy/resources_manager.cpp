/*
 * Puts the currency asset behind one set of calls: checks and arithmetic are left to the asset,
 * while the code here adds the side effects. A change the asset accepts goes on to UpdateText,
 * which raises the change event and bounces the counter; a refused one stops before either. The
 * asset is found on first use and kept in resourcesData. From the start on, each write of the
 * preferences also logs the wallet.
 */
#include "core/economy/resources_manager.h"

#include <cmath>

#include "core/economy/data_manager.h"
#include "core/design/design_assets.h"
#include "core/design/design_data_defaults.h"
#include "core/design/design_data_loader.h"
#include "core/economy/level_manager.h"
#include "engine/core/scene_query.h"
#include "engine/storage/preferences.h"
#include "library/halvex_tools.h"

namespace gameplay {

// The data manager's asset is preferred to the registry's. As the pointer is kept, a data manager
// that turns up later, or changes its current asset, is not looked at again.
ResourcesData& ResourcesManager::Data() {
    if (!resourcesData) {
        if (const DataManager* data = engine::FindObjectOfType<DataManager>()) resourcesData = data->CurrentResourcesData;
    }
    if (!resourcesData)
        resourcesData = DesignAssets::Resolve<ResourcesData>(kTypeName, DesignDataLoader::kResourcesDataPath,
                                                             DesignDataDefaults::Resources);
    return *resourcesData;
}

void ResourcesManager::OnStart() {
    Data();
    // Every write of the preferences logs the wallet it put on disk, so that a reader of the log knows what a
    // kill at any later moment must find there.
    walletSaved_ = engine::Preferences::Current().Saved().Subscribe([this] { LogSavedWallet(); });
    if (!resources.empty())
        if (engine::Text* text = resources.front().associatedText.Get()) initTransform = text->Owner();
}

namespace {

// "NAME=AMOUNT" of a currency entry, the amount as its preference key holds it; empty without the key.
std::string EntryText(const ResourcesTypes& entry) {
    const engine::Preferences& prefs = engine::Preferences::Current();
    const std::string key = std::string(ResourcesTypes::kAmountKeyPrefix) + entry.name;
    return prefs.HasKey(key) ? entry.name + "=" + prefs.GetString(key) : std::string{};
}

}  // namespace

// Null entries and currencies without a stored key are left out, and the blank goes only before
// the second and later ones: Gems=5 and Meat=12 give "Wallet saved: Gems=5 Meat=12".
void ResourcesManager::LogSavedWallet() {
    std::string wallet;
    for (const auto& entry : Data().Ressources) {
        const std::string text = entry ? EntryText(*entry) : std::string{};
        if (!text.empty()) wallet += (wallet.empty() ? "" : " ") + text;
    }
    engine::Log::Info("Wallet saved: " + wallet);
}

std::string ResourcesManager::WalletEntry(ResourceType type) {
    const std::string_view name = EnumName(type);
    for (const auto& entry : Data().Ressources)
        if (entry && entry->name == name) return EntryText(*entry);
    return {};
}

// The check comes first so that a refused amount leaves no trace: no experience, no unlock key, no
// event. The text update comes last, so listeners read the new balance.
void ResourcesManager::AddResources(ResourceType type, double amount) {
    ResourcesData& data = Data();
    if (!data.CanAdd(type, amount)) return;
    // Experience is raised before the wallet takes the gain. Truncation goes toward zero: 2.7
    // gives 2, and -2.7 gives -2.
    if (type == ResourceType::Xp) {
        // In range, so the truncated amount fits an int64 exactly.
        if (LevelManager* levels = LevelManager::Instance())
            levels->IncreaseXP(static_cast<int64_t>(std::trunc(amount)));
    }
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::string unlocked = UnlockedKey(type);
    if (!prefs.HasKey(unlocked)) prefs.SetInt(unlocked, 1);
    data.AddResources(type, amount);
    UpdateText(type);
}

void ResourcesManager::RemoveResources(ResourceType type, double amount) {
    if (!Data().RemoveResources(type, amount)) return;
    UpdateText(type);
}

bool ResourcesManager::AreRessourcesAvailable(ResourceType type, double amount) {
    return Data().AreResourcesAvailable(type, amount);
}

bool ResourcesManager::CheckMultipleRessourcesAvailable(const std::map<ResourceType, double>& amounts) {
    return Data().CheckMultipleResourcesAvailable(amounts);
}

double ResourcesManager::AvailableAmount(ResourceType type) { return Data().AvailableAmount(type); }

double ResourcesManager::MissingRessources(ResourceType type, double amount) {
    return Data().MissingResources(type, amount);
}

std::string ResourcesManager::GetIcon(ResourceType type) { return Data().GetIcon(type); }

void ResourcesManager::SetAmount(ResourceType type, double amount) {
    if (!Data().SetAmount(type, amount)) return;
    UpdateText(type);
}

void ResourcesManager::UpdateText(ResourceType type) {
    OnCurrencyChange.Raise(type);
    Data().GetResourceIndexFromType(type);  // logs a currency without an entry
    if (type == ResourceType::Xp) return;
    engine::Text* text = FirstText(type);
    if (!text) return;
    engine::Transform& node = text->GetTransform();
    // The bounce ends later, when the counter may be gone, so the callback holds a reference it
    // can test instead of a pointer.
    const engine::Ref<engine::SceneObject> target = text->Owner();
    studio::HalvexTools::Bounce(node, engine::Vector3::One() * kBounceScale, 0.0f, kBounceBackSeconds, 0.0f, {}, [target] {
        if (engine::SceneObject* object = target.Get()) object->GetTransform().SetLocalScale(engine::Vector3::One());
    });
}

void ResourcesManager::CurrencyChange(ResourceType type) { OnCurrencyChange.Raise(type); }

// The first entry of the type decides, even when its text is missing: a second entry of the same
// type is not tried.
engine::Text* ResourcesManager::FirstText(ResourceType type) const {
    for (const ResourcesText& entry : resources)
        if (entry.type == type) return entry.associatedText.Get();
    return nullptr;
}

engine::RectTransform* ResourcesManager::GetAssociatedTextObject(ResourceType type) const {
    engine::Text* text = FirstText(type);
    return text ? text->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace gameplay
