#pragma once
// Offline time. Measures the time spent away from the game against the web time service rather than the
// device clock, and publishes it in the preference keys "TimeSincePaused" (seconds) and "DaysSinceInstall"
// (whole days since the first answer), then raises OnCalculationFinshed; farms, offer timers and timed
// respawns subscribe in their start steps and read the keys when it fires.
//
// A reference point is the service's time stored under "currentDate" (with its time fields); `inGameTime`
// counts the seconds played since it and survives pauses through its key. A measurement fetches the time
// again, credits (now - reference) - inGameTime, never below 0 nor above 30 days, and then stores a fresh
// reference point; storing a reference point resets the play counter.
//
// Triggers: the start step (a reference point on the first start, a measurement afterwards when the network
// is reachable), every focus change (a measurement) and quit (a reference point). At most one exchange with
// the service runs at a time: a measurement together with the reference point stored after it, or a reference
// point alone. A trigger that arrives while one runs is absorbed by it, since that one already measures up to
// the present or renews the reference; so a launch, which both starts and gains focus, credits the time away
// once.
//
// Answers are texts "dd/MM/yyyy-HH:mm:ss". A failed request (warned with its reason), an answer that does
// not parse, or an answer more than five minutes away from the present as the device knows it (both its
// clock and the last answer of this run plus the monotonic time since it) changes nothing. An
// answer earlier than the stored reference point credits nothing and becomes the new reference point. When
// the reference point that follows a measurement cannot be fetched, the measurement's own answer becomes the
// reference point, so the same time away is never credited twice. Redirects of the service are followed only
// to https or to plain http on loopback.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/text/date_time.h"
#include "library/behaviour_singleton.h"

namespace gameplay {

class CoinsRewardInternet : public studio::BehaviourSingleton<CoinsRewardInternet> {
public:
    static constexpr std::string_view kTypeName = "CoinsRewardInternet";
    // Appended to the network system's time-service base address when `_url` is left empty.
    static constexpr std::string_view kTimeServicePath = "/_functions/Datetxt";
    static constexpr std::string_view kDateFormat = "dd/MM/yyyy-HH:mm:ss";
    static constexpr std::string_view kTimeSincePausedKey = "TimeSincePaused";
    static constexpr std::string_view kDaysSinceInstallKey = "DaysSinceInstall";
    static constexpr double kDefaultRequestTimeoutSeconds = 10.0;

    // Raised after "TimeSincePaused" and "DaysSinceInstall" are stored and flushed.
    engine::Event<> OnCalculationFinshed;
    static inline engine::Ref<CoinsRewardInternet> sharedInstance;

    // The web time endpoint; when empty, the network system's time-service base followed by kTimeServicePath,
    // and no request at all when that base is empty too (offline).
    std::string _url;
    std::string _timeData;
    std::string _currentTime;
    std::string _currentDate;
    int32_t popup = 0;
    int32_t startDaily = 0;
    int32_t currentDay = 0;
    int32_t endDay = 0;
    float currentTimeHours = 0;
    float currentTimeMinuts = 0;
    float currentTimeSecond = 0;
    std::string currentDate;
    float currentTimeTotal = 0;
    float endTimeHours = 0;
    float endTimeMinuts = 0;
    float endTimeSecond = 0;
    std::string endDate;
    float endTimeTotal = 0;
    float TotalTimeHours = 0;
    float TotalTimeMinuts = 0;
    float TotalTimeSecond = 0;
    float Total = 0;
    float inGameTime = 0;  // seconds played since the last reference point
    double requestTimeoutSeconds = kDefaultRequestTimeoutSeconds;

    // Stores a reference point from a fresh answer of the service.
    engine::Routine SaveTime();
    // Fetches the time, updates the day marker and the end fields, then runs Reward.
    engine::Routine CalculTime();
    // Computes the time away from the stored reference and end fields, publishes it, then SaveAfterReward.
    void Reward();
    // Resets the play counter and renews the reference point, as the tail of the running measurement.
    void SaveAfterReward();
    void SaveFirstDateString(const std::string& date);

    // True while a measurement or a reference point is being fetched and stored.
    bool IsExchanging() const;

protected:
    void Init() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    enum class Exchange { ReferencePoint, Measurement };

    // One request to the time service; `time` is set when it succeeded with a well-formed answer.
    struct TimeAnswer {
        bool done = false;
        std::optional<engine::DateTime> time;
    };

    // The last answer taken in this run, with the monotonic time it was taken at.
    struct Anchor {
        engine::DateTime answer;
        double monotonicSeconds = 0;
    };
    std::optional<Anchor> anchor_;

    // The answer of the measurement being completed, kept for SaveAfterReward's fallback.
    std::string measurementAnswer_;
    engine::RoutineHandle exchange_;

    void BeginExchange(Exchange exchange);
    engine::Routine StoreReferencePoint(std::string fallbackAnswer);
    engine::Routine WaitForGameManager();
    std::shared_ptr<TimeAnswer> RequestTime();
    std::string Endpoint() const;
    bool IsNetworkReachable() const;
    // True when `answer` is before the stored reference point (logged); such an answer re-anchors.
    bool IsBeforeReference(const engine::DateTime& answer) const;
    // True when `answer` is further than the tolerance from the present as the device knows it (logged).
    bool IsImplausible(const engine::DateTime& answer) const;
    void ApplyAnswerFields(const engine::DateTime& answer);
    void WriteReferencePoint(const engine::DateTime& answer);
};

}  // namespace gameplay
