#include "core/economy/coins_reward_internet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/flow/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/log/log.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"
#include "engine/net/network_system.h"
#include "engine/storage/preferences.h"
#include "engine/text/escape.h"

namespace gameplay {

namespace {

// These spellings are the names under which values are stored, so changing one,
// "currentTimeMinuts" for example, would make values already on a device read as missing.
constexpr std::string_view kFirstTimeKey = "firstTime";
constexpr std::string_view kSaveTimeKey = "SaveTime";
constexpr std::string_view kFirstDateKey = "firstDate";
constexpr std::string_view kCurrentDateKey = "currentDate";
constexpr std::string_view kCurrentHoursKey = "currentTimeHours";
constexpr std::string_view kCurrentMinutesKey = "currentTimeMinuts";
constexpr std::string_view kCurrentSecondsKey = "currentTimeSecond";
constexpr std::string_view kEndDateKey = "endDate";
constexpr std::string_view kEndHoursKey = "endTimeHours";
constexpr std::string_view kEndMinutesKey = "endTimeMinuts";
constexpr std::string_view kEndSecondsKey = "endTimeSecond";
constexpr std::string_view kInGameTimeKey = "inGameTime";
constexpr std::string_view kRetryKey = "Retry";
constexpr std::string_view kStartDailyKey = "startDaily";
constexpr std::string_view kCurrentDayKey = "currentDay";
constexpr std::string_view kDailyAlertKey = "DailyAlert";
constexpr std::string_view kDailyRewardKey = "DailyReward";
constexpr std::string_view kTotalKeys[] = {"Total0", "Total1", "Total2", "Total"};
constexpr std::string_view kTotalHoursKey = "totalHours";

constexpr std::string_view kNoConnectionMessage = "Error. Check internet connection!";
constexpr double kSecondsPerDay = 86400.0;
// One measurement credits at most this much time away; longer absences count as this long.
constexpr float kMaxCreditedSeconds = static_cast<float>(30 * kSecondsPerDay);
// An answer is adopted only when it agrees with the present as the device knows it, within this much: the
// device's clock, or the last answer of this run plus the monotonic time since it. An
// answer a day or a year ahead (a server or a link gone wrong) would credit its lead and turn every true
// answer after it into one "before the reference point".
constexpr double kAnswerToleranceSeconds = 5 * 60;

engine::Preferences& Prefs() { return engine::Preferences::Current(); }

// Reads back what FormatAnswer writes, since both use kDateFormat. Text in another form gives an
// empty optional instead of a guessed time.
std::optional<engine::DateTime> ParseAnswer(std::string_view text) {
    return engine::DateTime::ParseExact(text, CoinsRewardInternet::kDateFormat);
}

std::string FormatAnswer(const engine::DateTime& time) { return time.Format(CoinsRewardInternet::kDateFormat); }

}  // namespace

// ---- Triggers ----

void CoinsRewardInternet::Init() { sharedInstance = this; }

void CoinsRewardInternet::OnStart() {
    // The counter has to be back before an exchange starts, because Reward subtracts it from the
    // time since the reference point.
    inGameTime = Prefs().GetFloat(kInGameTimeKey, 0.0f);
    // The flag becomes 1 in WriteReferencePoint, not here, so a first start whose request fails
    // asks for a reference point again on the next start. No reachability test is needed on this
    // branch: RequestTime ends at once when there is no network system or address, and a failed
    // request changes nothing.
    if (Prefs().GetInt(kFirstTimeKey) != 1) {
        BeginExchange(Exchange::ReferencePoint);
    } else if (IsNetworkReachable()) {
        BeginExchange(Exchange::Measurement);
    }
}

void CoinsRewardInternet::OnFrame() { inGameTime += engine::Time::DeltaTime(); }

void CoinsRewardInternet::OnApplicationPause(bool paused) {
    if (paused) {
        Prefs().SetInt(kRetryKey, 0);
        Prefs().SetFloat(kInGameTimeKey, inGameTime);
        return;
    }
    // The places that zero the counter zero its key too, so this reload cannot bring back seconds
    // from before a newer reference point. Anything counted in memory since the pause is dropped.
    inGameTime = Prefs().GetFloat(kInGameTimeKey, 0.0f);
    if (!IsNetworkReachable()) engine::Log::Info(kNoConnectionMessage);
}

// The flag is ignored, so losing focus starts a measurement as well as gaining it.
void CoinsRewardInternet::OnApplicationFocus(bool /*focused*/) {
    if (!IsNetworkReachable()) {
        engine::Log::Info(kNoConnectionMessage);
        return;
    }
    engine::Log::Info("CalculTime");
    BeginExchange(Exchange::Measurement);
}

void CoinsRewardInternet::OnApplicationQuit() {
    // Stored before the request goes out, since the answer may not arrive before the process ends.
    // The next start then still has the old reference point together with the seconds played since
    // it.
    Prefs().SetFloat(kInGameTimeKey, inGameTime);
    BeginExchange(Exchange::ReferencePoint);
}

// The handle is not cleared when a routine ends, so a set handle proves nothing by itself and the
// engine is asked whether it still runs. Without a current engine the answer is false.
bool CoinsRewardInternet::IsExchanging() const {
    engine::Engine* current = engine::Engine::CurrentOrNull();
    return exchange_ && current && current->Routines().IsRunning(exchange_);
}

void CoinsRewardInternet::BeginExchange(Exchange exchange) {
    if (IsExchanging()) return;  // the running exchange covers this trigger
    exchange_ = StartRoutine(exchange == Exchange::Measurement ? CalculTime() : SaveTime());
}

// ---- Exchanges ----

engine::Routine CoinsRewardInternet::SaveTime() { return StoreReferencePoint({}); }

engine::Routine CoinsRewardInternet::StoreReferencePoint(std::string fallbackAnswer) {
    std::shared_ptr<TimeAnswer> answer = RequestTime();
    // Named, not a temporary of the co_await expression: g++ 12 mishandles such temporaries that own
    // resources (here the answer's shared count).
    engine::WaitUntil arrived([answer] { return answer->done; });
    co_await std::move(arrived);

    std::optional<engine::DateTime> time = answer->time;
    if (time && IsImplausible(*time)) time.reset();
    if (time) IsBeforeReference(*time);  // only logged: a reference point always follows the present
    if (!time && !fallbackAnswer.empty()) time = ParseAnswer(fallbackAnswer);
    if (!time) co_return;
    ApplyAnswerFields(*time);
    WriteReferencePoint(*time);
}

engine::Routine CoinsRewardInternet::CalculTime() {
    std::shared_ptr<TimeAnswer> answer = RequestTime();
    // Named, not a temporary of the co_await expression: g++ 12 mishandles such temporaries that own
    // resources (here the answer's shared count).
    engine::WaitUntil arrived([answer] { return answer->done; });
    co_await std::move(arrived);

    if (!answer->time || IsImplausible(*answer->time)) co_return;
    const engine::DateTime time = *answer->time;
    ApplyAnswerFields(time);
    if (IsBeforeReference(time)) {
        // The stored reference point is ahead of the present: the game re-anchors on the present, crediting
        // nothing, rather than ignoring every true answer until the present catches up with it.
        WriteReferencePoint(time);
        co_return;
    }

    // The day marker compares the day of the month only.
    endDay = time.DayOfMonth();
    if (endDay < Prefs().GetInt(kCurrentDayKey)) {
        Prefs().SetInt(kDailyAlertKey, 1);
        Prefs().SetInt(kDailyRewardKey, Prefs().GetInt(kDailyRewardKey) + 1);
        Prefs().SetInt(kCurrentDayKey, endDay);
        currentDay = endDay;
    }

    endTimeHours = static_cast<float>(time.Hour());
    endTimeMinuts = static_cast<float>(time.Minute());
    endTimeSecond = static_cast<float>(time.Second());
    endDate = _timeData;
    Prefs().SetFloat(kEndHoursKey, endTimeHours);
    Prefs().SetFloat(kEndMinutesKey, endTimeMinuts);
    Prefs().SetFloat(kEndSecondsKey, endTimeSecond);
    Prefs().SetString(kEndDateKey, endDate);

    measurementAnswer_ = endDate;
    Reward();
}

void CoinsRewardInternet::Reward() {
    engine::Preferences& prefs = Prefs();
    currentTimeHours = prefs.GetFloat(kCurrentHoursKey);
    currentTimeMinuts = prefs.GetFloat(kCurrentMinutesKey);
    currentTimeSecond = prefs.GetFloat(kCurrentSecondsKey);
    endTimeHours = prefs.GetFloat(kEndHoursKey);
    endTimeMinuts = prefs.GetFloat(kEndMinutesKey);
    endTimeSecond = prefs.GetFloat(kEndSecondsKey);
    currentDate = prefs.GetString(kCurrentDateKey);
    endDate = prefs.GetString(kEndDateKey);
    const std::string firstDate = prefs.GetString(kFirstDateKey);

    // Clock-time difference, blind to the dates; kept for reference only.
    TotalTimeHours = endTimeHours - currentTimeHours;
    // Only the hours wrap past midnight; negative minutes and seconds are settled by the sum. From
    // 23:50:10 to 00:10:05 the parts are -23 + 24 = 1 hour, -40 minutes and -5 seconds, so Total
    // is 3600 - 2400 - 5 = 1195 seconds.
    if (TotalTimeHours < 0) TotalTimeHours += 24;
    TotalTimeMinuts = endTimeMinuts - currentTimeMinuts;
    TotalTimeSecond = endTimeSecond - currentTimeSecond;
    Total = TotalTimeHours * 3600 + 60 * TotalTimeMinuts + TotalTimeSecond;
    for (std::string_view key : kTotalKeys) prefs.SetFloat(key, Total);
    prefs.SetFloat(kTotalHoursKey, TotalTimeHours);

    StartRoutine(WaitForGameManager());

    // Before the first reference point exists these texts are empty; nothing is credited then, and
    // SaveAfterReward below goes on to store that first point.
    if (!currentDate.empty() && !endDate.empty() && !firstDate.empty()) {
        const std::optional<engine::DateTime> reference = ParseAnswer(currentDate);
        const std::optional<engine::DateTime> end = ParseAnswer(endDate);
        const std::optional<engine::DateTime> first = ParseAnswer(firstDate);
        if (reference && end && first) {
            // With a reference at 10:00:00, an end at 12:30:00 the same day and 600 seconds
            // played, this is 9000 - 600 = 8400 seconds. A play counter larger than the elapsed
            // time gives a negative value, which the clamp below turns into 0.
            const float away = static_cast<float>(end->SecondsSince(*reference)) - inGameTime;
            const float days = static_cast<float>(end->SecondsSince(*first) / kSecondsPerDay);
            prefs.SetFloat(kTimeSincePausedKey, std::clamp(away, 0.0f, kMaxCreditedSeconds));
            // Whole 24-hour spans are counted, not calendar dates: 42 hours after the first answer
            // is 1.75 days and is stored as 1, although two midnights may have passed.
            prefs.SetInt(kDaysSinceInstallKey, static_cast<int32_t>(std::floor(days)));
            prefs.Save();
            // Subscribers run before SaveAfterReward, so during the event the play counter and the
            // reference point are still those of the absence just measured.
            OnCalculationFinshed.Raise();
        } else {
            engine::Log::Warning("CoinsRewardInternet: a stored date does not read as " + std::string(kDateFormat) +
                                 "; no time away was credited.");
        }
    }
    SaveAfterReward();
}

void CoinsRewardInternet::SaveAfterReward() {
    inGameTime = 0;
    Prefs().SetFloat(kInGameTimeKey, 0.0f);
    Prefs().Save();
    // The new handle replaces that of the measurement, which is still on its way out, so
    // IsExchanging goes on to track the follow-up request. Taking the fallback with std::exchange
    // empties the member, and a later call cannot reuse an old measurement's answer.
    exchange_ = StartRoutine(StoreReferencePoint(std::exchange(measurementAnswer_, {})));
}

// Overwrites the date unconditionally, while WriteReferencePoint fills it just when empty. The
// text must be in kDateFormat, or Reward cannot parse it and credits nothing.
void CoinsRewardInternet::SaveFirstDateString(const std::string& date) { Prefs().SetString(kFirstDateKey, date); }

engine::Routine CoinsRewardInternet::WaitForGameManager() {
    co_await engine::WaitUntil([] { return GameManager::InstanceOrNull() != nullptr; });
}

// ---- Helpers ----

std::shared_ptr<CoinsRewardInternet::TimeAnswer> CoinsRewardInternet::RequestTime() {
    auto answer = std::make_shared<TimeAnswer>();
    engine::NetworkSystem* network = engine::NetworkSystem::Find();
    const std::string url = Endpoint();
    if (!network || url.empty()) {
        answer->done = true;  // offline: fails like a refused request
        return answer;
    }
    engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = requestTimeoutSeconds;
    request.connectTimeoutSeconds = requestTimeoutSeconds;
    // The first address is the player's setting; where the service sends the game on is held to the rule.
    request.redirectRule = engine::kSecureOrLoopback;
    // The callback holds only the shared answer, never this component, which may be gone when it runs.
    network->Http().Send(std::move(request), [answer](const engine::HttpResponse& response) {
        answer->done = true;
        if (!response.Succeeded()) {
            std::string reason = response.error.empty() ? std::string("no answer") : response.error;
            if (response.code != 0 && response.status != engine::HttpStatus::HttpError)
                reason += " (HTTP " + std::to_string(response.code) + ")";
            engine::Log::Warning("CoinsRewardInternet: the time service request failed: " +
                                 engine::EscapeControls(reason));
            return;
        }
        answer->time = ParseAnswer(response.body);
        if (!answer->time) {
            engine::Log::Warning("CoinsRewardInternet: the time service answered " +
                                 engine::QuoteOutside(response.body.substr(0, 64)) + ", not " +
                                 std::string(kDateFormat) + "; the answer was ignored.");
        }
    });
    return answer;
}

std::string CoinsRewardInternet::Endpoint() const {
    if (!_url.empty()) return _url;
    const engine::NetworkSystem* network = engine::NetworkSystem::Find();
    if (!network || network->TimeServiceUrl().empty()) return {};
    // Base and path are joined as they stand. The path begins with a slash, so the base should not
    // end with one.
    return network->TimeServiceUrl() + std::string(kTimeServicePath);
}

bool CoinsRewardInternet::IsNetworkReachable() const {
    const engine::NetworkSystem* network = engine::NetworkSystem::Find();
    return network && network->IsReachable();
}

bool CoinsRewardInternet::IsBeforeReference(const engine::DateTime& answer) const {
    const std::optional<engine::DateTime> reference = ParseAnswer(Prefs().GetString(kCurrentDateKey));
    if (!reference || answer >= *reference) return false;
    engine::Log::Warning("CoinsRewardInternet: the time service answered " + FormatAnswer(answer) +
                         ", before the reference point " + FormatAnswer(*reference) +
                         "; the reference point is set anew.");
    return true;
}

bool CoinsRewardInternet::IsImplausible(const engine::DateTime& answer) const {
    engine::Engine* current = engine::Engine::CurrentOrNull();
    if (!current) return false;
    const engine::Clock& clock = current->GetClock();
    const int64_t nowMillis = clock.UnixMillis();
    const engine::DateTime device =
        engine::DateTime::LocalFromUnixMilliseconds(nowMillis, clock.UtcOffsetSeconds(nowMillis / 1000));
    auto close = [&answer](const engine::DateTime& present) {
        return std::abs(answer.SecondsSince(present)) <= kAnswerToleranceSeconds;
    };
    // Either view will do: the device's clock may have been set by hand, and the monotonic clock stands still
    // while the device sleeps; an answer that neither confirms is not the present.
    std::string views = "the device clock says " + FormatAnswer(device);
    if (close(device)) return false;
    if (anchor_) {
        const engine::DateTime sinceAnswer = anchor_->answer.AddSeconds(clock.Seconds() - anchor_->monotonicSeconds);
        if (close(sinceAnswer)) return false;
        views += ", the time since the last answer " + FormatAnswer(sinceAnswer);
    }
    engine::Log::Warning("CoinsRewardInternet: the time service answered " + FormatAnswer(answer) + ", but " + views +
                         " (more than " + std::to_string(static_cast<int>(kAnswerToleranceSeconds)) +
                         " s apart); the answer was ignored.");
    return true;
}

void CoinsRewardInternet::ApplyAnswerFields(const engine::DateTime& answer) {
    if (engine::Engine* current = engine::Engine::CurrentOrNull()) {
        anchor_ = Anchor{answer, current->GetClock().Seconds()};
    }
    _timeData = FormatAnswer(answer);
    const size_t dash = _timeData.find('-');
    _currentDate = _timeData.substr(0, dash);
    _currentTime = _timeData.substr(dash + 1);
}

// ApplyAnswerFields must have run for the same answer, because the texts stored here come from
// _timeData while the numbers come from the argument.
void CoinsRewardInternet::WriteReferencePoint(const engine::DateTime& answer) {
    engine::Preferences& prefs = Prefs();
    // Written once and then kept, since the days since install are counted from it.
    if (prefs.GetString(kFirstDateKey).empty()) {
        prefs.SetString(kFirstDateKey, _timeData);
        engine::Log::Info("SavedFirstDate");
    }
    startDaily = prefs.GetInt(kStartDailyKey);
    // Seeds the day marker a single time; later reference points leave it to CalculTime.
    if (startDaily == 0) {
        currentDay = answer.DayOfMonth();
        startDaily = 1;
        prefs.SetInt(kCurrentDayKey, currentDay);
        prefs.SetInt(kStartDailyKey, startDaily);
    }
    currentTimeHours = static_cast<float>(answer.Hour());
    currentTimeMinuts = static_cast<float>(answer.Minute());
    currentTimeSecond = static_cast<float>(answer.Second());
    currentDate = _timeData;
    prefs.SetFloat(kCurrentHoursKey, currentTimeHours);
    prefs.SetFloat(kCurrentMinutesKey, currentTimeMinuts);
    prefs.SetFloat(kCurrentSecondsKey, currentTimeSecond);
    prefs.SetString(kCurrentDateKey, currentDate);
    prefs.SetInt(kFirstTimeKey, 1);
    prefs.SetInt(kSaveTimeKey, 1);
    // The play counter counts from the reference point.
    inGameTime = 0;
    // The zeroed counter goes out in the same flush as the new reference point, as the two
    // describe one moment.
    prefs.SetFloat(kInGameTimeKey, 0.0f);
    prefs.Save();
}

}  // namespace gameplay
