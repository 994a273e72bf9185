#pragma once
// A mini-bot's cargo and carried stock with their gauges. The cargo runs from 0 to the kind's capacity (the
// shared record of its kind); the stock is kept as the spider's is (CarriedStock), in the bot's own slots.
//
// The gauge bounces on every refresh and always comes back to the scale it had when the bot started, however
// close together the refreshes come.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bots/minib_bot_property.h"
#include "core/player/carried_stock.h"
#include "core/player/stock_resource.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/vector3.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace gameplay {

class UICollectEffect;

class MiniBotProperties : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "MiniBotProperties";
    static constexpr float kGaugeBounce = 1.2f;
    static constexpr float kGaugeBounceSeconds = 0.2f;

    float currentCargo = 0;
    engine::Ref<engine::Text> currentCargoText;
    engine::Ref<engine::Slider> cargoSlider;
    engine::Ref<engine::Image> cargoFill;  // the gauge's fill, showing one of the two sprites
    std::string cargoFillNormal = "CargoFill";
    std::string cargoFillMax = "CargoFillMax";
    std::vector<StockResource> stockResources;
    std::vector<StockResourceUI> stockResourceUI;
    engine::Ref<UICollectEffect> uiCollectEffect;
    std::shared_ptr<MinibBotProperty> property = std::make_shared<MinibBotProperty>();

    void AddCargo(float amount);
    void RemoveCargo(float amount);
    void DropCargo();
    // Bounces the gauge, sets its range and value and writes "CARGO (carried/capacity)" in whole units.
    void UpdateCargoSlider();
    bool IsMaxCargo() const { return currentCargo >= MaxCargo(); }
    float GetRemainingCargoCapacity() const { return MaxCargo() - currentCargo; }
    float GetAvailableCargoCount() const { return MaxCargo() - currentCargo; }
    float GetCargoCount() const { return currentCargo; }
    float MaxCargo() const { return property ? property->maxCargo : 0.0f; }
    // The gauge text for `cargo` of `capacity`.
    static std::string CargoText(float cargo, float capacity);

    void AddToStock(ResourceType type, int64_t amount) { Stock().Add(type, amount); }
    void RemoveFromStock(ResourceType type, int64_t amount) { Stock().Remove(type, amount); }
    double StockAvailable(ResourceType type) { return Stock().Available(type); }
    int GetResourceIndexFromType(ResourceType type) { return Stock().IndexOf(type); }
    StockResource CreateStockResource(ResourceType type) { return Stock().Create(type); }
    void UpdateUI() { Stock().UpdateUI(); }
    void LoseAllStock() { Stock().LoseAll(); }
    // Flies the whole stock into the wallet. The effect takes each amount out of the stock when its icons
    // leave, so what the bot picks up while they fly stays carried.
    void GainAllStock();

protected:
    void OnStart() override;

private:
    CarriedStock Stock() { return CarriedStock(stockResources, stockResourceUI); }
    void SetFill(bool full);

    std::optional<engine::Vector3> gaugeRestScale_;
};

}  // namespace gameplay
