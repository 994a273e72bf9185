/*
 * Runs the root of the module tree: on awake it registers remote defaults, loads the stored ad
 * removals and counts the session; on start it creates the overlays and then initializes.
 * Initialization works out the days since the first and the last connection from dates kept in the
 * preferences. When the core reports itself initialized, it walks the tree and sends the state of
 * its modules. Ad removal lives in one set in memory, fed by stored marks, by calls for this
 * session and by the remote no-ads flag.
 */
#include "kit/lm_core.h"

#include "engine/core/scene_object.h"
#include "kit/lm_date_utils.h"
#include "kit/lm_debug_console_builder.h"
#include "kit/lm_no_internet_popup.h"
#include "kit/lm_update_popup.h"
#include "kit/lm_video_panel.h"

#include <cstdio>
#include <ctime>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "kit/lm_analytics.h"
#include "kit/lm_device_info.h"
#include "kit/lm_core_callbacks.h"
#include "kit/lm_playtime_measurement.h"
#include "kit/lm_remote_config_manager.h"
#include "kit/lm_remote_config_table.h"
#include "kit/lm_singleton.h"

namespace kit {

namespace {
// Local wall-clock time counted as if it were UTC. Formatting and parsing below therefore use the
// UTC functions gmtime_r and timegm; the local-time ones would apply the offset a second time.
std::int64_t LocalSecondsNow() {
    const std::int64_t utc = engine::Time::UnixMillis() / 1000;
    return utc + engine::Engine::Current().GetClock().UtcOffsetSeconds(utc);
}

engine::AnalyticsFields HardwareFields() {
    const DeviceInfo d;
    return {{"Type", d.DeviceType},
            {"Model", d.DeviceModel},
            {"Name", d.DeviceName},
            {"SystemMemory", static_cast<double>(d.SystemMemorySize)},
            {"GraphicsMemory", static_cast<double>(d.GraphicsMemorySize)},
            {"ProcessorCount", static_cast<double>(d.ProcessorCount)},
            {"ProcessorFrequency", static_cast<double>(d.ProcessorFrequency)}};
}
}  // namespace

// The callback set given here must be an LMCoreCallbacks, because RemoveAds and
// RemoveAdsForSession cast Callbacks() to that type unchecked.
LMCore::LMCore() : LMModule(engine::Engine::Current().Services().Get<LMCoreCallbacks>()) {}

LMCore* LMCore::Instance() { return LMSingleton<LMCore>::Instance(); }

// Month first, zero-padded, 24-hour clock: 86400 gives "01/02/1970 00:00:00".
std::string LMCore::FormatInvariant(std::int64_t localSeconds) {
    const std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &tm);
    return buffer;
}

std::optional<std::int64_t> LMCore::ParseInvariant(std::string_view text) {
    int mo, d, y, h, mi, s;
    char tail;
    const std::string t(text);
    // Six conversions mean that the text ends after the seconds; one more character, even a space,
    // fills the tail, makes the count seven and rejects the text.
    if (std::sscanf(t.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &mo, &d, &y, &h, &mi, &s, &tail) != 6) return std::nullopt;
    // The day is checked against 31, not against its month; timegm carries the excess over, so
    // "02/30/2024 00:00:00" reads as 1 March 2024.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    return static_cast<std::int64_t>(timegm(&tm));
}

void LMCore::InitializeCallbacks() {
    LMSingleton<LMPlaytimeMeasurement>::Instance();
    InitWithoutTimer();
    Keep(Callbacks().OnInitialized.Subscribe([this](bool success) { SendAnalytics(success); }));
    if (LMRemoteConfigManager* remote = LMSingleton<LMRemoteConfigManager>::Find())
        Keep(remote->Callbacks().OnInitialized.Subscribe([this](bool) {
            // The empty list stands for all ad kinds. Nothing is stored, so a later run with the
            // flag off is not bound by this removal.
            if (LMRemoteConfigTable::Current().GetBooleanValue(RC_NO_ADS)) RemoveAdsForSession({});
        }));
}

