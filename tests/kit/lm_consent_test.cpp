// The consent steps on the whole kit: the remote order, the country from a local geolocation server, the
// kit's popup pressed through the click dispatcher, the consent service, and what is stored and reported.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "engine/services/consent_service.h"
#include "engine/services/tracking_prompt_service.h"
#include "engine/storage/files.h"
#include "kit/lm_att_manager.h"
#include "kit/lm_gdpr_manager.h"
#include "kit/lm_localisation_utils.h"
#include "kit/lm_platform_att.h"
#include "kit/lm_singleton.h"
#include "kit/lm_settings_store.h"
#include "kit/lm_user_consent.h"
#include "tests/kit/kit_fixture.h"
#include "tests/kit/kit_http_server.h"

using namespace kit;

namespace {

// Answers no inside the call itself, so a case that installs it and still ends with consent shows
// that the kit did not take its answer from this prompt.
class DenyingPrompt final : public engine::TrackingPromptService {
public:
    void RequestAuthorization(std::function<void(bool)> done) override { done(false); }
};

// Calls back at once with the same fixed answer. The first callback argument is true even in the
// failing case, so the kit learns of the failure from the answer's error fields alone.
class ScriptedConsent final : public engine::ConsentService {
public:
    explicit ScriptedConsent(engine::ConsentAnswer answer) : answer_(std::move(answer)) {}
    void RequestConsent(bool, std::function<void(bool, engine::ConsentAnswer)> done) override { done(true, answer_); }

private:
    engine::ConsentAnswer answer_;
};

// Refuses like the prompt above but counts its calls, so a test can tell a prompt that was skipped
// from one that was asked.
class CountingPrompt final : public engine::TrackingPromptService {
public:
    void RequestAuthorization(std::function<void(bool)> done) override {
        ++requests;
        done(false);
    }
    int requests = 0;
};

class ConsentFront : public kittest::KitFixture {};

enum class Player { None, Accepts, Refuses };
// Offline installs no consent service, Partial installs one that refuses analytics, and Fails
// installs one whose answer carries an error code.
enum class Service { Offline, Partial, Fails };

// One launch: what the kit finds at the start, what the player does, and what must be shown,
// stored, reported and logged. The rows below fill it by position, so a field added in the middle
// shifts the values after it.
struct ConsentCase {
    const char* name;
    const char* remote;
    const char* country;  // the geolocation answer's country; empty: the server fails
    const char* region;
    // Empty means no earlier answer, which is different from 0: a stored refusal is asked again.
    std::optional<int> storedBefore;  // "hasGdprConsent" of an answer stored before this launch
    bool trackingAuthorised;
    Service service;
    bool popupShown;
    Player player;
    // "isGdrpAnswered", "hasGdprConsent", "hasGdprAnalyticsConsent" after the launch; none: absent.
    std::optional<int> answered, consent, analytics;
    bool resultTargeted;
    const char* firstStep;
    const char* logLine;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the struct's raw bytes.
void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

class ConsentOrder : public kittest::KitFixture, public ::testing::WithParamInterface<ConsentCase> {
protected:
    // Keeps an absent key apart from a stored 0, since "never asked" and "refused" are different
    // outcomes here.
    std::optional<int> Key(const char* key) { return Prefs().HasKey(key) ? std::optional<int>(Prefs().GetInt(key)) : std::nullopt; }
    // A missing event file reads as empty text, so the searches in the test fail as ordinary
    // checks.
    std::string EventsLog() { return engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or(""); }
};

// Whatever the launch reads (remote file, server reply, deployment, services, stored keys) and
// whatever watches it (subscription, log capture) is set up before BuildKit, because the consent
// steps run from there on.
TEST_P(ConsentOrder, AsksInTheRemoteOrderStoresOnlyGivenAnswersAndCompletesOnce) {
    const ConsentCase& c = GetParam();
    AnswerConsentByHand();
    engine::FileStore(engine::DataFolder(DataPath())).WriteTextAtomic("remote_config.json", c.remote);
    kittest::KitHttpServer geo;
    // Looks at the first character: an empty country makes the server answer with status 500,
    // which plays the unknown location.
    if (*c.country)
        geo.Answer({200, std::string(R"({"countryCode":")") + c.country + R"(","region":")" + c.region + "\"}"});
    else
        geo.Answer({500, "down", "text/plain"});
    // Starts from the fixture's deployment so that the attribution tokens stay in, then adds the
    // local server's address, which is known only once the server has bound its port.
    engine::Json deployment = ConfiguredDeployment();
    deployment[LocalisationUtils::kSettingsClass] = {{"GeolocationUrl", geo.Url("/json")}, {"AccessKey", "k"}};
    LMSettingsStore::Current().SetDeployment(deployment);
    Eng().AddSystem(std::make_unique<engine::NetworkSystem>());
    if (!c.trackingAuthorised) Eng().Services().Install<engine::TrackingPromptService>(std::make_unique<DenyingPrompt>());
    if (c.service != Service::Offline) {
        engine::ConsentAnswer answer;
        // The other consents keep their defaults, so the Partial case expects a stored consent of
        // 1 beside an analytics consent of 0.
        answer.analytics = false;
        if (c.service == Service::Fails) {
            answer.errorCode = "3";
            answer.errorMessage = "no form";
        }
        Eng().Services().Install<engine::ConsentService>(std::make_unique<ScriptedConsent>(answer));
    }
    if (c.storedBefore) {
        Prefs().SetInt("isGdrpAnswered", 1);
        Prefs().SetInt("hasGdprConsent", *c.storedBefore);
        Prefs().SetInt("hasGdprAnalyticsConsent", *c.storedBefore);
    }
    // Counts completions instead of noting one, so that a second announcement is caught too.
    int completions = 0;
    engine::Subscription s = LMUserConsent::OnComplete().Subscribe([&] { ++completions; });
    engine::LogCapture capture;

    BuildKit();
    // Stops at whichever comes first, the popup or completion without one. The location comes over
    // real HTTP from another thread, hence the longer limit; the result is not checked here
    // because the next line tells the two outcomes apart.
    kittest::FramesUntil(Eng(), [&] { return LMUserConsent::IsComplete() || kittest::Clickable(kittest::kGdprAccept); }, 5.0);
    EXPECT_EQ(kittest::Clickable(kittest::kGdprAccept), c.popupShown);
    // A popup says once which button answers it.
    EXPECT_EQ(capture->Contains("waiting for the consent answer: " + std::string(kittest::kGdprAccept)), c.popupShown);
    // The automatic accepter is off, so a shown popup stays until this click. Cases with
    // Player::None must complete by themselves.
    if (c.player != Player::None) {
        ASSERT_TRUE(engine::ClickDispatcher::Click(c.player == Player::Accepts ? kittest::kGdprAccept : kittest::kGdprRefuse));
        EXPECT_FALSE(kittest::Clickable(kittest::kGdprAccept));  // the popup hides itself
    }
    EXPECT_TRUE(kittest::FramesUntil(Eng(), [] { return LMUserConsent::IsComplete(); }));
    // Leaves 30 more frames for a repeated completion to show up before the count is compared.
    Frames(30);
    EXPECT_EQ(completions, 1);

    EXPECT_EQ(Key("isGdrpAnswered"), c.answered);
    EXPECT_EQ(Key("hasGdprConsent"), c.consent);
    EXPECT_EQ(Key("hasGdprAnalyticsConsent"), c.analytics);
    const std::string log = EventsLog();
    // The result event is expected in each case, even where no key is stored: outside the country
    // list it reports targeted advertising as accepted, and after a failed consent service as
    // refused.
    ASSERT_NE(log.find(R"("id":"GdprResult","value":0.0,"fields":{)"), std::string::npos);
    EXPECT_NE(log.find(R"("AnalyticsAccepted":)"), std::string::npos);
    EXPECT_NE(log.find(std::string("\"TargetedAdvertisingAccepted\":") + (c.resultTargeted ? "true" : "false")), std::string::npos);

    // Collects the start messages of the two steps in log order, so the front entry is the step
    // that began first. With GdprBeforeAtt set to 0 that is "[LM ATTPrePopup] [", otherwise "[LM
    // GDPR] [".
    std::vector<std::string> steps;
    for (const std::string& m : capture->Messages())
        for (const char* step : {"[LM GDPR] [", "[LM ATTPrePopup] ["})
            if (m.find(step) != std::string::npos && m.find("Initialization started") != std::string::npos) steps.push_back(step);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), std::string("[LM ") + c.firstStep + "] [");
    const auto messages = capture->Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& m) { return m.find(c.logLine) != std::string::npos; }))
        << c.logLine;
}

