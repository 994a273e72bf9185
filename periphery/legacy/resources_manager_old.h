#pragma once
// The earlier currency store: each currency is an integer preference key named after it, flushed on every
// write, and shown in its texts through the game's number format. Experience is not stored: it goes to the
// level manager. A type outside the known ones counts as Gems. Amounts stay within the 32-bit range of their
// keys: an addition that would pass it stops at the limit.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class ResourcesManagerOld : public studio::BehaviourSingleton<ResourcesManagerOld> {
public:
    static constexpr std::string_view kTypeName = "ResourcesManagerOld";

    enum class ResourceType : int32_t { Gems = 0, Meat = 1, Teeth = 2, Gears = 3, Skipit = 4, Xp = 5 };

    struct Resource {
        ResourceType type = ResourceType::Gems;
        std::string icon;  // sprite name
        std::vector<engine::Ref<engine::Text>> associatedTexts;
    };

    Resource gems{ResourceType::Gems, {}, {}};
    Resource meat{ResourceType::Meat, {}, {}};
    Resource Teeth{ResourceType::Teeth, {}, {}};
    Resource gears{ResourceType::Gears, {}, {}};
    Resource skipit{ResourceType::Skipit, {}, {}};
    Resource xp{ResourceType::Xp, {}, {}};

    // The preference key of a currency: its name.
    static std::string KeyOf(ResourceType type);

    void AddResources(ResourceType type, int32_t amount);
    void RemoveResources(ResourceType type, int32_t amount);
    bool AreRessourcesAvailable(ResourceType type, int32_t amount) const;
    bool CheckMultipleRessourcesAvailable(const std::map<ResourceType, int32_t>& amounts) const;
    int32_t AvailableAmount(ResourceType type) const;
    int32_t MissingRessources(ResourceType type, int32_t amount) const;
    const std::string& GetIcon(ResourceType type) const { return GetResourceByType(type).icon; }
    const Resource& GetResourceByType(ResourceType type) const;
    Resource& GetResourceByType(ResourceType type);
    void UpdateText(ResourceType type);

protected:
    void OnStart() override;

private:
    void Store(ResourceType type, int64_t amount);
};

}  // namespace gameplay
