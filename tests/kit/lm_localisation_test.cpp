// The country lookup against a local server, the data-protection country rules and the small kit helpers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "kit/lm_ad_info.h"
#include "kit/lm_date_utils.h"
#include "kit/lm_core.h"
#include "kit/lm_endpoint_policy.h"
#include "kit/lm_localisation_utils.h"
#include "kit/lm_settings_store.h"
#include "kit/lm_version_utils.h"
#include "tests/kit/kit_http_server.h"
#include "tests/support/engine_fixture.h"

using namespace kit;
using testing::HasSubstr;
using testing::Not;

namespace {

// A distinctive text, so a search through the log cannot match it by chance.
constexpr const char* kAccessKey = "acc3ss-k3y-1234";

// Runs the lookup over the real network system against a server on this machine. Deploy must come
// before Lookup, which reads the address, key and timeout from the deployed settings.
class CountryLookup : public testsupport::EngineFixture {
protected:
    CountryLookup() { Eng().AddSystem(std::make_unique<engine::NetworkSystem>()); }
    void Deploy(const std::string& url, double timeout = 5) {
        LMSettingsStore::Current().SetDeployment(
            {{LocalisationUtils::kSettingsClass, {{"GeolocationUrl", url}, {"AccessKey", kAccessKey}, {"TimeoutSeconds", timeout}}}});
    }
    // Runs frames until the callback has come, for at most five seconds. An empty optional means
    // that the callback never came, while a Location without a country means that the lookup ended
    // in failure; the tests therefore assert the optional first.
    std::optional<Location> Lookup() {
        std::optional<Location> answer;
        LocalisationUtils::GetLocalisationCode([&](const Location& l) { answer = l; });
        kittest::FramesUntil(Eng(), [&] { return answer.has_value(); }, 5.0);
        return answer;
    }
    // Searches messages of all levels, not only errors, since the key could also slip out through
    // a request's trace.
    void ExpectNoKeyLogged() {
        for (const std::string& m : capture_->Messages()) EXPECT_THAT(m, Not(HasSubstr(kAccessKey)));
    }
    bool ErrorStartsWith(const std::string& prefix) {
        const auto errors = capture_->Messages(engine::LogLevel::Error);
        // With a start position of 0, rfind can only match at the beginning of the message, which
        // makes this a prefix test.
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& m) { return m.rfind(prefix, 0) == 0; });
    }
    // As a member it is ready before the constructor's body runs, so it covers the whole test.
    engine::LogCapture capture_;
};

TEST_F(CountryLookup, AGoodAnswerGivesTheCountryAndRegionAndTheKeyTravelsOnlyInTheQuery) {
    kittest::KitHttpServer server;
    server.Answer({200, R"({"status":"success","countryCode":"US","region":"CA","city":"x"})"});
    Deploy(server.Url("/json/"));
    const auto location = Lookup();
    ASSERT_TRUE(location);
    EXPECT_EQ(location->countryCode, "US");
    EXPECT_EQ(location->regionCode, "CA");
    const auto seen = server.Seen();
    // Exactly one request: a good answer must not be followed by another.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    // The key is appended as the query to the path exactly as deployed, with its trailing slash
    // kept.
    EXPECT_EQ(seen[0].target, std::string("/json/?key=") + kAccessKey);
    ExpectNoKeyLogged();
}

// One answer that must be refused, given by its status, body and content type.
struct BadAnswer {
    const char* name;
    int status;
    const char* body;
    const char* contentType;
};
void PrintTo(const BadAnswer& b, std::ostream* os) { *os << b.name; }

class CountryLookupFailures : public CountryLookup, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(CountryLookupFailures, AnAnswerThatIsNotTheExpectedJsonGivesAnEmptyLocationAndARedactedError) {
    kittest::KitHttpServer server;
    server.Answer({GetParam().status, GetParam().body, GetParam().contentType});
    Deploy(server.Url("/json"));
    const auto location = Lookup();
    ASSERT_TRUE(location);
    EXPECT_FALSE(location->IsKnown());
    // The region must be empty even where the body holds a usable one, as "IDF" beside the country
    // 33: a partly good answer is dropped as a whole.
    EXPECT_TRUE(location->regionCode.empty());
    EXPECT_TRUE(ErrorStartsWith("An error happened when trying to get country code : "));
    // The error still names the address, but its query is replaced, because that is where the key
    // travels.
    EXPECT_TRUE(capture_->Messages(engine::LogLevel::Error).back().find("?<redacted>") != std::string::npos);
    ExpectNoKeyLogged();
}

