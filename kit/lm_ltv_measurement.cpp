/*
 * Keeps a running revenue total as text in the preferences. Adding an amount parses the stored
 * text, saves the new sum and only then raises the event. The event object lives in the engine's
 * services, so its subscriptions go with the current engine.
 */
#include "kit/lm_ltv_measurement.h"

#include <charconv>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/storage/preferences.h"

namespace kit {

namespace {
struct LtvEvents {
    engine::Event<double> onNewRevenueTracked;
};
}  // namespace

double LMLTVMeasurement::ParseInvariant(const std::string& text) {
    double value = 0;
    // The value stays 0 when nothing parses; trailing text is ignored, so "1.5x" reads as 1.5.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string LMLTVMeasurement::FormatInvariant(double value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that parses back to the same double,
    // so saving and reloading loses nothing.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

engine::Event<double>& LMLTVMeasurement::OnNewRevenueTracked() {
    return engine::Engine::Current().Services().Get<LtvEvents>().onNewRevenueTracked;
}

std::string LMLTVMeasurement::GetLtv() { return engine::Preferences::Current().GetString(PP_LTV, "0"); }

double LMLTVMeasurement::GetLtvValue() { return ParseInvariant(GetLtv()); }

void LMLTVMeasurement::AddRevenue(double revenue) {
    const std::string old = GetLtv();
    const std::string stored = FormatInvariant(ParseInvariant(old) + revenue);
    engine::Preferences::Current().SetString(PP_LTV, stored);
    engine::Log::Info("LTV Stored: - Last Stored LTV: " + old + "- Current Revenue tracked: " + FormatInvariant(revenue) +
                      "- New LTV stored: " + stored);
    // Subscribers receive the increment; the total they can read already includes it.
    OnNewRevenueTracked().Raise(revenue);
}

}  // namespace kit
