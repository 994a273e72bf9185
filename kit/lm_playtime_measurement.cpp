/*
 * Keeps a running total in the preferences by adding, at each store, the clock time passed since
 * the previous one. The routine, focus loss, pause, quit and requests for the total all go through
 * StoreTime and share lastStored_, so calls close together count a stretch of time once.
 */
#include "kit/lm_playtime_measurement.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/storage/preferences.h"
#include "kit/lm_ltv_measurement.h"

namespace kit {

namespace {
double MonotonicNow() { return engine::Engine::Current().GetClock().Seconds(); }
}  // namespace

void LMPlaytimeMeasurement::OnWake() {
    engine::SceneObject::DontDestroyOnLoad(Owner());
    // Set before the routine starts: its first pass stores without waiting and would otherwise add
    // the whole clock reading.
    lastStored_ = MonotonicNow();
    StartRoutine(StoreEvery10Seconds());
}

engine::Routine LMPlaytimeMeasurement::StoreEvery10Seconds() {
    while (true) {
        StoreTime();
        co_await engine::WaitForSeconds(10.0);
    }
}

std::int64_t LMPlaytimeMeasurement::StoreTime() {
    const double now = MonotonicNow();
    // With 120.5 stored, lastStored_ at 30 and the clock at 40, the total becomes 130.5 and the
    // call returns 131.
    const double seconds = std::abs(now - lastStored_);
    engine::Preferences& prefs = engine::Preferences::Current();
    const double total = LMLTVMeasurement::ParseInvariant(prefs.GetString(PP_TOTAL_PLAYTIME, "0")) + seconds;
    prefs.SetString(PP_TOTAL_PLAYTIME, LMLTVMeasurement::FormatInvariant(total));
    lastStored_ = now;
    return static_cast<std::int64_t>(std::llround(total));
}

void LMPlaytimeMeasurement::OnApplicationFocus(bool focused) {
    // Moves the mark without storing, which drops the time spent away.
    if (focused)
        lastStored_ = MonotonicNow();
    else
        StoreTime();
}

void LMPlaytimeMeasurement::OnApplicationPause(bool paused) {
    if (paused)
        StoreTime();
    else
        lastStored_ = MonotonicNow();
}

}  // namespace kit