// The last row carries a well-formed country with status 403, so it fails on the status alone. The
// second has status 200 and valid JSON but no country code.
INSTANTIATE_TEST_SUITE_P(
    Answers, CountryLookupFailures,
    ::testing::Values(BadAnswer{"HtmlInsteadOfJson", 200, "<html><body>Rate limited</body></html>", "text/html"},
                      BadAnswer{"JsonWithoutTheCountry", 200, R"({"status":"fail","message":"reserved range"})", "application/json"},
                      BadAnswer{"ACountryThatIsNotText", 200, R"({"countryCode":33,"region":"IDF"})", "application/json"},
                      BadAnswer{"AnHttpError", 403, R"({"countryCode":"FR"})", "application/json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountryLookup, AServerThatDoesNotAnswerInTimeGivesAnEmptyLocation) {
    kittest::KitHttpServer server;
    // The body is a good one and only late: it comes after 1.5 seconds against a timeout of 0.3.
    // Lookup itself waits up to five seconds, so the empty answer comes from the lookup's own
    // timeout.
    server.Answer({200, R"({"countryCode":"DE","region":"BE"})", "application/json", std::chrono::milliseconds(1500)});
    Deploy(server.Url("/json"), 0.3);
    const auto location = Lookup();
    ASSERT_TRUE(location);
    EXPECT_FALSE(location->IsKnown());
    EXPECT_TRUE(ErrorStartsWith("An error happened when trying to get country code : "));
    ExpectNoKeyLogged();
}

TEST_F(CountryLookup, PlainHttpBeyondLoopbackIsNeverAsked) {
    Deploy("http://geo.example.com/json");
    const auto location = Lookup();
    ASSERT_TRUE(location);
    EXPECT_FALSE(location->IsKnown());
    // The message gives the rule as the reason, which tells this refusal from a failed connection.
    // The callback is still called, so a caller is not left waiting.
    EXPECT_TRUE(ErrorStartsWith("An error happened when trying to get country code : the geolocation address must use https"));
}

TEST(EndpointPolicy, AllowsHttpsAndLoopbackHttpOnly) {
    EXPECT_TRUE(LMEndpointPolicy::IsAllowed("https://api.example.com/v1"));
    EXPECT_TRUE(LMEndpointPolicy::IsAllowed("http://127.0.0.1:8080/x"));
    EXPECT_TRUE(LMEndpointPolicy::IsAllowed("http://localhost/x"));
    EXPECT_TRUE(LMEndpointPolicy::IsAllowed("http://[::1]:99/"));
    EXPECT_FALSE(LMEndpointPolicy::IsAllowed("http://example.com/"));
    // The host must match as a whole; one that merely begins with the loopback address is another
    // machine.
    EXPECT_FALSE(LMEndpointPolicy::IsAllowed("http://127.0.0.1.evil.com/"));
    // What stands before the @ is user information, so the real host is the name after it.
    EXPECT_FALSE(LMEndpointPolicy::IsAllowed("http://127.0.0.1@evil.com/"));
    EXPECT_FALSE(LMEndpointPolicy::IsAllowed("ftp://127.0.0.1/"));
    // The right scheme is not enough: an address without a host is refused.
    EXPECT_FALSE(LMEndpointPolicy::IsAllowed("https://"));
}

// A country and region with the two answers expected for them, which are independent of each
// other.
struct CountryCase {
    const char* country;
    const char* region;
    bool gdpr;
    bool eea;
};
void PrintTo(const CountryCase& c, std::ostream* os) { *os << c.country << c.region; }

class CountryRules : public ::testing::TestWithParam<CountryCase> {};

TEST_P(CountryRules, TheDataProtectionRuleAndTheEconomicAreaFollowTheirLists) {
    const Location l{GetParam().country, GetParam().region};
    EXPECT_EQ(LocalisationUtils::isGDPRApplied(l), GetParam().gdpr);
    EXPECT_EQ(LocalisationUtils::isEEA(l), GetParam().eea);
}

// The two lists differ: NO and CH are in the area but not under the rule, and US is under the rule
// only with region CA. Codes are matched by case, so "de" is unknown, and an unknown or empty
// country gets false from both.
INSTANTIATE_TEST_SUITE_P(Countries, CountryRules,
                         ::testing::Values(CountryCase{"DE", "", true, true}, CountryCase{"GB", "", true, true},
                                           CountryCase{"NO", "", false, true}, CountryCase{"CH", "", false, true},
                                           CountryCase{"US", "CA", true, false}, CountryCase{"US", "NY", false, false},
                                           CountryCase{"", "", false, false}, CountryCase{"de", "", false, false}),
                         [](const auto& info) {
                             std::string n = std::string(info.param.country) + info.param.region;
                             // GoogleTest does not accept an empty name, so the row without a
                             // country needs one of its own.
                             return n.empty() ? std::string("Empty") : n;
                         });

TEST(KitHelpers, VersionsCompareByNumberOverTheShorterList) {
    // The parts are compared as numbers, 2 against 10; compared as text, "1.2" would come out
    // greater.
    EXPECT_EQ(VersionUtils::CompareVersions("1.2", "1.10"), CompareVersionResult::SecondIsGreater);
    // Only the parts that both versions have are compared, so the extra 5 is ignored.
    EXPECT_EQ(VersionUtils::CompareVersions("1.2", "1.2.5"), CompareVersionResult::Equal);
    EXPECT_EQ(VersionUtils::CompareVersions("2.0", "1.9.9"), CompareVersionResult::FirstIsGreater);
    engine::LogCapture capture;
    // A part that is not a number is logged and gives Equal. Equal can therefore also mean that
    // the comparison failed.
    EXPECT_EQ(VersionUtils::CompareVersions("1.a", "1.2"), CompareVersionResult::Equal);
    EXPECT_TRUE(capture->ContainsPrefix("Error while comparing versions: "));
    EXPECT_EQ(VersionUtils::GetLatest({"1.2", "1.10", "1.9"}), "1.10");
}

TEST(KitHelpers, AnAdsPlacementReadsDefaultWhenEmpty) {
    LMAdInfo ad("unit", "REWARDED", "net", "np", "", "c", 0.5, "exact");
    EXPECT_EQ(ad.Placement(), "default");
    ad.SetPlacement("Chest");
    EXPECT_EQ(ad.Placement(), "Chest");
    // Reset clears the placement, which then reads as the default again, and sets the revenue to
    // 0.
    ad.Reset();
    EXPECT_EQ(ad.Placement(), "default");
    EXPECT_EQ(ad.Revenue, 0);
    // The constructor takes the placement before the creative, while the text prints the creative
    // first. The distinct values would reveal a swap.
    EXPECT_EQ(LMAdInfo("u", "f", "n", "p", "pl", "c", 0.25, "e").ToString(),
              "[AdInfo adUnitIdentifier: u, adFormat: f, networkName: n, networkPlacement: p, creativeIdentifier: c, "
              "placement: pl, revenue: 0.25, revenuePrecision: e]");
}

class Dates : public testsupport::EngineFixture {};

TEST_F(Dates, ADayFirstDateIsReadThroughTheFallbackWithAWarning) {
    engine::LogCapture capture;
    EXPECT_EQ(DateUtils::ConvertInvariant("12/18/2026 09:28:50"), *LMCore::ParseInvariant("12/18/2026 09:28:50"));
    // This check has to come before the next conversion, because the capture keeps its messages
    // and that one logs the warning.
    EXPECT_FALSE(capture->Contains("Current date is not stored with InvariantCulture format!"));
    // 18 cannot be a month, so the month-first reading fails and the day-first fallback gives the
    // same moment as above.
    EXPECT_EQ(DateUtils::ConvertInvariant("18/12/2026 09:28:50"), *LMCore::ParseInvariant("12/18/2026 09:28:50"));
    EXPECT_TRUE(capture->Contains("Current date is not stored with InvariantCulture format!"));
    // A text that neither reading accepts is reported as an error in the log, and the call returns
    // without throwing.
    DateUtils::ConvertInvariant("not a date");
    EXPECT_FALSE(capture->Messages(engine::LogLevel::Error).empty());
}

}  // namespace
