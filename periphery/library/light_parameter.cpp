/*
 * Each channel of the light runs through the same Channel template, which OnStart and OnFrame
 * build anew around the component's fields. Start checks the list, takes the first pair of values
 * and sets the countdown; Frame blends that pair and moves to the next when the countdown has run
 * out. All progress lives in the component, so the temporary channels carry nothing over between
 * frames.
 */
#include "periphery/library/light_parameter.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/light.h"

namespace studio {
namespace {

// One blended channel of the light, seen through the component's fields.
template <typename V>
struct Channel {
    // The members are filled by position from the braces in OnStart and OnFrame, so their order
    // here must match those lists. References let changes reach the component; only the time is
    // copied.
    bool& on;
    std::vector<V>& values;
    float time;
    // Runs from the channel's time down to zero or slightly below.
    float& countdown;
    V& a;
    V& b;
    // The entry at which the next pair starts, which is also the position of the current b.
    int& index;

    // With three entries the pairs are 0-1, 1-2, 2-0 and then 0-1 again. The list must not be
    // empty, which Start ensures by switching off channels that have too few entries.
    void TakePair() {
        const int last = static_cast<int>(values.size()) - 1;
        a = values[static_cast<std::size_t>(index)];
        if (index >= last) {
            b = values.front();
            index = 0;
        } else {
            b = values[static_cast<std::size_t>(index + 1)];
            ++index;
        }
    }

    // `current` is the light's value at start, `apply` sets it.
    template <typename Apply>
    void Start(bool selectedIsFirst, const V& current, Apply apply, const std::string& lightName,
               const char* noneEnding, const char* oneEnding, const char* channelName) {
        if (!on) return;
        const std::size_t n = values.size();
        // One listed value is enough here, because the light's own value is put in front of it and
        // makes the second. This lengthens the component's own list.
        if (selectedIsFirst && n >= 1) {
            values.insert(values.begin(), current);
        } else if (!selectedIsFirst && n >= 2) {
            apply(values.front());
        } else {
            // With selectedIsFirst an empty list gets the "only one" message, since the light's
            // own value would be the single entry.
            const bool none = !selectedIsFirst && n == 0;
            engine::Log::Error("Lampe (" + lightName + (none ? noneEnding : oneEnding));
            on = false;
            return;
        }
        index = 0;
        TakePair();
        countdown = time;
        if (time <= 0)
            engine::Log::Error("Lampe (" + lightName + ") : the " + channelName +
                               " time is not positive; each frame jumps to the next entry.");
    }

    template <typename Apply>
    void Frame(Apply apply, float dt) {
        if (!on) return;
        // The share of a falls from 1 to 0: with a time of 2 and 0.5 left it is 0.25, so the light
        // is three quarters of the way to b. A time that is not positive skips the division and
        // shows b at once.
        const float share = time > 0 ? engine::mathf::Clamp01(countdown / time) : 0.0f;
        apply(b + (a - b) * share);
        // The pair changes only after a frame that began with the countdown used up, so b is shown
        // exactly before it becomes the new a.
        if (countdown > 0) {
            countdown -= dt;
        } else {
            TakePair();
            countdown = time;
        }
    }
};

}  // namespace

void LightParameter::OnStart() {
    engine::Light* light = GetComponent<engine::Light>();
    lightComponent = light;
    if (!light) {
        engine::Log::Error("LightParameter: " + Owner()->Name() + " has no Light; nothing is blended.");
        // Chained so that no channel stays marked as running without a light.
        modifyColor = modifyIntensity = modifyRange = false;
        return;
    }
    const std::string& name = Owner()->Name();
    Channel<engine::Color>{modifyColor, colors, timeColor, countTimeColor, colorA, colorB, colorIndex}.Start(
        selectedIsFirst, light->GetColor(), [light](const engine::Color& c) { light->SetColor(c); }, name,
        ") : Aucune couleur sélectionnée", ") : Une seule couleur est sélectionnée", "colour");
    Channel<float>{modifyIntensity, intensities, timeIntensity, countTimeIntensity, intensityA, intensityB,
                   intensityIndex}
        .Start(selectedIsFirst, light->Intensity(), [light](float v) { light->SetIntensity(v); }, name,
               ") : Aucune intensité sélectionnée", ") : Une seule intensité est sélectionnée", "intensity");
    Channel<float>{modifyRange, ranges, timeRange, countTimeRange, rangeA, rangeB, rangeIndex}.Start(
        selectedIsFirst, light->Range(), [light](float v) { light->SetRange(v); }, name,
        ") : Aucune range sélectionnée", ") : Une seule range est sélectionnée", "range");
}

void LightParameter::OnFrame() {
    engine::Light* light = lightComponent.Get();
    if (!light) return;
    const float dt = engine::Time::DeltaTime();
    Channel<engine::Color>{modifyColor, colors, timeColor, countTimeColor, colorA, colorB, colorIndex}.Frame(
        [light](const engine::Color& c) { light->SetColor(c); }, dt);
    Channel<float>{modifyIntensity, intensities, timeIntensity, countTimeIntensity, intensityA, intensityB,
                   intensityIndex}
        .Frame([light](float v) { light->SetIntensity(v); }, dt);
    Channel<float>{modifyRange, ranges, timeRange, countTimeRange, rangeA, rangeB, rangeIndex}.Frame(
        [light](float v) { light->SetRange(v); }, dt);
}

}  // namespace studio
