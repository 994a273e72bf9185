#pragma once
// The delivery of carried stock into the wallet: every carried currency bursts out of the HUD's stock area as a
// few icons that fly into that currency's counter.
//
// The whole amount of a currency leaves the carried stock and enters the wallet when its delivery starts (the
// cargo is handed over), so that the save that follows the hand-over holds it and a second delivery started
// while icons fly finds nothing left to deliver. The icons only animate; one info line per currency names what
// was paid ("Delivery paid: Meat +4 (Meat=12)"; a mini-bot's names the bot after "paid by") and the wallet's
// amount after it. Should the effect's object be switched off or destroyed while
// icons fly, the icons go with it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/stock_manager.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace gameplay {

class UICollectEffect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UICollectEffect";
    static constexpr std::string_view kBurstTargetName = "Pos2Object";
    static constexpr int64_t kMaxIcons = 6;
    static constexpr float kBurstSeconds = 0.2f;

    enum class StockREsourceSOwner : int32_t { IsBot = 0, Isplayer = 1 };

    std::string imagePrefab;  // template of one flying icon (an image with a layout rectangle)
    engine::Ref<engine::RectTransform> container;        // the HUD's stock area, taken at start
    engine::Ref<engine::RectTransform> frangmentButton;  // target of currencies without a counter, taken at start
    float minRange = -400;
    float maxRange = 400;
    float lerpDuration = 0.3f;
    float DelayBetweenInstances = 0.05f;
    float totalDelay = 0;

    // Delivers the entries in list order, up to the first Xp entry.
    void GainAllStockAnimated(std::vector<StockManager::StockResource> stockResources, StockREsourceSOwner stockOwner);

    // Waits `delay` seconds (at least a frame), then moves `startPos` from where it is to `Endpos` (followed as
    // it moves) over `duration` seconds and runs `onLerpComplete`. A routine of this component.
    engine::Routine LerpRectPosition(engine::Ref<engine::RectTransform> startPos,
                                     engine::Ref<engine::RectTransform> Endpos, float duration, float delay,
                                     std::function<void()> onLerpComplete);

    // Icons in flight.
    size_t FlightsInProgress() const { return flights_.size(); }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    struct Flight {
        uint64_t id = 0;
        engine::Ref<engine::SceneObject> icon;
        engine::Ref<engine::SceneObject> burstTarget;
    };

    // Takes up to `amount` of the type out of the owner's carried stock; returns what was taken.
    int64_t TakeFromStock(ResourceType type, int64_t amount, StockREsourceSOwner owner);
    void Pay(ResourceType type, int64_t amount, StockREsourceSOwner owner);
    void LaunchIcon(const StockManager::StockResource& entry);
    void Arrive(uint64_t id);
    static void Land(const Flight& flight);

    std::vector<Flight> flights_;
    uint64_t nextFlightId_ = 1;
};

}  // namespace gameplay
