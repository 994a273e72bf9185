/*
 * Checks scripted input from its JSON text to its effect in a running engine. Loading accepts
 * either the text itself or the path of a file, sorts the events by time, and gives an empty
 * timeline with logged errors if anything in it is wrong. Playback hands the events to the input
 * system, which passes them on frame by frame to the joystick, the key state and the click
 * handler. Log output is captured only while a capture object lives, so the tests create it before
 * the call that should log.
 */
#include "engine/input/input_timeline.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/joystick.h"
#include "engine/log/log.h"

namespace {

using engine::InputTimeline;
using engine::KeyCode;
using Kind = engine::InputTimelineEvent::Kind;
using Lines = std::vector<std::string>;

// The two events at 0.5 s press and release the same key, so their order matters: swapped, the key
// would stay down. The spaces before the bracket check that such text is still taken as JSON and
// not as a path.
TEST(InputTimeline, SortsEventsByTimeKeepingTheFileOrderOfTies) {
    const InputTimeline timeline = InputTimeline::Load(R"(  [
        {"t": 2, "click": "Canvas/Shop"},
        {"t": 0.5, "key": "Space", "down": true},
        {"t": 0, "joystick": [0.25, -1]},
        {"t": 0.5, "key": "Space", "down": false},
        {"t": 3, "pointer": [270.5, 700], "down": true}
    ])");
    ASSERT_TRUE(timeline.Ok());
    const auto& events = timeline.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, Kind::Joystick);
    EXPECT_EQ(events[0].axes, engine::Vector2(0.25f, -1.0f));
    EXPECT_EQ(events[1].kind, Kind::Key);
    EXPECT_EQ(events[1].key, KeyCode::Space);
    EXPECT_TRUE(events[1].down);
    EXPECT_DOUBLE_EQ(events[1].time, 0.5);
    EXPECT_FALSE(events[2].down);
    EXPECT_EQ(events[3].kind, Kind::Click);
    EXPECT_EQ(events[3].path, "Canvas/Shop");
    EXPECT_DOUBLE_EQ(events[3].time, 2.0);
    EXPECT_EQ(events[4].kind, Kind::Pointer);
    EXPECT_EQ(events[4].point, engine::Vector2(270.5f, 700.0f));
    EXPECT_TRUE(events[4].down);
}

TEST(InputTimeline, LoadsAFileAndReportsAMissingOne) {
    // The process id keeps test processes that run at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("input-timeline-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded. The text uses the object form with "events"; the other tests use the
    // bare array.
    std::ofstream(path) << R"({"events": [{"t": 1, "key": "LeftShift", "down": true}]})";
    const InputTimeline loaded = InputTimeline::Load(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.Events().size(), 1u);
    EXPECT_EQ(loaded.Events()[0].key, KeyCode::LeftShift);

    engine::LogCapture capture;
    // The file was removed above, so the same path now serves as the missing one.
    const InputTimeline missing = InputTimeline::Load(path.string());
    EXPECT_FALSE(missing.Ok());
    EXPECT_TRUE(missing.Empty());
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error),
              (Lines{"Input timeline \"" + path.string() + "\": cannot read the file; no events loaded"}));
}

// One rejected text with the error lines it must log, in order. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct BadCase {
    const char* name;
    const char* text;
    Lines errors;
};
// ctest lists a case by its name.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class InputTimelineRejects : public ::testing::TestWithParam<BadCase> {};

// The whole list of errors is compared, so an extra or repeated message fails too. An empty
// timeline also shows that the valid events beside a bad one are dropped.
TEST_P(InputTimelineRejects, LogsWhatIsWrongAndLoadsNothing) {
    engine::LogCapture capture;
    const InputTimeline timeline = InputTimeline::Parse(GetParam().text, "test");
    EXPECT_FALSE(timeline.Ok());
    EXPECT_TRUE(timeline.Empty());
    EXPECT_EQ(capture->Messages(engine::LogLevel::Error), GetParam().errors);
}

// The index is fixed at 1 because the cases that use this put one valid event in front of the bad
// one.
std::string Event(const std::string& what) {
    return "Input timeline test: events[1] " + what;
}
// The summary that follows the message about the event itself whenever a single event was bad.
const std::string kOneBad = "Input timeline test: 1 bad event; no events loaded";

