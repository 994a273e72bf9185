// The signing functions and the signed event report, end to end against a local server that checks the
// signature itself.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "engine/services/attribution_service.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "kit/lm_api_helpers.h"
#include "kit/lm_pv_adjust_verification.h"
#include "kit/lm_settings_store.h"
#include "tests/kit/kit_http_server.h"
#include "tests/support/engine_fixture.h"

using namespace kit;
using testing::HasSubstr;
using testing::Not;

namespace {

// The value is taken as unsigned char so that bytes such as 0xaa fit. The cast to char keeps their
// bits.
std::string Bytes(int count, unsigned char value) { return std::string(static_cast<size_t>(count), static_cast<char>(value)); }

// The key and the message are raw bytes held in strings, and may be unprintable. `hex` is the
// whole digest in lower case, 64 digits for 32 bytes.
struct HmacVector {
    const char* name;
    std::string key;
    std::string message;
    const char* hex;
};
void PrintTo(const HmacVector& v, std::ostream* os) { *os << v.name; }

// The bytes 1 to 25 in rising order, a key that Bytes cannot make because it repeats a single
// value.
std::string Key25() {
    std::string k;
    for (int i = 1; i <= 25; ++i) k += static_cast<char>(i);
    return k;
}

class HmacVectors : public ::testing::TestWithParam<HmacVector> {};

TEST_P(HmacVectors, HmacSha256MatchesTheReferenceDigest) {
    EXPECT_EQ(LMAPIHelpers::Hex(LMAPIHelpers::HmacSha256(GetParam().key, GetParam().message)), GetParam().hex);
}

// The keys lie on both sides of SHA-256's 64-byte block. Those of 4, 20 and 25 bytes are padded
// with zeros, while the 131-byte keys of cases 6 and 7 are hashed first. The RFC's case 5 gives a
// digest cut to 128 bits, which this comparison of whole digests could not match.
INSTANTIATE_TEST_SUITE_P(
    Rfc4231, HmacVectors,
    ::testing::Values(
        HmacVector{"Case1", Bytes(20, 0x0b), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        HmacVector{"Case2", "Jefe", "what do ya want for nothing?",
                   "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        HmacVector{"Case3", Bytes(20, 0xaa), Bytes(50, 0xdd),
                   "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        HmacVector{"Case4", Key25(), Bytes(50, 0xcd), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        HmacVector{"Case6", Bytes(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First",
                   "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        HmacVector{"Case7", Bytes(131, 0xaa),
                   "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
                   "to be hashed before being used by the HMAC algorithm.",
                   "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lengths cover each padding: one byte left over gives two '=', two bytes give one, and six
// bytes divide evenly by three and give none.
TEST(SigningBlocks, Base64AndMd5MatchTheirReferenceTexts) {
    EXPECT_EQ(LMAPIHelpers::Base64(""), "");
    EXPECT_EQ(LMAPIHelpers::Base64("f"), "Zg==");
    EXPECT_EQ(LMAPIHelpers::Base64("fo"), "Zm8=");
    EXPECT_EQ(LMAPIHelpers::Base64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(LMAPIHelpers::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(LMAPIHelpers::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// A 32-byte digest encodes to 44 characters: 30 bytes make 40, and the last two make three more
// and one '='. The character dropped is therefore padding, and the 43 that remain still hold the
// whole digest.
TEST(SigningBlocks, ASignatureIsTheBase64DigestWithoutItsLastCharacter) {
    const std::string full = LMAPIHelpers::Base64(LMAPIHelpers::HmacSha256("0123456789abcdef", "{\"a\":\"1\"}"));
    ASSERT_EQ(full.size(), 44u);
    EXPECT_EQ(full.back(), '=');
    EXPECT_EQ(LMAPIHelpers::SignatureWith("0123456789abcdef", "{\"a\":\"1\"}"), full.substr(0, 43));
}

// A stand-in attribution service that knows the device's attribution id.
class AttributionWithId final : public engine::AttributionService {
public:
    void Start(std::string_view, bool) override {}
    void TrackEvent(std::string_view) override {}
    void TrackAdRevenue(std::string_view, double, std::string_view) override {}
    // A fixed, recognisable id: the tests look for it in the request body and check that no log
    // line contains it.
    std::string Adid() const override { return "adid-5f1e"; }
};

// Shared by the deployed settings and by Verify. The two must agree, or the server answers 401.
constexpr const char* kSigningKey = "K3y-0f-16-chars!";

// Gives each test an engine with networking and a known attribution id. A test starts its server,
// calls Deploy with that server's address and then calls Send.
class SignedReport : public testsupport::EngineFixture {
protected:
    SignedReport() {
        network_ = &Eng().AddSystem(std::make_unique<engine::NetworkSystem>());
        Eng().Services().Install<engine::AttributionService>(std::make_unique<AttributionWithId>());
        Build([] {});
    }
    // Sets all three settings groups in one call. The app token is fixed, and the body check
    // expects the same text in `appToken`.
    void Deploy(const std::string& base, const std::string& key, const std::string& apiKey) {
        LMSettingsStore::Current().SetDeployment({{"LMPVAdjustVerificationSettings", {{"ApiBaseUrl", base}, {"SigningKey", key}}},
                                                  {"LMMainSettings", {{"ApiKey", apiKey}}},
                                                  {"LMAdjustSettings", {{"AppToken", "app-tok"}}}});
    }
    // Sends and runs frames until the callback has answered; the answer.
    std::optional<bool> Send(const std::string& token) {
        // Empty means that the callback never ran within the limit. The tests compare with
        // optional(false), so a report that goes silent is not taken for one that failed.
        std::optional<bool> answer;
        LMPVAdjustVerification::SendEvent(token, [&](bool ok) { answer = ok; });
        kittest::FramesUntil(Eng(), [&] { return answer.has_value(); }, 5.0);
        Frames(1);  // the pooled analytics reach the events log
        return answer;
    }
    // A log that cannot be read comes back as empty text, so a check that something is absent also
    // passes when no event was ever written.
    std::string EventsLog() {
        return engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
    }
    // The id of the failure event in the events log; empty when there is none.
    std::string FailureEventId() {
        const std::string log = EventsLog();
        const auto at = log.find(R"("id":"cpe_post_request:failure:)");
        if (at == std::string::npos) return {};
        // The six characters of `"id":"` are skipped, and the text up to the closing quote is
        // taken. With `at` = 10 and the closing quote at 50 it starts at 16 and is 50 - 16 = 34
        // long.
        return log.substr(at + 6, log.find('"', at + 6) - at - 6);
    }

    engine::NetworkSystem* network_ = nullptr;
};

// The server checks the signature as the publisher's server does: 401 unless it matches the body it received.
kittest::KitHttpServer::Reply Verify(const kittest::SeenRequest& r) {
    // The signature is computed over the raw body, not over parsed JSON, so any change of spacing,
    // order or escaping between signing and sending ends in a 401. The key id is fixed here, so
    // Deploy must be given "api-key-7" as well.
    const std::string expected = "HMAC api-key-7 " + LMAPIHelpers::SignatureWith(kSigningKey, r.body);
    if (r.Header("Authorization") != expected) return {401, "bad signature", "text/plain"};
    return {200, "{\"ok\":true}"};
}

TEST_F(SignedReport, ASignedReportArrivesAsSignedAndSucceeds) {
    kittest::KitHttpServer server;
    server.AnswerWith(Verify);
    Deploy(server.Url("/api/"), kSigningKey, "api-key-7");
    engine::LogCapture capture;
    // The quotes try to close the string and open a member `x`, and the last character is two
    // bytes of UTF-8. Both must be escaped for the body to keep its members and stay ASCII.
    const std::string token = "tok\"en\",\"x\":\"caf\xc3\xa9";
    EXPECT_EQ(Send(token), std::optional<bool>(true));

    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].target, "/api/v1/adjust-events/cpe");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    const std::string& body = seen[0].body;
    for (unsigned char c : body) ASSERT_LT(c, 0x80) << "the body is sent as the ASCII text that was signed";
    std::optional<engine::Json> json = engine::ParseJson(body);
    ASSERT_TRUE(json && json->is_object());
    std::vector<std::string> members;
    for (auto& [k, v] : json->items()) {
        members.push_back(k);
        // Numbers travel as strings too, which is why `ltv` is compared with "0" below.
        EXPECT_TRUE(v.is_string()) << k;
    }
    // The members are compared in order, and the order is not alphabetical: it is the order in the
    // body's text, so moving a member fails here.
    EXPECT_EQ(members, (std::vector<std::string>{"playtime", "ltv", "appToken", "eventToken", "adid", "idfa", "eventTime"}));
    EXPECT_EQ((*json)["eventToken"], token);  // a quote in the token adds no member
    EXPECT_EQ((*json)["appToken"], "app-tok");
    EXPECT_EQ((*json)["adid"], "adid-5f1e");
    EXPECT_EQ((*json)["ltv"], "0");
    EXPECT_THAT(body, Not(HasSubstr(" ")));

    EXPECT_THAT(EventsLog(), HasSubstr(R"("id":"cpe_post_request:success")"));
    EXPECT_TRUE(capture->Contains("POST Request succeeded !"));
    const auto messages = capture->Messages();
    // The log repeats the request as a curl command. The line is searched for by its marker
    // because its place among the other messages is not fixed.
    const auto sent = std::find_if(messages.begin(), messages.end(),
                                   [](const std::string& m) { return m.find("POST Request sent : ") != std::string::npos; });
    ASSERT_NE(sent, messages.end());
    EXPECT_THAT(*sent, HasSubstr("curl -v \"" + server.Url("/api/v1/adjust-events/cpe") + "\" -d '{\"playtime\":"));
    EXPECT_THAT(*sent, HasSubstr("-H \"Content-Type: application/json\" "));
    // Each captured message is checked, not just the curl line, so the header, the device ids and
    // the signing key may not slip out through another log call either.
    for (const std::string& m : messages) {
        EXPECT_THAT(m, Not(HasSubstr("Authorization")));
        EXPECT_THAT(m, Not(HasSubstr("adid-5f1e")));
        EXPECT_THAT(m, Not(HasSubstr("\"idfa\"")));
        EXPECT_THAT(m, Not(HasSubstr(kSigningKey)));
    }
}

TEST_F(SignedReport, AnHttpErrorReportsTheServersAnswerCutShortAndWithoutSeparators) {
    kittest::KitHttpServer server;
    // The answer holds a colon, a line break and more text than the event id takes, so each kind
    // of trimming has something to act on.
    server.Answer({500, "db: down\nretry later, please, we are very sorry about it", "text/plain"});
    Deploy(server.Url(), kSigningKey, "api-key-7");
    engine::LogCapture capture;
    EXPECT_EQ(Send("evt"), std::optional<bool>(false));
    const std::string id = FailureEventId();
    ASSERT_FALSE(id.empty()) << EventsLog();
    const std::string answer = LMPVAdjustVerification::EventIdPart("db: down\nretry later, please, we are very sorry about it");
    // Of 56 characters the colon and the line break go and the end is cut off, which leaves 48.
    EXPECT_EQ(answer, "db downretry later, please, we are very sorry ab");
    EXPECT_THAT(id, testing::EndsWith(":" + answer));
    // Colons separate the parts of the id. Two belong to `cpe_post_request:failure:` and the third
    // stands between the error and the answer, so a colon left in "db: down" would make four.
    EXPECT_EQ(std::count(id.begin(), id.end(), ':'), 3) << id;
    const auto errors = capture->Messages(engine::LogLevel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& m) { return m.rfind("POST Request failed : ", 0) == 0 && m.find(":" + answer) != std::string::npos; }));
}

TEST_F(SignedReport, ADroppedConnectionReportsTheErrorAlone) {
    kittest::HangingUpServer server;
    Deploy(server.Url(), kSigningKey, "api-key-7");
    engine::LogCapture capture;
    EXPECT_EQ(Send("evt"), std::optional<bool>(false));
    const std::string id = FailureEventId();
    ASSERT_FALSE(id.empty()) << EventsLog();
    // With no answer from the server there is no third separator: only the two colons of the
    // prefix remain, followed by the error.
    EXPECT_EQ(std::count(id.begin(), id.end(), ':'), 2) << id;
    const auto errors = capture->Messages(engine::LogLevel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& m) { return m.rfind("POST Request failed : ", 0) == 0; }));
}

// One set of settings and the reason expected for it. `why` is matched right after "POST Request
// not sent : " in the log.
struct Refusal {
    const char* name;
    const char* base;  // "local": the local server
    const char* key;
    const char* apiKey;
    const char* why;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// SignedReport is already a fixture, so only the parameter interface is added. Deriving from
// TestWithParam would bring in a second Test base.
class SignedReportRefusals : public SignedReport, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SignedReportRefusals, AReportThatCannotBeSignedOrSentSafelyIsRefusedUnsent) {
    const Refusal& r = GetParam();
    kittest::KitHttpServer server;
    // The local address is known only once the server runs, so the table holds the word "local"
    // and it is replaced here.
    Deploy(std::string(r.base) == "local" ? server.Url() : r.base, r.key, r.apiKey);
    engine::LogCapture capture;
    EXPECT_EQ(Send("evt"), std::optional<bool>(false));
    EXPECT_TRUE(capture->Contains(std::string("POST Request not sent : ") + r.why)) << r.why;
    EXPECT_TRUE(server.Seen().empty());
    // The success and failure events both contain this text, so a refused report must leave
    // neither. The callback still gets its false.
    EXPECT_THAT(EventsLog(), Not(HasSubstr("cpe_post_request")));
}

// Each case spoils one setting and leaves the others valid, so the logged reason can come from
// that setting alone.
INSTANTIATE_TEST_SUITE_P(
    Settings, SignedReportRefusals,
    ::testing::Values(Refusal{"NoSigningKey", "local", "", "api-key-7", "the signing key is not set"},
                      Refusal{"NoKeyIdEvenWithASigningKey", "local", kSigningKey, "", "the key id (ApiKey) is not set"},
                      Refusal{"NoEndpoint", "", kSigningKey, "api-key-7", "the publisher endpoint is not set"},
                      Refusal{"PlainHttpBeyondLoopback", "http://publisher.example.com", kSigningKey, "api-key-7",
                              "the publisher endpoint must use https"}),
    [](const auto& info) { return std::string(info.param.name); });

// No answer is configured, so the server's default reply is what counts as success. The second
// request is the one that matters: headers kept from the first would raise its counts to 2.
TEST_F(SignedReport, ClearRequestDropsOnlyTheHeadersOfTheRequestBeingMade) {
    kittest::KitHttpServer server;
    Deploy(server.Url(), kSigningKey, "api-key-7");
    EXPECT_EQ(Send("one"), std::optional<bool>(true));
    EXPECT_EQ(Send("two"), std::optional<bool>(true));
    const auto seen = server.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].headers.count("Authorization"), 1u);  // one header per request, never the previous ones too
    EXPECT_EQ(seen[1].headers.count("Content-Type"), 1u);
}

}  // namespace
