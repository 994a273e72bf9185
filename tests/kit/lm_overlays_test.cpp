// The root's overlays on the whole kit: the no-internet popup, the update popup and the debug console, pressed
// through the engine's click dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_query.h"
#include "engine/log/log.h"
#include "engine/net/network_system.h"
#include "engine/storage/files.h"
#include "engine/ui/click_dispatcher.h"
#include "kit/lm_core.h"
#include "kit/lm_debug_console_builder.h"
#include "kit/lm_no_internet_popup.h"
#include "kit/lm_settings_store.h"
#include "kit/lm_singleton.h"
#include "kit/lm_update_popup.h"
#include "tests/kit/kit_fixture.h"

using namespace kit;

namespace {

// Runs the kit with its overlays in a test engine and checks what the player would see. A test
// writes its remote settings first, then calls BuildKit and runs frames until the kit is
// initialized, so the settings file is already there at startup. Buttons are pressed by their
// scene path, and the result is read from the overlay's own state, from the scene objects and from
// the text of events.jsonl. The update popup is checked over a table of remote settings, and the
// store page tests share one helper that brings the popup up and presses its button.
class Overlays : public kittest::KitFixture {
protected:
    void Remote(const std::string& json) {
        engine::FileStore(engine::DataFolder(DataPath())).WriteTextAtomic("remote_config.json", json);
    }
    // Searches the raw text, so the part must have the exact quoting and field order of the log. A
    // missing log reads as empty text and gives false.
    bool Logged(const std::string& part) {
        const std::string log = engine::FileStore(engine::DataFolder(DataPath())).ReadText("events.jsonl").value_or("");
        return log.find(part) != std::string::npos;
    }
    // A name that finds no object gives false, so an EXPECT_FALSE here passes for a missing object
    // as well as for a hidden one.
    bool Active(const std::string& name) {
        engine::SceneObject* o = engine::FindObject(name);
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(Overlays, TheNoInternetPopupShowsWhenACheckFailsAndTheRetryButtonHidesItOnceConnected) {
    // The connected delay of 1 second makes the first check come due within the frames run below.
    Remote(R"({"LMNoInternetPopup": true, "CheckInternetDelayWhenConnected": 1, "CheckInternetDelayWhenNotConnected": 2})");
    engine::Reachability& reach = Eng().AddSystem(std::make_unique<engine::NetworkSystem>()).GetReachability();
    // Reachability is switched off before the kit is built, so the first check already finds no
    // connection.
    reach.SetReachable(false);
    engine::LogCapture capture;
    BuildKit();
    FramesUntilInitialized();
    Frames(90);  // past the connected delay
    EXPECT_TRUE(capture->ContainsPrefix("<color=#FFFFFF>[LM SDK] Checking internet connection after 1 secs...</color>"));
    EXPECT_TRUE(capture->ContainsPrefix("<color=#FFFFFF>[LM SDK] ...No internet connection !</color>"));
    LMNoInternetPopup* popup = LMSingleton<LMNoInternetPopup>::Find();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_FALSE(LMCore::Instance()->HasInternetConnection());
    EXPECT_TRUE(Active("NoInternetPopup"));
    Frames(2);
    EXPECT_TRUE(Logged(R"("id":"NoInternetPopupDisplayed")"));

    reach.SetReachable(true);
    // Reachability is restored before the press, and no frame runs between the press and the
    // checks, so the button itself has to test the connection and hide the popup.
    ASSERT_TRUE(engine::ClickDispatcher::Click("LumoraSDK/LMNoInternetPopup/NoInternetPopup/RetryButton"));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_FALSE(Active("NoInternetPopup"));
    EXPECT_TRUE(LMCore::Instance()->HasInternetConnection());
    EXPECT_TRUE(Logged(R"("id":"NoInternetPopupDisabledManually: True")"));
}

TEST_F(Overlays, TheNoInternetPopupStaysHiddenWhileSwitchedOff) {
    engine::Reachability& reach = Eng().AddSystem(std::make_unique<engine::NetworkSystem>()).GetReachability();
    reach.SetReachable(false);
    BuildKit();
    FramesUntilInitialized();
    Frames(120);
    EXPECT_FALSE(LMSingleton<LMNoInternetPopup>::Find()->IsShown());
    EXPECT_FALSE(Active("NoInternetPopup"));
    // With no remote file the popup keeps its default setting, and the core goes on reporting a
    // connection although reachability is off.
    EXPECT_TRUE(LMCore::Instance()->HasInternetConnection());
}

// One remote configuration and the result expected from it; closable is read only when shown is
// true.
struct UpdateCase {
    const char* name;
    const char* remote;
    bool shown;
    bool closable;
};

// googletest finds this by the argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class UpdatePopup : public Overlays, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdatePopup, ShowsForAnOlderApplicationAndItsUpdateButtonClosesOnlyAClosablePopup) {
    const UpdateCase& c = GetParam();
    Remote(c.remote);
    BuildKit();
    FramesUntilInitialized();
    Frames(2);
    LMUpdatePopup* popup = LMSingleton<LMUpdatePopup>::Find();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->IsShown(), c.shown);
    EXPECT_EQ(Logged(R"("id":"UpdatePopupDisplayed")"), c.shown);
    if (!c.shown) return;
    EXPECT_EQ(Active("CloseButton"), c.closable);
    ASSERT_TRUE(engine::ClickDispatcher::Click("LumoraSDK/LMUpdatePopup/UpdatePopup/UpdateButton"));
    EXPECT_EQ(popup->StorePageRequests(), 1);
    // The press requests the store page once in either case, but a popup that may not be closed
    // stays up afterwards.
    EXPECT_EQ(popup->IsShown(), !c.closable);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, UpdatePopup,
    ::testing::Values(UpdateCase{"TheDefaultVersionShowsNothing", "{}", false, true},
                      UpdateCase{"ANewerVersionShowsAClosablePopup", R"({"LMVersionToBeUpdated": "99.0"})", true, true},
                      UpdateCase{"ANewerVersionThatMustBeTakenHasNoCloseButton",
                                 R"({"LMVersionToBeUpdated": "99.0", "LMUpdatePopupClosable": 0})", true, false}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return info.param.name; });

class StorePage : public Overlays {
protected:
    // Presses the update button of a shown popup with `page` as the settings' store page.
    void PressUpdate(const std::string& page) {
        // The deployment is set before BuildKit, as the remote file is, so the popup starts with
        // this page.
        LMSettingsStore::Current().SetDeployment({{"LMMainSettings", {{"StorePageUrl", page}}}});
        Remote(R"({"LMVersionToBeUpdated": "99.0"})");
        BuildKit();
        FramesUntilInitialized();
        Frames(2);
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(engine::ClickDispatcher::Click("LumoraSDK/LMUpdatePopup/UpdatePopup/UpdateButton"));
    }
    // Leaves the address out of the match, so a call with any page counts.
    bool BrowserOpened() { return Logged(R"("service":"browser","call":"open_url")"); }
};

TEST_F(StorePage, TheUpdateButtonOpensTheNamedStorePageThroughTheBrowser) {
    PressUpdate("https://store.example/app/silkhunt");
    EXPECT_TRUE(Logged(R"("service":"browser","call":"open_url","url":"https://store.example/app/silkhunt")"));
}

TEST_F(StorePage, WithoutANamedStorePageTheUpdateButtonOpensNothing) {
    PressUpdate("");
    EXPECT_FALSE(BrowserOpened());
}

TEST(UpdatePopupVersions, CompareDottedPartsAsNumbers) {
    // Compared as numbers, 2 is below 10, while plain text would put "1.10" first. In the next
    // line the missing second part counts as 0, and in the last the first part decides although
    // 1.9.9 has more parts.
    EXPECT_LT(LMUpdatePopup::CompareVersions("1.2", "1.10"), 0);
    EXPECT_EQ(LMUpdatePopup::CompareVersions("1.0", "1"), 0);
    EXPECT_GT(LMUpdatePopup::CompareVersions("2.0", "1.9.9"), 0);
}

TEST_F(Overlays, TheDebugConsoleAppearsInDebugModeAndPagesThroughTheModules) {
    Remote(R"({"DebugMode": 1})");
    BuildKit();
    FramesUntilInitialized();
    LMDebugConsoleBuilder* console = LMSingleton<LMDebugConsoleBuilder>::Find();
    ASSERT_TRUE(console);
    EXPECT_TRUE(Active("DebugConsoleToggle"));
    EXPECT_FALSE(Active("DebugConsole"));
    ASSERT_TRUE(engine::ClickDispatcher::Click("LumoraSDK/LMDebugConsoleBuilder/DebugConsoleToggle/ToggleButton"));
    EXPECT_TRUE(console->IsOpen());
    EXPECT_TRUE(Active("DebugConsole"));
    // With a single page, stepping back and forth would stay on the same page and the wrap checks
    // below would prove nothing.
    ASSERT_GT(console->PageCount(), 1u);
    const std::string first = console->PageTitle();
    ASSERT_TRUE(engine::ClickDispatcher::Click("LumoraSDK/LMDebugConsoleBuilder/DebugConsole/PreviousButton"));
    EXPECT_EQ(console->Page(), console->PageCount() - 1);  // wraps to the last page
    ASSERT_TRUE(engine::ClickDispatcher::Click("LumoraSDK/LMDebugConsoleBuilder/DebugConsole/NextButton"));
    // Next from the last page wraps to page 0, so the title is the one read before paging.
    EXPECT_EQ(console->PageTitle(), first);
    EXPECT_NE(console->PageBody().find("Status : COMPLETED"), std::string::npos);
}

TEST_F(Overlays, TheDebugConsoleStaysHiddenOutsideDebugMode) {
    BuildKit();
    FramesUntilInitialized();
    EXPECT_FALSE(Active("DebugConsoleToggle"));
    // Called directly because the toggle object is not active here; the console has to refuse by
    // itself.
    LMSingleton<LMDebugConsoleBuilder>::Find()->Toggle();
    EXPECT_FALSE(LMSingleton<LMDebugConsoleBuilder>::Find()->IsOpen());
}

}  // namespace
