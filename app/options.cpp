/*
 * Reads the argument list once from left to right, filling an Options whose initializers already
 * hold the defaults, so an absent option needs no handling and a repeated one keeps its last
 * value. The first problem ends the pass with a message in ParseResult::error, which main prints
 * together with the usage text before exiting with 2. Numbers go through two strict helpers that
 * accept a text only when it is consumed whole. Only the form of a value is judged here; whether
 * files and folders exist is left to main.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

namespace {

// std::from_chars ignores the locale and skips no leading blanks. "1e3" gives 1000 and "0" is
// accepted, while "5s" stops at the s, short of the end, and gives nullopt, as does an empty text.
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan". NaN compares false with everything, so without
    // isfinite it would slip past both range checks.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > kMaxSeconds)
        return std::nullopt;
    return value;
}

// The result must be checked before `out` is used: "540px" returns false but has already stored
// 540. A text without a leading number, or one too large for an int, leaves `out` as it was.
bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Both bounds are inclusive. The --window error message spells out 64 and 8192 itself, so a change
// here has to be repeated there.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

}  // namespace

// The text is a string literal, so callers never free it. The defaults it quotes are typed by
// hand: 540x960 and 0.5 repeat initializers in Options, and the headless 60 repeats a value in
// main, so they have to be changed together.
const char* UsageText() {
    return "Usage: silkhunt [options]\n"
           "  --headless          no window: fast-forward game time in frames of 1/60 s as fast as the machine\n"
           "                      allows (default: a window, played in real time with the mouse or a finger:\n"
           "                      press and drag outside the buttons to steer, or W A S D / arrows; Space\n"
           "                      jumps; Escape, Q or the close button quit; F12 writes a screenshot\n"
           "                      silkhunt-<UTC time>.png into the working folder)\n"
           "  --seconds N         stop after N seconds of game time, at most 1e9; headless runs default to 60,\n"
           "                      windowed runs go on until the player quits\n"
           "  --window WxH        the window's size in pixels (default 540x960)\n"
           "  --screenshot FILE   when the game stops, write its last frame to FILE as a PNG (windowed runs;\n"
           "                      with SDL_VIDEODRIVER=offscreen no display is needed)\n"
           "  --frames-dir DIR    write frame-00001.png, frame-00002.png, ... into DIR (windowed runs)\n"
           "  --frame-every S     seconds of game time between two of those frames (default 0.5)\n"
           "  --data-dir DIR      folder for the save file, preferences and events log\n"
           "                      (default: $XDG_DATA_HOME/silkhunt or ~/.local/share/silkhunt)\n"
           "  --time-url URL      base address of the web time service (the game asks URL/_functions/Datetxt);\n"
           "                      without it the game runs offline and measures no time away\n"
           "  --kit-config FILE   the publisher kit's deployment settings: a JSON object whose entries, one per\n"
           "                      settings name (\"LMMaxSettings\": {\"SdkKey\": ...}), are laid over\n"
           "                      the shipped content/kit/Lumora files; keys and tokens belong here, never in content\n"
           "  --input FILE        play an input timeline: a JSON array of events in time order, each\n"
           "                      {\"t\": seconds} plus one of \"joystick\": [x, y] (held until the next),\n"
           "                      \"key\": NAME with \"down\": true|false, \"click\": \"path/of/object\", or\n"
           "                      \"pointer\": [x, y] with \"down\": true|false (window pixels from the top-left;\n"
           "                      the pointer moves in a straight line between two of them);\n"
           "                      a value starting with [ or { is that JSON text itself, not a file name\n"
           "  --dump FILE         at exit, write a JSON snapshot of the scene to FILE (replaced atomically):\n"
           "                      every object's path, active flag and world position, the spider's\n"
           "                      position, grounded flag, health and cargo, and each creature's state and health\n"
           "  --autopilot         let the game play itself: the joystick steers the spider to the nearest\n"
           "                      creature that fits its cargo and home to the base to deliver, again and again\n"
           "  --help              show this text\n";
}

// When `error` is set, `options` holds whatever was read before the problem, so callers look at
// `error` first. An empty list is valid and yields the defaults.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` onto the value, so the loop's own increment then lands on the next option. The
        // next argument is taken whatever it looks like, even with a leading dash. `a` still
        // refers to the option's name afterwards, because it is bound to the element and not to
        // the index.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                result.error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        // The pass goes on after --help, so a bad argument later in the list still sets `error`,
        // which main checks before `help`.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--seconds") {
            auto v = value("--seconds");
            if (!v) return result;
            // An accepted 0 is not the same as no option: the optional then holds a value, and the
            // run stops before its first frame.
            o.seconds = ParseSeconds(*v);
            if (!o.seconds) {
                result.error = "--seconds needs a number of seconds from 0 to 1e9, not '" + *v + "'";
                return result;
            }
        } else if (a == "--window") {
            auto v = value("--window");
            if (!v) return result;
            int w = 0, h = 0;
            const std::size_t x = v->find('x');
            // For "540x960" `x` is 3, so the parts are "540" and "960". The split is at the first
            // x, so "540x960x2" leaves "960x2", which ParseInt refuses.
            const bool parsed = x != std::string::npos && ParseInt(v->substr(0, x), w) && ParseInt(v->substr(x + 1), h);
            if (!parsed || w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide) {
                result.error = "--window needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not '" + *v + "'";
                return result;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (a == "--screenshot" || a == "--frames-dir") {
            auto v = value(a.c_str());
            if (!v) return result;
            // An empty name means "none" in Options, so letting it through would silently drop the
            // request.
            if (v->empty()) {
                result.error = a + " needs a name";
                return result;
            }
            (a == "--screenshot" ? o.screenshotFile : o.framesDir) = *v;
        } else if (a == "--frame-every") {
            auto v = value("--frame-every");
            if (!v) return result;
            const std::optional<double> every = ParseSeconds(*v);
            // ParseSeconds accepts 0, but as an interval it would never move the next picture's
            // due time forward.
            if (!every || *every <= 0) {
                result.error = "--frame-every needs a number of seconds above 0, not '" + *v + "'";
                return result;
            }
            o.frameEvery = *every;
        } else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return result;
            // main takes an empty dataDir as a wish for the default folder, so an explicit empty
            // name is refused here.
            if (v->empty()) {
                result.error = "--data-dir needs a folder name";
                return result;
            }
            o.dataDir = *v;
        } else if (a == "--kit-config") {
            auto v = value("--kit-config");
            if (!v) return result;
            if (v->empty()) {
                result.error = "--kit-config needs a file name";
                return result;
            }
            o.kitConfig = *v;
        } else if (a == "--input") {
            auto v = value("--input");
            if (!v) return result;
            // Stored unread, since the text may be JSON itself and not a file name; main passes it
            // to InputTimeline::Load as it stands.
            o.inputFile = *v;
        } else if (a == "--dump") {
            auto v = value("--dump");
            if (!v) return result;
            if (v->empty()) {
                result.error = "--dump needs a file name";
                return result;
            }
            o.dumpFile = *v;
        } else if (a == "--time-url") {
            auto v = value("--time-url");
            if (!v) return result;
            if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
                result.error = "--time-url needs an http:// or https:// address, not '" + *v + "'";
                return result;
            }
            o.timeUrl = *v;
        } else {
            // Stray words without a dash end up here too, as there are no positional arguments.
            result.error = "unknown option '" + a + "'";
            return result;
        }
    }
    // Checked after the loop so that the order of the options does not matter: --headless may come
    // before or after --screenshot.
    if (o.headless && (!o.screenshotFile.empty() || !o.framesDir.empty()))
        result.error = "--screenshot and --frames-dir need the window; drop --headless";
    return result;
}