// A macro and not a constant, because only adjacent literals are joined by the compiler into the
// one text a case points to. It leaves the array open, so what follows must be the second event
// and the closing bracket.
#define GOOD_FIRST R"([{"t": 0, "click": "A"}, )"

// Each case breaks one rule, so its message names that rule alone. A lower-case "space" is unknown
// because key names are matched by case, and 1e300 is a valid JSON number but far beyond what a
// float coordinate can hold. The last case has bad events at 0 and 2 around a good one: both are
// reported with their own index, and the summary counts 2.
INSTANTIATE_TEST_SUITE_P(
    InputTimeline, InputTimelineRejects,
    ::testing::Values(
        BadCase{"NotJson", "[{\"t\": 0,", {"Input timeline test: not valid JSON; no events loaded"}},
        BadCase{"WrongTopLevel", R"({"steps": []})",
                {"Input timeline test: expected an array of events or {\"events\": [...]}; no events loaded"}},
        BadCase{"EventNotAnObject", GOOD_FIRST "3]", {Event("must be an object"), kOneBad}},
        BadCase{"UnknownField", GOOD_FIRST R"({"t": 1, "click": "B", "x": 1}])",
                {Event("has an unknown field \"x\""), kOneBad}},
        BadCase{"MissingTime", GOOD_FIRST R"({"click": "B"}])", {Event("needs \"t\": seconds from 0 up"), kOneBad}},
        BadCase{"NegativeTime", GOOD_FIRST R"({"t": -0.5, "click": "B"}])",
                {Event("needs \"t\": seconds from 0 up"), kOneBad}},
        BadCase{"TimeAsText", GOOD_FIRST R"({"t": "1", "click": "B"}])",
                {Event("needs \"t\": seconds from 0 up"), kOneBad}},
        BadCase{"NoKind", GOOD_FIRST R"({"t": 1}])",
                {Event("needs exactly one of \"joystick\", \"key\", \"click\" or \"pointer\""), kOneBad}},
        BadCase{"TwoKinds", GOOD_FIRST R"({"t": 1, "click": "B", "joystick": [0, 0]}])",
                {Event("needs exactly one of \"joystick\", \"key\", \"click\" or \"pointer\""), kOneBad}},
        BadCase{"DownWithoutKey", GOOD_FIRST R"({"t": 1, "click": "B", "down": true}])",
                {Event("has \"down\", which belongs only to a \"key\" or \"pointer\" event"), kOneBad}},
        BadCase{"JoystickOneAxis", GOOD_FIRST R"({"t": 1, "joystick": [0.5]}])",
                {Event("needs \"joystick\": [x, y] with each from -1 to 1"), kOneBad}},
        BadCase{"JoystickOutOfRange", GOOD_FIRST R"({"t": 1, "joystick": [0.5, 1.5]}])",
                {Event("needs \"joystick\": [x, y] with each from -1 to 1"), kOneBad}},
        BadCase{"JoystickText", GOOD_FIRST R"({"t": 1, "joystick": ["0", 0]}])",
                {Event("needs \"joystick\": [x, y] with each from -1 to 1"), kOneBad}},
        BadCase{"KeyNotText", GOOD_FIRST R"({"t": 1, "key": 32, "down": true}])",
                {Event("needs \"key\": a key name such as \"Space\""), kOneBad}},
        BadCase{"UnknownKey", GOOD_FIRST R"({"t": 1, "key": "space", "down": true}])",
                {Event("names an unknown key \"space\""), kOneBad}},
        BadCase{"KeyWithoutDown", GOOD_FIRST R"({"t": 1, "key": "Space"}])",
                {Event("needs \"down\": true or false"), kOneBad}},
        BadCase{"DownNotBool", GOOD_FIRST R"({"t": 1, "key": "Space", "down": 1}])",
                {Event("needs \"down\": true or false"), kOneBad}},
        BadCase{"EmptyClick", GOOD_FIRST R"({"t": 1, "click": ""}])",
                {Event("needs \"click\": the path of an object"), kOneBad}},
        BadCase{"PointerWithoutDown", GOOD_FIRST R"({"t": 1, "pointer": [10, 20]}])",
                {Event("needs \"down\": true or false"), kOneBad}},
        BadCase{"PointerOneCoordinate", GOOD_FIRST R"({"t": 1, "pointer": [10], "down": true}])",
                {Event("needs \"pointer\": [x, y] in pixels"), kOneBad}},
        BadCase{"PointerFarOutside", GOOD_FIRST R"({"t": 1, "pointer": [10, 1e300], "down": true}])",
                {Event("needs \"pointer\": [x, y] in pixels"), kOneBad}},
        BadCase{"EveryBadEventIsReported", R"([{"t": 0}, {"t": 1, "click": "B"}, {"t": 2, "key": "Nope", "down": true}])",
                {"Input timeline test: events[0] needs exactly one of \"joystick\", \"key\", \"click\" or \"pointer\"",
                 "Input timeline test: events[2] names an unknown key \"Nope\"",
                 "Input timeline test: 2 bad events; no events loaded"}}),
    [](const auto& info) { return std::string(info.param.name); });