void LMCore::OnModuleStart() {
    CreateOverlays();
    Initialize();
}

// Each overlay is created as a child of the core's own object, and only if none is found, so one
// already present is kept and not doubled.
void LMCore::CreateOverlays() {
    engine::SceneObject& root = *Owner();
    if (!LMSingleton<LMDebugConsoleBuilder>::Find())
        engine::SceneObject::Create("LMDebugConsoleBuilder", &root)->AddComponent<LMDebugConsoleBuilder>();
    if (!LMSingleton<LMNoInternetPopup>::Find())
        engine::SceneObject::Create("LMNoInternetPopup", &root)->AddComponent<LMNoInternetPopup>();
    if (!LMSingleton<LMUpdatePopup>::Find())
        engine::SceneObject::Create("LMUpdatePopup", &root)->AddComponent<LMUpdatePopup>();
    if (!LMSingleton<LMVideoPanel>::Find())
        engine::SceneObject::Create("LMVideoPanel", &root)->AddComponent<LMVideoPanel>();
}

bool LMCore::HasInternetConnection() const {
    LMNoInternetPopup* popup = LMSingleton<LMNoInternetPopup>::Find();
    // Without the popup there is no connectivity check to ask, and the answer is connected.
    return !popup || popup->IsConnected();
}

void LMCore::OnAwake() {
    LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    table.AddDefaultValue(RC_LOG_LEVEL, 0, LMRemoteRange{0, 1});
    table.AddDefaultValue(RC_NO_ADS, 0, LMRemoteRange{0, 1});
    // The keys of the root's overlays (connectivity popup, update popup, debug console).
    table.AddDefaultValue("LMNoInternetPopup", false);
    table.AddDefaultValue("CheckInternetDelayWhenConnected", 60.0, LMRemoteRange{1, 86400});
    table.AddDefaultValue("CheckInternetDelayWhenNotConnected", 30.0, LMRemoteRange{1, 86400});
    const std::string version = Settings()->Text("AppVersion");
    table.AddDefaultValue("LMVersionToBeUpdated", version.empty() ? std::string("1.0") : version);
    table.AddDefaultValue("LMUpdatePopupClosable", 1, LMRemoteRange{0, 1});
    table.AddDefaultValue("DebugMode", 0, LMRemoteRange{0, 1});
    ReadStoredNoAds();
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::int32_t session =
        prefs.HasKey(PP_CURRENT_SESSION_NUMBER) ? prefs.GetInt(PP_CURRENT_SESSION_NUMBER) + 1 : 1;
    // Stored on awake, before initialization, so a run that never completes still counts. A first
    // run gets 1; a stored 4 becomes 5.
    prefs.SetInt(PP_CURRENT_SESSION_NUMBER, session);
    currentSessionNumber_ = session;
}

void LMCore::InitializeModule() {
    engine::Preferences& prefs = engine::Preferences::Current();
    const std::int64_t now = LocalSecondsNow();
    std::int64_t first = now, last = now;
    // Must be read before the date is saved below, since the presence of that key is what marks a
    // later connection.
    isFirstConnection_ = !prefs.HasKey(PP_DATE_FIRST_CO);
    if (isFirstConnection_) {
        prefs.SetString(PP_DATE_FIRST_CO, FormatInvariant(now));
        Log({"Save Date First Connection : " + FormatInvariant(now)});
    } else {
        // A date stored in another shape goes through the kit's own fallback (the device's day-first form).
        auto read = [&prefs](const char* key) { return DateUtils::ConvertInvariant(prefs.GetString(key)); };
        first = read(PP_DATE_FIRST_CO);
        last = read(PP_DATE_LAST_CO);
    }
    // Counts full spans of 24 hours, not calendar days: first at 23:00 and now at 08:00 the next
    // morning is 32400 seconds, which gives 0. On a first connection both counts are 0.
    daysSinceFirst_ = static_cast<std::int32_t>((now - first) / 86400);
    daysSinceLast_ = static_cast<std::int32_t>((now - last) / 86400);
    // Written only after the previous date has been read and used; earlier, the days since the
    // last connection would come out as 0.
    prefs.SetString(PP_DATE_LAST_CO, FormatInvariant(now));
    Log({"Day since first connection : " + std::to_string(daysSinceFirst_)});
    Log({"Day since last connection : " + std::to_string(daysSinceLast_)});
    Log({"Session #: " + std::to_string(currentSessionNumber_)});
    LMAnalytics::NewDesignEvent("HardwareInfo", HardwareFields(), 0);
    // Comes last, so that whatever reacts to the completion finds the day counts set.
    InitializationComplete(true);
}

