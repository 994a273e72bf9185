/*
 * Finds currency entries by the name of their enum value and changes their stored amounts behind
 * range checks. Lookups go through Find, which scans the list on each call and gives null for a
 * currency without an entry; callers turn that into false, zero or an empty string. The live
 * amounts sit in the preferences under the entry's name, so entries with the same name share one
 * wallet, and the save record carries the seeds rather than the live amounts.
 */
#include "core/design/resources_data.h"

#include <limits>

#include "core/economy/amount_preference.h"
#include "core/economy/currency_amount.h"
#include "core/design/resources_data_serializable.h"
#include "engine/log/log.h"
#include "engine/text/number_format.h"

namespace gameplay {

namespace {

// A type without a name is shown as its number, so the log line still tells which value was asked
// for.
std::string Shown(ResourceType type) {
    const std::string_view name = EnumName(type);
    return name.empty() ? std::to_string(static_cast<int64_t>(type)) : std::string(name);
}

}  // namespace

double ResourcesTypes::currentAmount() const { return AmountPreference::Seeded(AmountKey(), amount); }

void ResourcesTypes::SetCurrentAmount(double value) const { AmountPreference::Write(AmountKey(), value); }

int32_t ResourcesData::GetResourceIndexFromType(ResourceType type) {
    const std::string_view wanted = EnumName(type);
    for (std::size_t i = 0; i < Ressources.size(); ++i) {
        ResourcesTypes* entry = Ressources[i].get();
        if (!entry) continue;
        // Renaming before the comparison lets an old entry match Teeth on the same pass. The name
        // is part of AmountKey, so the rename also changes the key the amount is read from.
        // Entries after the match are not reached.
        if (entry->name == "Egg" || entry->name == "Eggs") entry->name = "Teeth";
        // An empty wanted name must not match, or a type without a name would pick up an entry
        // with an empty name.
        if (!wanted.empty() && entry->name == wanted) return static_cast<int32_t>(i);
    }
    engine::Log::Error(Shown(type) + " Notfound Update The enum of ResourceTypes");
    return -1;
}

std::shared_ptr<ResourcesTypes> ResourcesData::Find(ResourceType type) {
    const int32_t index = GetResourceIndexFromType(type);
    return index < 0 ? nullptr : Ressources[static_cast<std::size_t>(index)];
}

std::string ResourcesData::GetIcon(ResourceType type) {
    const auto entry = Find(type);
    return entry ? entry->icon : std::string{};
}

bool ResourcesData::CanAdd(ResourceType type, double amount) {
    const auto entry = Find(type);
    if (!entry) return false;
    if (!CurrencyAmount::IsValid(amount) || !CurrencyAmount::IsValid(entry->currentAmount() + amount)) {
        engine::Log::Warning("Refused to add " + engine::NumberFormat::Format(amount) + " " + Shown(type) +
                             ": the amount is out of range.");
        return false;
    }
    return true;
}

bool ResourcesData::AddResources(ResourceType type, double amount) {
    if (!CanAdd(type, amount)) return false;
    const auto entry = Find(type);
    // CanAdd has proved that the entry exists and that the sum is in range, so the pointer needs
    // no test and the write is not refused.
    entry->SetCurrentAmount(entry->currentAmount() + amount);
    return true;
}

bool ResourcesData::RemoveResources(ResourceType type, double amount) {
    if (!AreResourcesAvailable(type, amount)) return false;
    const auto entry = Find(type);
    entry->SetCurrentAmount(entry->currentAmount() - amount);
    return true;
}

bool ResourcesData::AreResourcesAvailable(ResourceType type, double amount) {
    // Refusing negative amounts here also guards RemoveResources, where subtracting one would
    // raise the wallet.
    if (!CurrencyAmount::IsValidPrice(amount)) return false;
    const auto entry = Find(type);
    return entry && amount <= entry->currentAmount();
}

bool ResourcesData::SetAmount(ResourceType type, double amount) {
    const auto entry = Find(type);
    if (!entry) return false;
    if (!CurrencyAmount::IsValid(amount)) {
        engine::Log::Warning("Refused to set " + Shown(type) + " to " + engine::NumberFormat::Format(amount) +
                             ": the amount is out of range.");
        return false;
    }
    entry->SetCurrentAmount(amount);
    return true;
}

bool ResourcesData::CheckMultipleResourcesAvailable(const std::map<ResourceType, double>& amounts) {
    // Each currency is checked by itself and nothing is taken or reserved; the caller removes the
    // amounts afterwards.
    for (const auto& [type, amount] : amounts)
        if (!AreResourcesAvailable(type, amount)) return false;
    return true;
}

double ResourcesData::AvailableAmount(ResourceType type) {
    const auto entry = Find(type);
    return entry ? entry->currentAmount() : 0.0;
}

double ResourcesData::MissingResources(ResourceType type, double amount) {
    if (!CurrencyAmount::IsValidPrice(amount)) return std::numeric_limits<double>::infinity();
    // With 30 in the wallet, a price of 50 gives 20 and a price of 10 gives 0.
    const double missing = amount - AvailableAmount(type);
    return missing > 0 ? missing : 0.0;
}

ResourcesDataSerializable ResourcesData::Serialize() const {
    ResourcesDataSerializable record;
    // A null entry is written as a default one to keep the positions, because Deserialize matches
    // entries by index.
    for (const auto& entry : Ressources) record.Ressources.push_back(entry ? *entry : ResourcesTypes{});
    record.types = types;
    return record;
}

void ResourcesData::Deserialize(const ResourcesDataSerializable& record) {
    types = record.types;
    const std::size_t count = record.Ressources.size();
    for (std::size_t i = 0; i < count && i < Ressources.size(); ++i) {
        if (!Ressources[i]) Ressources[i] = std::make_shared<ResourcesTypes>();
        // The entry is changed in place, so holders of its pointer see the new name and seed. A
        // new seed does not alter an amount already stored under the key.
        Ressources[i]->name = record.Ressources[i].name;
        Ressources[i]->amount = record.Ressources[i].amount;
    }
    if (count > Ressources.size())
        engine::Log::Warning("The saved currency list holds " + std::to_string(count) + " entries, the currency asset " +
                             std::to_string(Ressources.size()) + "; the extra entries are not applied.");
}

}  // namespace gameplay
