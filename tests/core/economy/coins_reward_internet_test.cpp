#include "core/economy/coins_reward_internet.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/refusing_port.h"
#include "tests/support/time_server.h"
#include "engine/core/scene_object.h"
#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "engine/storage/preferences.h"
#include "tests/support/game_fixture.h"

using namespace studio;
using namespace gameplay;

namespace {

using namespace std::chrono_literals;

using testsupport::Reply;
using testsupport::TimeServer;
using testsupport::RefusingPort;

class CoinsRewardInternetTest : public testsupport::GameFixture {
protected:
    // The network system joins the engine before any scene is built and points at the local
    // server, so launched components find it ready.
    CoinsRewardInternetTest() {
        network_ = &Eng().AddSystem(std::make_unique<engine::NetworkSystem>());
        network_->SetTimeServiceUrl(server_.BaseUrl());
    }

    // One launch of the game: a fresh scene holding the component; counts the credits it announces.
    CoinsRewardInternet& Launch() {
        Build([] { engine::SceneObject::Create("OfflineTime")->AddComponent<CoinsRewardInternet>(); }, ++scene_);
        CoinsRewardInternet* offline = CoinsRewardInternet::InstanceOrNull();
        // Set after the component is built and before the frames of Settle; a test that needs a
        // shorter limit overwrites it right after Launch.
        offline->requestTimeoutSeconds = 2.0;
        // Counted per launch, so a credit from an earlier launch does not show up in later checks.
        credits_ = 0;
        subscription_ = offline->OnCalculationFinshed.Subscribe([this] { ++credits_; });
        return *offline;
    }

    // Runs frames of `delta` seconds until nothing is exchanged with the service any more (at most ~4 s).
    void Settle(double delta = 0.0) {
        for (int i = 0; i < 4000; ++i) {
            // A frame runs before the question, so an exchange that starts in that frame is seen.
            // A delta of 0 lets real time pass without adding play time.
            Frames(1, delta);
            if (!CoinsRewardInternet::InstanceOrNull()->IsExchanging()) return;
            std::this_thread::sleep_for(1ms);
        }
        ADD_FAILURE() << "the exchange with the time service did not end";
    }

    // A stored reference point, as an earlier launch would have left it.
    void SeedReference(const std::string& first, const std::string& reference, float played) {
        testsupport::SeedTimeReference(Prefs(), first, reference, played);
    }

    // The device's clock when the player (re)starts the game.
    void DeviceAt(const std::string& when) { testsupport::SetDeviceClock(Eng(), when); }

    // The next launch, at `when` on both the device and the service, to its end.
    void RelaunchAt(const std::string& when) {
        server_.Answer(when);
        DeviceAt(when);
        ReopenPreferences();
        Launch();
        Settle();
    }