std::vector<LMModule*> LMCore::GetAllModulesRecursively() {
    std::vector<LMModule*> out;
    // The lambda takes itself as a parameter in order to recurse, and needs the written return
    // type because it calls itself before one could be deduced. A parent is listed before its
    // submodules, so the core is first.
    auto walk = [&out](auto& self, LMModule* m) -> void {
        out.push_back(m);
        for (LMModule* c : m->SubModules()) self(self, c);
    };
    walk(walk, this);
    return out;
}

void LMCore::SendAnalytics(bool) {
    engine::AnalyticsFields fields;
    for (LMModule* m : GetAllModulesRecursively()) {
        const std::string key = m->ModuleInfo().Id + "-" + m->ModuleInfo().Version;
        // Modules sharing an id and version share one field, and the first in tree order sets it.
        // The report is sent whether or not initialization succeeded.
        if (!fields.contains(key)) fields[key] = m->IsInitialized();
    }
    LMAnalytics::NewDesignEvent("SDKLoadComplete", fields, 0);
}

// The presence of a key counts, not its value. Kinds are only added here, so session removals
// already in the set survive.
void LMCore::ReadStoredNoAds() {
    for (LMAdType kind : kAllAdTypes)
        if (engine::Preferences::Current().HasKey(std::string(PP_NO_ADS) + std::string(AdTypeName(kind))))
            noAds_.insert(kind);
}

// Lasting removal: each kind is marked in the preferences as well as in memory, and the event is
// raised once, after the whole list is done.
void LMCore::RemoveAds(std::span<const LMAdType> kinds) {
    if (kinds.empty()) kinds = kAllAdTypes;
    for (LMAdType kind : kinds) {
        engine::Preferences::Current().SetInt(std::string(PP_NO_ADS) + std::string(AdTypeName(kind)), 1);
        noAds_.insert(kind);
        Log({"Ad removed : " + std::string(AdTypeName(kind))});
    }
    static_cast<LMCoreCallbacks&>(Callbacks()).OnAdsRemoved.Raise();
}

void LMCore::RemoveAdsForSession(std::span<const LMAdType> kinds) {
    if (kinds.empty()) {
        Log({"All ads removed for this session !"});
        noAds_.insert(kAllAdTypes.begin(), kAllAdTypes.end());
    }
    // With an empty list the set was filled above and this loop has nothing to do.
    for (LMAdType kind : kinds) {
        noAds_.insert(kind);
        Log({"Ad removed for this session: " + std::string(AdTypeName(kind))});
    }
    static_cast<LMCoreCallbacks&>(Callbacks()).OnAdsRemoved.Raise();
}

// Deletes just the stored marks and raises no event; kinds already in the set stay there, so
// IsNoAd keeps answering true for them while this core lives.
void LMCore::RestoreAds() {
    for (LMAdType kind : kAllAdTypes)
        engine::Preferences::Current().DeleteKey(std::string(PP_NO_ADS) + std::string(AdTypeName(kind)));
}

bool LMCore::IsNoAd(LMAdType kind) {
    // Reading the marks again lets one stored since awake count at once.
    ReadStoredNoAds();
    return noAds_.contains(kind);
}

}  // namespace kit