// Default-constructed and so empty; it reads better in the rows than {} for a key that must not
// exist.
const std::optional<int> kAbsent;

// Each row becomes a test named by its first field, so names must be unique and made of letters
// and digits. As an example, GdprType 2 with the Partial service shows no popup and stores 1, 1
// and 0, while the same setting with the Fails service stores nothing and reports a refusal.
INSTANTIATE_TEST_SUITE_P(
    Launches, ConsentOrder,
    ::testing::Values(
        ConsentCase{"FranceAcceptsWithDataProtectionFirst", "{}", "FR", "IDF", {}, true, Service::Offline, true,
                    Player::Accepts, 1, 1, 1, true, "GDPR", "Localisation found : {FR ; IDF}"},
        ConsentCase{"FranceRefusesOnAFlexiblePopup", R"({"GdprDisplay": 1})", "FR", "", {}, true, Service::Offline, true,
                    Player::Refuses, 1, 0, 0, false, "GDPR", "   - Is Targeted Advertising Accepted ? : False"},
        ConsentCase{"AStoredAcceptanceShowsNoPopup", "{}", "FR", "", 1, true, Service::Offline, false, Player::None, 1, 1, 1,
                    true, "GDPR", "GDPR already responded - Accepted "},
        ConsentCase{"AStoredRefusalIsAskedAgain", "{}", "DE", "", 0, true, Service::Offline, true, Player::Accepts, 1, 1, 1,
                    true, "GDPR", "Localisation found : {DE ; }"},
        ConsentCase{"OutsideTheListNothingIsAskedOrStored", "{}", "US", "NY", {}, true, Service::Offline, false, Player::None,
                    kAbsent, kAbsent, kAbsent, true, "GDPR", "No need for GDPR"},
        ConsentCase{"TheCountryAnswerIsLoggedEscaped", "{}", "US\\n[critical] forged\\u001b[2J", "NY", {}, true,
                    Service::Offline, false, Player::None, kAbsent, kAbsent, kAbsent, true, "GDPR",
                    "Localisation found : {US\\n[critical] forged\\x1b[2J ; NY}"},
        ConsentCase{"AnUnknownLocationIsAsked", "{}", "", "", {}, true, Service::Offline, true, Player::Accepts, 1, 1, 1, true,
                    "GDPR", "Couldn't retrieve localisation code !"},
        // The tracking step needs no prompt on this platform: it answers yes at once, even where the platform's
        // prompt would refuse, so the privacy popup that follows it is shown.
        ConsentCase{"TrackingFirstAnswersAtOnceWithoutAPrompt", R"({"GdprBeforeAtt": 0})", "FR", "", {}, false,
                    Service::Offline, true, Player::Accepts, 1, 1, 1, true, "ATTPrePopup",
                    "Current platform : Android - No need for ATT"},
        ConsentCase{"TrackingFirstWithTheAskAnywaySwitch", R"({"GdprBeforeAtt": 0, "GdprIfAttRefused": 1})", "FR", "", {},
                    false, Service::Offline, true, Player::Accepts, 1, 1, 1, true, "ATTPrePopup",
                    "Localisation found : {FR ; }"},
        ConsentCase{"TheConsentServiceAnswers", R"({"GdprType": 2})", "FR", "", {}, true, Service::Partial, false,
                    Player::None, 1, 1, 0, true, "GDPR", "GDPPR config is set to 2 = No Custom GDPR"},
        ConsentCase{"AFailedConsentServiceRefusesForTheSessionOnly", R"({"GdprType": 2})", "FR", "", {}, true,
                    Service::Fails, false, Player::None, kAbsent, kAbsent, kAbsent, false, "GDPR", "Error 3 : no form"},
        ConsentCase{"AnOutOfRangeTemplateShowsTheFirst", R"({"GdprDisplay": 7})", "FR", "", {}, true, Service::Offline, true,
                    Player::Accepts, 1, 1, 1, true, "GDPR", "No GDPR popup template 7 : the first one is shown"}),
    [](const auto& info) { return std::string(info.param.name); });

