#pragma once
// Command-line options of the game's executable.
#include <optional>
#include <string>
#include <vector>

// Beyond 30 years of play; a bound that keeps the count of frames far inside a 64-bit integer.
inline constexpr double kMaxSeconds = 1e9;

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::string dataDir;
    std::string timeUrl;
    std::string kitConfig;  // the kit's deployment settings; empty for the shipped ones
    std::string inputFile;
    std::string dumpFile;  // the scene snapshot written at exit; empty for none
    bool autopilot = false;  // the game plays itself through the joystick
    // The window (not with --headless).
    int windowWidth = 540;
    int windowHeight = 960;
    std::string screenshotFile;  // the last frame, written when the game stops; empty for none
    std::string framesDir;       // numbered frames; empty for none
    double frameEvery = 0.5;     // seconds of game time between two frames
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were fine
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* UsageText();
