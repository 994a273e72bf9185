// The kit's module tree: its start order, its completion, and the remote keys it registers.
#include "kit/lm_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/storage/files.h"
#include "kit/lm_remote_config_table.h"
#include "tests/kit/kit_fixture.h"

using namespace kit;

namespace {

// Builds the kit's module tree and reads back what it leaves: the start lines in the log, the
// root's OnInitialized reports and the defaults and overrides in LMRemoteConfigTable. The KitTree
// tests watch start and completion, the RemoteKeys tests watch the table, and RemoteValues checks
// the conversions from text without a tree. Whatever should influence or observe the start has to
// be in place before BuildKit: the remote_config.json file, the log capture and the subscription.
class KitTree : public kittest::KitFixture {};

TEST_F(KitTree, StartsItsModulesInTheTreesOrderAndReportsSuccessOnce) {
    engine::LogCapture capture;
    std::vector<bool> reports;
    engine::Subscription s = LumoraSDK::Callbacks().OnInitialized.Subscribe([&](bool ok) { reports.push_back(ok); });
    BuildKit();
    EXPECT_LT(FramesUntilInitialized(), 5);
    // Some 6.7 s more at 60 frames a second, longer than the modules' 5 s watchdog, so a second
    // report or a late failure would show up in the vector.
    Frames(400);
    EXPECT_EQ(reports, std::vector<bool>{true});

    std::vector<std::string> started;
    const std::string suffix = "] Initialization started...</color>";
    for (const std::string& line : capture->Messages(engine::LogLevel::Info)) {
        // The size test comes first because line.size() - suffix.size() is unsigned and would wrap
        // on a shorter line.
        if (line.size() < suffix.size() || line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        // The marker is four characters long, so adding 4 lands on the first letter of the name,
        // and the next ']' ends it: "[LM SDK] Initialization started..." gives "SDK".
        const size_t open = line.find("[LM ") + 4;
        started.push_back(line.substr(open, line.find(']', open) - open));
    }
    // The comparison covers order and count, so a module added to the tree needs its entry at the
    // position where it starts. These are the names from the log prefix, spaces included, not the
    // remote keys.
    const std::vector<std::string> expected{"SDK",
                                            "RemoteConfig",
                                            "UserConsent",
                                            "GDPR",
                                            "Google UMP",
                                            "PV CUSTOM GDPR",
                                            // the rest of consent waits for the player's answer to the popup
                                            "Mediation",
                                            "ApplovinMax",
                                            "ATTPrePopup",
                                            "ATT",
                                            "PlatformATT",
                                            "MMP",
                                            "Adjust",
                                            "AdjustLtvTracker",
                                            "Facebook",
                                            "FacebookLtvTracker",
                                            "AdjustIAPTracker",
                                            "Analytics",
                                            "GameAnalytics",
                                            "Firebase"};
    EXPECT_EQ(started, expected);
}

TEST_F(KitTree, ASwitchedOffSubtreeIsNeverStartedAndTheRootNeverReports) {
    // LMMMP is the remote key of the MMP module, and 0 switches it off. The file is written before
    // BuildKit so that the value is there when the tree starts.
    engine::FileStore(engine::DataFolder(DataPath())).WriteTextAtomic("remote_config.json", R"({"LMMMP": 0})");
    std::vector<bool> reports;
    engine::Subscription s = LumoraSDK::Callbacks().OnInitialized.Subscribe([&](bool ok) { reports.push_back(ok); });
    BuildKit();
    // Ten seconds, twice the 5 s watchdog, so the empty vector means that the root reports neither
    // success nor failure, not that a report is still on its way.
    Frames(600);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(LumoraSDK::IsInitialized());
}

class RemoteKeys : public kittest::KitFixture {};

TEST_F(RemoteKeys, EveryKeyIsRegisteredWithItsDefault) {
    BuildKit();
    // Each value keeps the JSON type of its default: LMNoAds is the number 0, LMNoInternetPopup
    // the boolean false and LMVersionToBeUpdated a text.
    const std::vector<std::pair<std::string, engine::Json>> expected{
        {"LMCore", 1}, {"LMRemoteConfig", 1}, {"LMMediation", 1}, {"LMApplovinMax", 1}, {"LMUserConsent", 1},
        {"LMATTPrePopup", 1}, {"LMATT", 1}, {"LMPlatformATT", 1}, {"LMGDPR", 1}, {"LMGoogleUMP", 1},
        {"LMCustomGDPR", 1}, {"LMMMP", 1}, {"LMAdjust", 1}, {"LMFacebook", 1}, {"LMFacebookLtvTracker", 1},
        {"LMAdjustLtvTracker", 1}, {"LMAnalytics", 1}, {"LMGameAnalytics", 1}, {"LMFirebase", 1},
        {"LMAdjustIAPTracker", 1}, {"LMLogLevel", 0}, {"LMNoAds", 0}, {"GdprBeforeAtt", 1},
        {"GdprIfAttRefused", 0}, {"GdprType", 0}, {"GdprDisplay", 0}, {"AppOpenFrequency", 0},
        {"AppOpenCoolDown", 10}, {"AppOpenFirstSession", 1}, {"AppOpenColdStart", 1},
        {"SendMaxLoadingEvents", 0}, {"AdjustSandbox", 0}, {"RevenueEventFrequency", 1},
        {"RevenueAmountMultiplier", 1}, {"RevenueAmountIncrementer", 0}, {"Adjust_LTV_Threshold", 0},
        {"FBRevenueEventFrequency", 1}, {"FBRevenueAmountMultiplier", 1},
        {"FBRevenueAmountIncrementer", 0}, {"FBRevenueMinValue", 0.01},
        {"TrackAdjustPurchaseWithRevenue", 0}, {"lm_health_events", 1}, {"LMNoInternetPopup", false},
        {"CheckInternetDelayWhenConnected", 60.0}, {"CheckInternetDelayWhenNotConnected", 30.0},
        {"LMVersionToBeUpdated", "1.0"}, {"LMUpdatePopupClosable", 1}, {"DebugMode", 0}};
    const LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    // The loop below looks only at keys listed here, so it is the count that catches a key
    // registered without being added to this list.
    EXPECT_EQ(table.Entries().size(), expected.size());
    for (const auto& [key, value] : expected) EXPECT_EQ(table.DefaultValue(key), value) << key;
    // Flags stored as numbers read as booleans: the default 0 gives false and 1 gives true.
    EXPECT_FALSE(table.GetBooleanValue("AdjustSandbox"));
    EXPECT_TRUE(table.GetBooleanValue("GdprBeforeAtt"));
}

TEST_F(RemoteKeys, TheLocalFileOverridesAndAValueThatDoesNotFitFallsBackToTheDefault) {
    // One file covers the different outcomes: a number that fits (25), a number outside its range
    // (0), a text that is no number ("two"), a flag as text ("TRUE"), a decimal comma ("0,5") and
    // a key the table does not register.
    engine::FileStore(engine::DataFolder(DataPath()))
        .WriteTextAtomic("remote_config.json",
                         R"({"AppOpenCoolDown": 25, "RevenueEventFrequency": 0, "GdprType": "two", "LMNoAds": "TRUE",
                             "FBRevenueMinValue": "0,5", "unknown": 1})");
    engine::LogCapture capture;
    BuildKit();
    Frames(2);
    const LMRemoteConfigTable& table = LMRemoteConfigTable::Current();
    EXPECT_EQ(table.GetIntValue("AppOpenCoolDown"), 25);
    EXPECT_DOUBLE_EQ(table.GetDoubleValue("FBRevenueMinValue"), 0.5);
    EXPECT_TRUE(table.GetBooleanValue("LMNoAds"));
    EXPECT_TRUE(LumoraSDK::IsNoAd(LMAdType::Rewarded));  // removed for the session, nothing stored
    EXPECT_FALSE(Prefs().HasKey("no_adsRewarded"));
    // Drops what the start has logged, so the two warnings counted at the end come from the two
    // reads that follow. The fallback is therefore reported when a value is read.
    capture->Clear();
    EXPECT_EQ(table.GetIntValue("RevenueEventFrequency"), 1);  // 0 is outside its range
    EXPECT_EQ(table.GetIntValue("GdprType"), 0);               // not a number
    EXPECT_EQ(capture->Messages(engine::LogLevel::Warning).size(), 2u);
}

TEST(RemoteValues, TextsReadAsNumbersAndFlagsOrNotAtAll) {
    using engine::Json;
    // A comma alone is the decimal separator, so "1,5" is 1.5. Once a point is present as well,
    // the comma only groups thousands, and "1,000.5" is 1000.5.
    EXPECT_EQ(RemoteAsDouble(Json("1,5")), 1.5);
    EXPECT_EQ(RemoteAsDouble(Json("1,000.5")), 1000.5);
    EXPECT_EQ(RemoteAsDouble(Json(" 2 ")), 2.0);
    EXPECT_FALSE(RemoteAsDouble(Json("1.5x")));
    // A fraction is refused rather than cut down to 1.
    EXPECT_FALSE(RemoteAsInt(Json(1.5)));
    EXPECT_EQ(RemoteAsInt(Json("7")), 7);
    EXPECT_EQ(RemoteAsBool(Json(2)), true);
    // "False" yields a result that holds false, while "yes" below yields no result. EXPECT_FALSE
    // on the "False" result would fail, because the optional is filled.
    EXPECT_EQ(RemoteAsBool(Json("False")), false);
    EXPECT_FALSE(RemoteAsBool(Json("yes")));
}

}  // namespace
