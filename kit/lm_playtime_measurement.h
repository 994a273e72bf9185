#pragma once
// Total play time in the preference key "lm_total_playtime" (seconds as an invariant real), measured on the
// engine's monotonic clock so that a change of the wall clock adds nothing. Stored every 10 s of game time,
// on focus loss, pause and quit; the time away (unfocused or paused) is not counted.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"

namespace kit {

class LMPlaytimeMeasurement : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LMPlaytimeMeasurement";
    static constexpr const char* PP_TOTAL_PLAYTIME = "lm_total_playtime";

    // Adds the time since the last store to the total, stores it and returns it rounded.
    std::int64_t StoreTime();
    std::int64_t GetTotalPlaytime() { return StoreTime(); }

protected:
    void OnWake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { StoreTime(); }

private:
    engine::Routine StoreEvery10Seconds();
    double lastStored_ = 0;  // monotonic seconds
};

}  // namespace kit
