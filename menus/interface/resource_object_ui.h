#pragma once
// One HUD currency counter. While enabled it follows ResourcesManager::OnCurrencyChange: its text shows the
// amount of its currency, `hideIfNull` hides it at 0 or less, and a special currency's counter with
// `hideObject` shows once the currency was gained or a menu asked for it. The counter object carries a canvas
// group (shown = alpha 1) and a layout element (hidden = left out of the layout).
//
// Subscribing waits 0.05 s after the counter is enabled (and is skipped when it was disabled meanwhile).
#include <cstdint>
#include <string_view>

#include "core/economy/resource_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gameplay {

class ResourceObjectUI : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ResourceObjectUI";
    static constexpr float kSubscribeDelaySeconds = 0.05f;

    ResourceType resourceType = ResourceType::Gems;
    engine::Ref<engine::Text> resourceText;
    engine::Ref<engine::Image> resourceIcon;
    // Optional: an object holding the button that opens the shop.
    engine::Ref<engine::SceneObject> ButtonAdd;
    bool hideObject = false;
    bool hideIfNull = false;
    bool forceHideAddButton = false;

    void UpdateUI(ResourceType type);
    // whiteFragment to brokenEggs.
    bool isSpecialResource() const;
    // Opens the shop, on its fragment panel for the fragments.
    void OpenIAPMenu();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Show(bool shown);

    engine::Subscription currencySubscription_;
    uint64_t clickListener_ = 0;
};

}  // namespace gameplay