#undef GOOD_FIRST

// Playback runs on unscaled time from the moment Play() is called, so a paused game (time scale 0) still
// receives its scripted input.
TEST(InputTimelinePlayback, DrivesTheJoystickKeysAndClicksOnUnscaledTime) {
    engine::Engine engine;
    auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
    Lines clicks;
    input.SetClickHandler([&](const std::string& path) {
        clicks.push_back(path);
        return true;
    });
    auto* joystick = engine::SceneObject::Create("Joystick")->AddComponent<engine::Joystick>();
    engine.Time().timeScale = 0;
    // Runs before playback starts, so engine time is already at 0.25 s when Play() is called. Were
    // event times measured from the engine's start, the first event would arrive one frame too
    // early.
    engine.RunFrame(0.25);
    // The events are out of order on purpose, 0.75 s before 0.5 s. The frame lengths are sums of
    // powers of two, so the playback clock meets each event time exactly, without rounding.
    input.Play(InputTimeline::Load(R"([
        {"t": 0.25, "joystick": [0.5, 0.05]},
        {"t": 0.75, "joystick": [0, 0]},
        {"t": 0.5, "key": "Space", "down": true},
        {"t": 0.5, "click": "Canvas/Button"}
    ])"));
    ASSERT_TRUE(input.IsPlaying());

    engine.RunFrame(0.125);
    EXPECT_EQ(joystick->Direction(), engine::Vector2::Zero());
    engine.RunFrame(0.125);  // 0.25 s into playback
    // The small y of 0.05 is reported as 0 while the x of 0.5 passes unchanged.
    EXPECT_EQ(joystick->Direction(), engine::Vector2(0.5f, 0.0f));
    engine.RunFrame(0.25);  // 0.5 s
    EXPECT_EQ(joystick->Direction(), engine::Vector2(0.5f, 0.0f));  // held
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(clicks, (Lines{"Canvas/Button"}));
    engine.RunFrame(0.25);  // 0.75 s
    EXPECT_EQ(joystick->Direction(), engine::Vector2::Zero());
    // No event releases the key, so it stays held even though the last event has been played and
    // playback is over.
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(input.IsPlaying());
}

// An event that is due while no joystick can take it must be neither lost nor applied to the
// inactive one; it waits for a later frame.
TEST(InputTimelinePlayback, HoldsAJoystickEventUntilAJoystickIsActive) {
    engine::Engine engine;
    auto& input = engine.AddSystem(std::make_unique<engine::InputSystem>());
    auto* pad = engine::SceneObject::Create("Joystick");
    // The pointer is kept from before the deactivation, so the axes can be read while the object
    // is off.
    auto* joystick = pad->AddComponent<engine::Joystick>();
    pad->SetActive(false);
    input.Play(InputTimeline::Load(R"([{"t": 0, "joystick": [1, 0]}])"));
    engine.RunFrame(0.02);
    EXPECT_EQ(joystick->RawAxes(), engine::Vector2::Zero());
    pad->SetActive(true);  // e.g. the main scene's joystick appearing after the boot scene
    engine.RunFrame(0.02);
    EXPECT_EQ(joystick->RawAxes(), engine::Vector2(1.0f, 0.0f));
}

}  // namespace