// The consent front reads what the steps keep: full consent needs the tracking answer as well as every privacy
// answer; a request to show the tracking prompt again reaches the platform's prompt.
TEST_F(ConsentFront, ReadsTheStepsAnswersAndAsksThePromptAgain) {
    // The service container takes ownership of the prompt; the raw pointer is kept to read the
    // counter afterwards. The fixture's accepter is still on and answers a popup if one appears.
    auto prompt = std::make_unique<CountingPrompt>();
    CountingPrompt* counted = prompt.get();
    Eng().Services().Install<engine::TrackingPromptService>(std::move(prompt));
    BuildKit();
    ASSERT_TRUE(kittest::FramesUntil(Eng(), [] { return LMUserConsent::IsComplete(); }, 5.0));
    EXPECT_EQ(counted->requests, 0);  // answered without the prompt
    EXPECT_TRUE(LMUserConsent::IsAttCompliant());
    EXPECT_TRUE(LMUserConsent::GdprStatus().IsFullyAccepted());
    EXPECT_TRUE(LMUserConsent::HasFullConsent());
    EXPECT_FALSE(LMUserConsent::IsIABCompliant());

    // Changes the tracking answer alone. The privacy answers are still fully accepted, so the loss
    // of full consent comes from this flag.
    LMSingleton<LMATTManager>::Instance()->isATTCompliant = false;
    EXPECT_FALSE(LMUserConsent::HasFullConsent());

    // Subscribed after the launch has completed, so the count covers just the explicit request
    // below, which must both raise the event and reach the platform's prompt.
    int shown = 0;
    engine::Subscription s = LMSingleton<LMPlatformATT>::Instance()->Show.Subscribe([&] { ++shown; });
    LMUserConsent::ShowATT();
    EXPECT_EQ(counted->requests, 1);
    EXPECT_EQ(shown, 1);
    int gdprShown = 0;
    engine::Subscription g = LMSingleton<LMGDPRManager>::Instance()->Events().Show.Subscribe([&] { ++gdprShown; });
    LMUserConsent::ShowGDPR();
    EXPECT_EQ(gdprShown, 1);
}

}  // namespace