    // Returns the raw text on disk, which lets a test compare the whole file before and after a
    // launch.
    std::string PreferencesFile() const {
        std::ifstream in(DataPath() / engine::Preferences::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TimeServer server_;
    engine::NetworkSystem* network_ = nullptr;
    int credits_ = 0;

private:
    engine::Subscription subscription_;
    int scene_ = 0;
};

// First start stores the reference point; 600 s of play and a pause later, the next launch (start and focus
// both trigger) credits the time away once and takes the service's next answer as the new reference point.
TEST_F(CoinsRewardInternetTest, CreditsTheTimeAwayOncePerLaunch) {
    engine::LogCapture capture;
    server_.Answer("07/03/2024-18:05:09\n");
    DeviceAt("07/03/2024-18:05:09");
    Launch();
    Settle();
    EXPECT_TRUE(capture->Contains("SavedFirstDate"));
    EXPECT_EQ(Prefs().GetInt("firstTime"), 1);
    EXPECT_EQ(Prefs().GetString("firstDate"), "07/03/2024-18:05:09");
    EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-18:05:09");
    EXPECT_EQ(Prefs().GetFloat("currentTimeHours"), 18.0f);
    EXPECT_EQ(Prefs().GetInt("currentDay"), 7);
    EXPECT_FALSE(Prefs().HasKey("TimeSincePaused"));
    EXPECT_EQ(credits_, 0);

    Frames(2400, 0.25);  // 600 s played
    Eng().NotifyPause(true);
    Frames(1, 0.0);
    EXPECT_EQ(Prefs().GetFloat("inGameTime"), 600.0f);

    server_.Answer({Reply{"07/03/2024-20:05:09"}, Reply{"07/03/2024-20:05:11"}});
    ReopenPreferences();
    DeviceAt("07/03/2024-20:05:09");
    Launch();
    Eng().NotifyFocus(true);
    Settle();

    EXPECT_EQ(credits_, 1);
    EXPECT_EQ(server_.Served(), 2u);  // the measurement and the reference point after it
    EXPECT_EQ(Prefs().GetFloat("TimeSincePaused"), 6600.0f);
    EXPECT_EQ(Prefs().GetFloat("Total"), 7200.0f);
    EXPECT_EQ(Prefs().GetFloat("Total0"), 7200.0f);
    EXPECT_EQ(Prefs().GetFloat("totalHours"), 2.0f);
    EXPECT_EQ(Prefs().GetInt("DaysSinceInstall"), 0);
    EXPECT_EQ(Prefs().GetString("endDate"), "07/03/2024-20:05:09");
    EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-20:05:11");
    EXPECT_EQ(Prefs().GetString("firstDate"), "07/03/2024-18:05:09");
    EXPECT_EQ(Prefs().GetFloat("inGameTime"), 0.0f);
    EXPECT_EQ(CoinsRewardInternet::InstanceOrNull()->inGameTime, 0.0f);
}

TEST_F(CoinsRewardInternetTest, MeasuresAgainstTheStoredReferencePoint) {
    struct Case {
        const char* name;
        const char* first;
        const char* reference;
        const char* answer;
        float played;
        float timeSincePaused;
        float total;
        int daysSinceInstall;
    };
    const Case cases[] = {
        {"over midnight", "06/03/2024-23:59:00", "06/03/2024-23:59:00", "07/03/2024-00:01:00", 30, 90, 120, 0},
        {"a day and an hour", "06/03/2024-10:00:00", "07/03/2024-10:00:00", "07/03/2024-11:00:00", 0, 3600, 3600, 1},
        {"23 hours", "06/03/2024-12:00:00", "07/03/2024-10:00:00", "07/03/2024-11:00:00", 0, 3600, 3600, 0},
        {"played longer than away", "07/03/2024-18:05:09", "07/03/2024-20:05:09", "07/03/2024-20:05:19", 30, 0, 10, 0},
        {"several days", "01/01/2024-00:00:00", "28/02/2024-22:00:00", "01/03/2024-02:00:00", 0, 100800, 14400, 60},
        {"past the credit's bound", "01/01/2024-00:00:00", "01/01/2024-00:00:00", "01/06/2024-00:00:00", 0, 2592000,
         0, 152},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().DeleteAll();
        SeedReference(c.first, c.reference, c.played);
        server_.Answer(c.answer);
        DeviceAt(c.answer);
        Launch();
        Settle();
        EXPECT_EQ(credits_, 1);
        EXPECT_EQ(Prefs().GetFloat("TimeSincePaused"), c.timeSincePaused);
        EXPECT_EQ(Prefs().GetFloat("Total"), c.total);
        EXPECT_EQ(Prefs().GetInt("DaysSinceInstall"), c.daysSinceInstall);
        EXPECT_EQ(Prefs().GetString("currentDate"), c.answer);
    }
}

// The day marker compares the day of the month only: going from the 31st to the 1st moves it back.
TEST_F(CoinsRewardInternetTest, DayMarkerMovingBackRaisesTheDailyFlags) {
    SeedReference("31/03/2024-23:00:00", "31/03/2024-23:00:00", 0);
    Prefs().SetInt("DailyReward", 2);
    server_.Answer("01/04/2024-01:00:00");
    DeviceAt("01/04/2024-01:00:00");
    Launch();
    Settle();
    EXPECT_EQ(Prefs().GetInt("DailyAlert"), 1);
    EXPECT_EQ(Prefs().GetInt("DailyReward"), 3);
    EXPECT_EQ(Prefs().GetInt("currentDay"), 1);
    EXPECT_EQ(Prefs().GetFloat("TimeSincePaused"), 7200.0f);

    server_.Answer("02/04/2024-01:00:00");
    DeviceAt("02/04/2024-01:00:00");
    Launch();
    Settle();
    EXPECT_EQ(Prefs().GetInt("DailyReward"), 3);
    EXPECT_EQ(Prefs().GetInt("currentDay"), 1);  // stored only when it moves back
}

// Each failed request leaves one warning with its reason; answers that do not parse, or lie more than a few
// minutes from the device's clock (one second more than the tolerance is enough), change nothing.
TEST_F(CoinsRewardInternetTest, FailedOrUnusableAnswersChangeNothing) {
    RefusingPort refusing;
    struct Case {
        const char* name;
        Reply reply;
        bool refused = false;
        const char* warning = "";  // the warning's start, when the request failed
    };
    const char* const failed = "CoinsRewardInternet: the time service request failed: ";
    const Case cases[] = {
        {"server error", Reply{"07/03/2024-20:05:09", 500}, false, failed},
        {"refused connection", Reply{"07/03/2024-20:05:09"}, true, failed},
        {"answer past the timeout", Reply{"07/03/2024-20:05:09", 200, 700ms}, false, failed},
        {"other layout", Reply{"07-03-2024 20:05:09"}},
        {"day out of range", Reply{"31/02/2024-20:05:09"}},
        {"trailing text", Reply{"07/03/2024-20:05:09 UTC"}},
        {"empty answer", Reply{""}},
        {"past the tolerance", Reply{"07/03/2024-20:10:10"}},
        {"a day ahead", Reply{"08/03/2024-20:05:09"}},
        {"a year ahead", Reply{"07/03/2025-20:05:09"}},
        {"millennia ahead", Reply{"31/12/9999-23:59:59"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        DeviceAt("07/03/2024-20:05:09");
        Prefs().DeleteAll();
        SeedReference("01/03/2024-08:00:00", "07/03/2024-18:05:09", 12);
        Prefs().SetFloat("TimeSincePaused", 42);
        Prefs().SetInt("DaysSinceInstall", 3);
        ASSERT_TRUE(Prefs().Save());
        const std::string before = PreferencesFile();

        server_.Answer({c.reply});
        network_->SetTimeServiceUrl(c.refused ? refusing.BaseUrl() : server_.BaseUrl());
        CoinsRewardInternet& offline = Launch();
        offline.requestTimeoutSeconds = 0.2;
        Eng().NotifyFocus(true);
        Settle();

        EXPECT_EQ(credits_, 0);
        EXPECT_FALSE(Prefs().HasUnsavedChanges());
        EXPECT_EQ(PreferencesFile(), before);
        int failures = 0;
        for (const std::string& line : capture->Messages(engine::LogLevel::Warning))
            failures += line.starts_with(failed) ? 1 : 0;
        EXPECT_EQ(failures, *c.warning != '\0' ? 1 : 0);
    }
}

// A reference point stored ahead of the present (by an earlier version, or a server gone wrong) is replaced by
// the next true answer, crediting nothing, so the answers after it measure again.
TEST_F(CoinsRewardInternetTest, AnAnswerBeforeAReferencePointAheadReAnchorsIt) {
    SeedReference("01/03/2024-08:00:00", "07/03/2025-20:00:00", 0);
    server_.Answer("07/03/2024-20:00:00");
    DeviceAt("07/03/2024-20:00:00");
    engine::LogCapture capture;
    Launch();
    Settle();
    EXPECT_EQ(credits_, 0);
    EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-20:00:00");
    EXPECT_TRUE(capture->Contains("CoinsRewardInternet: the time service answered 07/03/2024-20:00:00, before the "
                                  "reference point 07/03/2025-20:00:00; the reference point is set anew."));

    RelaunchAt("07/03/2024-21:00:00");
    EXPECT_EQ(credits_, 1);
    EXPECT_EQ(Prefs().GetFloat("TimeSincePaused"), 3600.0f);
}

// Within one run the last answer plus the monotonic time since it also tells the present: a true answer is
// taken while the device's clock is set a day ahead, an answer that agrees with neither view is not.
TEST_F(CoinsRewardInternetTest, WithinARunTheTimeSinceTheLastAnswerAlsoTellsThePresent) {
    SeedReference("07/03/2024-18:00:00", "07/03/2024-18:00:00", 0);
    server_.Answer({Reply{"07/03/2024-20:00:00"}, Reply{"07/03/2024-20:00:00"}});
    DeviceAt("07/03/2024-20:00:00");
    Launch();
    Settle();
    ASSERT_EQ(credits_, 1);

    Frames(60, 1.0);                  // a minute played
    DeviceAt("08/03/2024-20:01:00");  // and the device's clock set a day ahead meanwhile
    server_.Answer("09/03/2024-20:01:00");
    Eng().NotifyFocus(true);
    Settle();
    EXPECT_EQ(credits_, 1);
    EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-20:00:00");

    server_.Answer({Reply{"07/03/2024-20:01:30"}, Reply{"07/03/2024-20:01:30"}});
    Eng().NotifyFocus(true);
    Settle();
    EXPECT_EQ(credits_, 2);
    EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-20:01:30");
}

// Quitting stores a reference point, which starts the play counter again: the next launch subtracts only what
// was played since then.
TEST_F(CoinsRewardInternetTest, QuittingRestartsThePlayCounterWithTheReferencePoint) {
    SeedReference("07/03/2024-18:00:00", "07/03/2024-18:00:00", 0);
    server_.Answer({Reply{"07/03/2024-18:00:00"}, Reply{"07/03/2024-18:00:00"}});
    DeviceAt("07/03/2024-18:00:00");
    Launch();
    Settle();
    Frames(20, 1.0);  // 20 s played
    server_.Answer("07/03/2024-18:00:20");
    Eng().RequestQuit();
    Frames(1, 0.0);
    Settle();
    EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-18:00:20");
    EXPECT_EQ(Prefs().GetFloat("inGameTime"), 0.0f);

    server_.Answer("07/03/2024-18:00:30");  // 10 s away
    ReopenPreferences();
    Launch();
    Settle();
    EXPECT_EQ(credits_, 1);
    EXPECT_EQ(Prefs().GetFloat("TimeSincePaused"), 10.0f);
}

// An answer far in the future is never adopted, so the true answers after it still measure.
TEST_F(CoinsRewardInternetTest, FarFutureAnswerIsNotAdoptedAsTheReferencePoint) {
    Prefs().DeleteAll();
    server_.Answer("31/12/9999-23:59:59");
    DeviceAt("07/03/2024-18:00:00");
    engine::LogCapture capture;
    Launch();
    Settle();
    EXPECT_FALSE(Prefs().HasKey("currentDate"));
    EXPECT_TRUE(capture->Contains("CoinsRewardInternet: the time service answered 31/12/9999-23:59:59, but the "
                                  "device clock says 07/03/2024-18:00:00 (more than 300 s apart); the answer was "
                                  "ignored."));

    server_.Answer({Reply{"07/03/2024-18:00:00"}, Reply{"07/03/2024-19:00:00"}, Reply{"07/03/2024-19:00:00"}});
    Launch();
    Settle();
    EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-18:00:00");
    DeviceAt("07/03/2024-19:00:00");
    Launch();
    Settle();
    EXPECT_EQ(credits_, 1);
    EXPECT_EQ(Prefs().GetFloat("TimeSincePaused"), 3600.0f);
}

// Offline on the first start (no time service configured, or none answering): nothing is stored, and the
// next start with a network stores a reference point instead of measuring.
TEST_F(CoinsRewardInternetTest, FirstStartOfflineStoresNothing) {
    RefusingPort refusing;
    for (const std::string& offlineBase : {std::string(), refusing.BaseUrl()}) {
        SCOPED_TRACE(offlineBase.empty() ? "no time service" : "refused connection");
        Prefs().DeleteAll();
        network_->SetTimeServiceUrl(offlineBase);
        Launch();
        Eng().NotifyFocus(true);
        Settle();
        for (const char* key : {"firstTime", "SaveTime", "firstDate", "currentDate", "endDate", "startDaily",
                                "TimeSincePaused", "DaysSinceInstall"}) {
            EXPECT_FALSE(Prefs().HasKey(key)) << key;
        }

        network_->SetTimeServiceUrl(server_.BaseUrl());
        server_.Answer("07/03/2024-18:05:09");
        DeviceAt("07/03/2024-18:05:09");
        ReopenPreferences();
        Launch();
        Settle();
        EXPECT_EQ(server_.Served(), 1u);
        EXPECT_EQ(Prefs().GetInt("firstTime"), 1);
        EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-18:05:09");
        EXPECT_FALSE(Prefs().HasKey("endDate"));
        EXPECT_EQ(credits_, 0);
    }
}

// When the reference point after a measurement cannot be fetched, the measurement's answer takes its place,
// so the next launch credits only the time since then.
TEST_F(CoinsRewardInternetTest, FailedReferenceAfterMeasurementFallsBackToTheMeasurement) {
    SeedReference("07/03/2024-18:00:00", "07/03/2024-18:00:00", 0);
    server_.Answer({Reply{"07/03/2024-20:00:00"}, Reply{"", 500}});
    DeviceAt("07/03/2024-20:00:00");
    Launch();
    Settle();
    EXPECT_EQ(Prefs().GetFloat("TimeSincePaused"), 7200.0f);
    EXPECT_EQ(Prefs().GetString("currentDate"), "07/03/2024-20:00:00");

    RelaunchAt("07/03/2024-21:00:00");
    EXPECT_EQ(credits_, 1);
    EXPECT_EQ(Prefs().GetFloat("TimeSincePaused"), 3600.0f);
}

TEST_F(CoinsRewardInternetTest, UnreachableNetworkMeasuresNothing) {
    SeedReference("07/03/2024-18:00:00", "07/03/2024-18:00:00", 0);
    server_.Answer("07/03/2024-20:00:00");
    network_->GetReachability().SetReachable(false);
    engine::LogCapture capture;
    Launch();
    Eng().NotifyFocus(false);
    Frames(5);
    EXPECT_TRUE(capture->Contains("Error. Check internet connection!"));
    EXPECT_FALSE(capture->Contains("CalculTime"));
    // The server has an answer ready, so 0 shows that no request reached it.
    EXPECT_EQ(server_.Served(), 0u);
    EXPECT_EQ(credits_, 0);
}

}  // namespace
